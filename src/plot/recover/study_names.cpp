#include "plot/recover/study_names.h"

#include <algorithm>
#include <set>
#include <vector>

#include "console/utf8.h"
#include "plot/recover/recovery.h"
#include "regions/study_inputs.h"

namespace loadgraph::plot {
namespace {

// The middle dot (U+00B7) between the parts of a name, with blanks.
constexpr const char* kSeparator = " · ";

// The path as given, as UTF-8 text: what tells apart reports whose base
// names are the same.
std::string PathText(std::string_view path) {
  return path == "-" ? BaseName(path) : AsUtf8(path);
}

// A study's name before repeats are told apart, and whether its file's base
// name is all of it.
struct FirstName {
  std::string name;
  bool byFile;
};

FirstName NameOf(const Study& study, std::size_t index, std::span<const std::string> labels) {
  if (index < labels.size()) return {labels[index], false};
  if (study.inputs) return {InputsName(*study.inputs), false};
  return {BaseName(study.path), true};
}

// The indices of the studies first named `name`.
std::vector<std::size_t> Sharing(const std::vector<FirstName>& names, const std::string& name) {
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].name == name) indices.push_back(i);
  }
  return indices;
}

bool AllDiffer(const std::vector<std::string>& texts) {
  return std::set<std::string>(texts.begin(), texts.end()).size() == texts.size();
}

// What tells apart the studies of one name: their base names, else their
// paths as given; nothing when the same path is given twice.
std::vector<std::string> Qualifiers(std::span<const Study> studies,
                                    const std::vector<std::size_t>& indices, bool& paths) {
  std::vector<std::string> bases;
  std::vector<std::string> given;
  for (const std::size_t i : indices) {
    bases.push_back(BaseName(studies[i].path));
    given.push_back(PathText(studies[i].path));
  }
  paths = !AllDiffer(bases);
  if (!paths) return bases;
  if (AllDiffer(given)) return given;
  return {};
}

// The name of study `i` among those of its name: the base name in
// brackets, or the path, which replaces a name that was the base name.
std::string Qualified(std::span<const Study> studies, const std::vector<FirstName>& names,
                      std::size_t i) {
  const FirstName& first = names[i];
  const std::vector<std::size_t> sharing = Sharing(names, first.name);
  if (sharing.size() < 2) return first.name;
  bool paths = false;
  const std::vector<std::string> qualifiers = Qualifiers(studies, sharing, paths);
  if (qualifiers.empty()) return first.name;
  const std::size_t k =
      static_cast<std::size_t>(std::find(sharing.begin(), sharing.end(), i) - sharing.begin());
  if (paths && first.byFile) return qualifiers[k];
  return first.name + " (" + qualifiers[k] + ")";
}

}  // namespace

std::string InputsName(const StudyInputs& inputs) {
  const RegionNames* region = NamesOfRegion(inputs.regionCode);
  const std::string regionName = region != nullptr ? std::string(region->name) : "?";
  return regionName + kSeparator + std::to_string(inputs.peakLoad) + " МВт" + kSeparator +
         std::to_string(inputs.peakHours) + " ч";
}

std::string BaseName(std::string_view path) {
  if (path == "-") return "standard input";
  std::string_view base = path;
  while (base.size() > 1 && base.ends_with('/')) base.remove_suffix(1);
  if (const std::size_t slash = base.rfind('/'); slash != std::string_view::npos && base != "/") {
    base.remove_prefix(slash + 1);
  }
  return AsUtf8(base);
}

void RecoverStudies(std::span<Study> studies) {
  for (Study& study : studies) {
    study.inputs = RecoverInputs(study);
    if (study.inputs) continue;
    study.notes.emplace_back(kNotRecoveredNote);
    study.pageNotes.emplace_back(kNotRecoveredPageNote);
  }
}

void NameStudies(std::span<Study> studies, std::span<const std::string> labels) {
  std::vector<FirstName> names;
  for (std::size_t i = 0; i < studies.size(); ++i) names.push_back(NameOf(studies[i], i, labels));
  for (std::size_t i = 0; i < studies.size(); ++i) {
    studies[i].name = Qualified(studies, names, i);
    if (studies[i].inputs) studies[i].inputsName = InputsName(*studies[i].inputs);
  }
}

}  // namespace loadgraph::plot
