#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/cli/option_value.h"
#include "plot/draw/picture.h"
#include "plot/read/plot_error.h"
#include "plot/tables/csv_table.h"

namespace loadgraph::plot {

// The formats that the companions write, their names for --format and the
// extensions of -o, and the CSV separators: one set of words for both
// programs' command lines.
enum class OutputFormat { pdf, png, svg, csv, xlsx };

template <typename Value>
struct Named {
  const char* name;
  Value value;
};

inline constexpr Named<OutputFormat> kFormats[] = {
    {"pdf", OutputFormat::pdf}, {"png", OutputFormat::png},   {"svg", OutputFormat::svg},
    {"csv", OutputFormat::csv}, {"xlsx", OutputFormat::xlsx},
};
// The extensions of -o: the formats' names, and .tsv for CSV separated by
// tabs.
inline constexpr const char* kTabSeparated = "tsv";
inline constexpr Named<OutputFormat> kExtensions[] = {
    {"pdf", OutputFormat::pdf}, {"png", OutputFormat::png},         {"svg", OutputFormat::svg},
    {"csv", OutputFormat::csv}, {kTabSeparated, OutputFormat::csv}, {"xlsx", OutputFormat::xlsx},
};
inline constexpr Named<CsvSeparator> kSeparators[] = {
    {",", CsvSeparator::comma},
    {";", CsvSeparator::semicolon},
    {"tab", CsvSeparator::tab},
};

template <typename Value, std::size_t N>
std::optional<Value> Lookup(const Named<Value> (&names)[N], std::string_view text) {
  for (const Named<Value>& named : names) {
    if (text == named.name) return named.value;
  }
  return std::nullopt;
}

// The names as a list: "a, b or c", each after `prefix`.
std::string Listed(const std::vector<std::string_view>& names, const char* prefix = "");

template <typename Value, std::size_t N>
std::string Listed(const Named<Value> (&names)[N], const char* prefix = "") {
  std::vector<std::string_view> listed;
  for (const Named<Value>& named : names) listed.emplace_back(named.name);
  return Listed(listed, prefix);
}

template <typename Value, std::size_t N>
[[noreturn]] void RefuseValue(const Named<Value> (&names)[N], const char* option,
                              const std::string& text) {
  throw PlotError(std::string(option) + ": expected " + Listed(names) + ", found " + Quote(text));
}

template <typename Value, std::size_t N>
Value ValueOf(const Named<Value> (&names)[N], const char* option, const std::string& text) {
  if (const auto value = Lookup(names, text)) return *value;
  RefuseValue(names, option, text);
}

// The extension of the last path component, in lower case.
std::string Extension(const std::string& path);

// The format that --format names (in either case), else the extension of
// -o gives, else `fallback`. Throws PlotError for a format or an extension
// that is none of them.
OutputFormat FormatOf(const std::optional<std::string>& format,
                      const std::optional<std::string>& output, OutputFormat fallback);

// The separator that --separator names, else a tab for -o FILE.tsv, else a
// comma.
CsvSeparator SeparatorOf(const std::optional<std::string>& separator,
                         const std::optional<std::string>& output);

// The picture's format of an output format of pages (pdf, png, svg).
PictureFormat PictureFormatOf(OutputFormat format);

// --table, --separator and --bom apply to CSV output only.
void CheckCsvOptions(OutputFormat format, bool table, bool separator, bool bom);

}  // namespace loadgraph::plot
