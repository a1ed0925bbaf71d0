// The rules CheckCommandLine holds the command line's parser to.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "console/utf8.h"
#include "plot/cli/command_line.h"
#include "plot/read/plot_error.h"
#include "plot/read/shown_text.h"
#include "plot_checks.h"

namespace fuzzing {
namespace {

namespace plan = loadgraph::plan;
namespace plot = loadgraph::plot;

// The picture's sides the parser accepts, in pixels.
constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 400;
constexpr int kLargestSide = 10000;

void ExpectUtf8(std::string_view text, std::string_view what) {
  if (!loadgraph::IsUtf8(text)) Broken(what, text);
}

// The arguments, each ended by a NUL byte but the last.
std::vector<std::string> Arguments(std::string_view bytes) {
  std::vector<std::string> args;
  if (bytes.empty()) return args;
  for (;;) {
    const std::size_t end = bytes.find('\0');
    args.emplace_back(bytes.substr(0, end));
    if (end == std::string_view::npos) return args;
    bytes.remove_prefix(end + 1);
  }
}

bool IsArgument(const std::vector<std::string>& args, const std::string& text) {
  return std::find(args.begin(), args.end(), text) != args.end();
}

// A value given as the next argument, or joined to its option.
bool EndsAnArgument(const std::vector<std::string>& args, const std::string& value) {
  return std::any_of(args.begin(), args.end(),
                     [&](const std::string& arg) { return arg.ends_with(value); });
}

void CheckPicture(const plot::CommandLine& line) {
  const plot::PictureFormat expected =
      line.format == plot::OutputFormat::pdf   ? plot::PictureFormat::pdf
      : line.format == plot::OutputFormat::png ? plot::PictureFormat::png
                                               : plot::PictureFormat::svg;
  // The summary is text whatever the output's format: only a run that
  // writes its output in a picture's format draws.
  const bool drawn = line.action == plot::Action::output &&
                     line.format != plot::OutputFormat::csv &&
                     line.format != plot::OutputFormat::xlsx;
  if (drawn && line.picture.format != expected) {
    Broken("the picture's format follows the output format");
  }
  const plot::PictureOptions& picture = line.picture;
  if (picture.width < kLeastWidth || picture.height < kLeastHeight ||
      std::max(picture.width, picture.height) > kLargestSide) {
    Broken("the picture's size lies in its range");
  }
  // A picture of the placement gives each report a page: one page, one report.
  if (drawn && plan::DrawnOnPages(line.placement) && expected != plot::PictureFormat::pdf &&
      line.reports.size() != 1) {
    Broken("a PNG or an SVG of the placement has one report");
  }
  if (drawn && picture.zones != line.placement.zones) Broken("the picture draws the zones asked");
}

bool InUnitInterval(double value) {
  return value > 0 && value <= 1;
}

bool Measure(double value) {
  return std::isfinite(value) && value >= 0 && !std::signbit(value);
}

// A name of a placement: UTF-8, not empty, without ":" or a control
// character (C0, delete, C1).
void CheckPlacementName(const std::string& name) {
  ExpectUtf8(name, "a placement's name is valid UTF-8");
  if (name.empty() || name.find(':') != std::string::npos) Broken("a placement's name", name);
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    const bool c1 =
        byte == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) <= 0x9F;
    if (byte < 0x20 || byte == 0x7F || c1) Broken("a placement's name has no control", name);
  }
}

void CheckPlacementRequest(const plan::PlacementRequest& request) {
  if (const auto* plant = std::get_if<plan::Plant>(&request)) {
    CheckPlacementName(plant->name);
    if (!Measure(plant->capacity) || !Measure(plant->energy)) Broken("a plant's figures");
    return;
  }
  const auto& storage = std::get<plan::PumpedStorage>(request);
  CheckPlacementName(storage.name);
  if (!Measure(storage.generating) || !Measure(storage.pumping) ||
      !InUnitInterval(storage.efficiency) ||
      (storage.generationLimit && !Measure(*storage.generationLimit))) {
    Broken("a pumped-storage plant's figures");
  }
}

// What the placement's options give lies in the ranges that the placement
// takes: the same placements on both days (a plant's energy may differ).
void CheckPlacement(const plan::PlacementOptions& placement) {
  if (placement.winter.size() != placement.summer.size()) Broken("a placement for each day");
  for (std::size_t i = 0; i < placement.winter.size(); ++i) {
    CheckPlacementRequest(placement.winter[i]);
    CheckPlacementRequest(placement.summer[i]);
    if (placement.winter[i].index() != placement.summer[i].index()) Broken("the same kind a day");
  }
  if (placement.thermalMinimum &&
      !(*placement.thermalMinimum > 0 && *placement.thermalMinimum < 1)) {
    Broken("the thermal minimum lies in (0, 1)");
  }
  if (placement.shave && (!std::isfinite(placement.shave->level) || placement.shave->level <= 0 ||
                          !InUnitInterval(placement.shave->efficiency))) {
    Broken("the level to shave to and its efficiency");
  }
}

void CheckAccepted(const plot::CommandLine& line, const std::vector<std::string>& args) {
  if (line.action == plot::Action::help || line.action == plot::Action::version) {
    ExpectUtf8(line.action == plot::Action::help ? plot::HelpText() : plot::VersionText(),
               "the help and the version are valid UTF-8");
    return;
  }
  if (line.reports.empty()) Broken("a run has a report");
  for (const std::string& report : line.reports) {
    if (!IsArgument(args, report)) Broken("a report is one of the arguments", report);
  }
  if (line.labels.size() > line.reports.size()) Broken("a label names one report's study");
  for (const std::string& label : line.labels) {
    if (label.empty() || (!IsArgument(args, label) && !IsArgument(args, "--label=" + label))) {
      Broken("a label is given as an argument", label);
    }
    if (plot::ShownText(label) != label) Broken("a label shows as it is", label);
  }
  if (line.action == plot::Action::summary && line.output) {
    Broken("the summary goes to standard output", *line.output);
  }
  if (line.output && (line.output->empty() || !EndsAnArgument(args, *line.output))) {
    Broken("the output is named by an argument", *line.output);
  }
  CheckPicture(line);
  CheckPlacement(line.placement);
  if (line.placementTable == plot::PlacementTable::shave && !line.placement.shave) {
    Broken("the shave table has a level to shave to");
  }
}

}  // namespace

void CheckCommandLine(std::string_view bytes) {
  const std::vector<std::string> args = Arguments(bytes);
  plot::CommandLine line;
  try {
    line = plot::ParseCommandLine(args);
  } catch (const plot::PlotError& error) {
    if (std::string_view(error.what()).empty()) Broken("a message says something");
    ExpectUtf8(error.what(), "the message is valid UTF-8");
    return;
  } catch (const std::exception& error) {
    Broken("only PlotError escapes the command line", error.what());
  } catch (...) {
    Broken("only PlotError escapes the command line");
  }
  CheckAccepted(line, args);
}

}  // namespace fuzzing
