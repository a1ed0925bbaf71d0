// The rules CheckCommandLine holds the command line's parser to.
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "plot/cli/command_line.h"
#include "plot/cli/help_text.h"
#include "plot/cli/placement_arguments.h"
#include "plot/layout/layout.h"
#include "plot/layout/placement_page.h"
#include "plot/read/plot_error.h"
#include "plot/read/shown_text.h"
#include "plot_checks.h"
#include "plot_output_checks.h"

namespace fuzzing {
namespace {

namespace plan = loadgraph::plan;
namespace plot = loadgraph::plot;

// The picture's sides the parser accepts, in pixels.
constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 400;
constexpr int kLargestSide = 10000;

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

// A number in its range as the manual states it: 0 where that is taken,
// else from the least above 0 to the most.
bool InRange(double value, bool zero, double most, bool belowMost = false) {
  if (std::signbit(value) || !std::isfinite(value)) return false;
  if (value == 0) return zero;
  return value >= plot::kLeastAboveZero && (belowMost ? value < most : value <= most);
}

bool Capacity(double value) {
  return InRange(value, true, plot::kMostPower);
}

bool Energy(double value) {
  return InRange(value, true, plot::kMostEnergy);
}

bool Efficiency(double value) {
  return InRange(value, false, 1.0);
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
    if (!Capacity(plant->capacity) || !Energy(plant->energy)) Broken("a plant's figures");
    return;
  }
  const auto& storage = std::get<plan::PumpedStorage>(request);
  CheckPlacementName(storage.name);
  if (!Capacity(storage.generating) || !Capacity(storage.pumping) ||
      !Efficiency(storage.efficiency) ||
      (storage.generationLimit && !Energy(*storage.generationLimit))) {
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
  if (placement.thermalMinimum && !InRange(*placement.thermalMinimum, false, 1.0, true)) {
    Broken("the thermal minimum lies in its range");
  }
  if (placement.shave && (!InRange(placement.shave->level, false, plot::kMostPower) ||
                          !Efficiency(placement.shave->efficiency))) {
    Broken("the level to shave to and its efficiency lie in their ranges");
  }
}

// The days the placement is tried on: the manual's worked example, a day of
// the largest load a report's field holds, a day of zeros, and a sharp peak
// over a valley of 1 MW beside a flat day at the top of loadgraph's loads.
constexpr std::array<double, 24> kExampleDay = {500,  400,  400,  400, 400, 500, 600, 700,
                                                800,  900,  900,  700, 700, 700, 800, 900,
                                                1000, 1000, 1000, 900, 800, 700, 600, 500};

std::array<double, 24> Flat(double load) {
  std::array<double, 24> day;
  day.fill(load);
  return day;
}

std::array<double, 24> Peak() {
  std::array<double, 24> day = Flat(1);
  day[17] = 126427;
  return day;
}

void SetDay(const std::array<double, 24>& day, std::array<plot::Reading, 24>& hourly,
            std::array<plot::Reading, 25>& level, std::array<plot::Reading, 25>& energy) {
  std::array<double, 24> sorted = day;
  std::sort(sorted.begin(), sorted.end());
  level[0] = 0.0;
  energy[0] = 0.0;
  for (std::size_t k = 0; k < 24; ++k) {
    hourly[k] = day[k];
    double capped = 0;
    for (const double load : day) capped += std::min(load, sorted[k]);
    level[k + 1] = sorted[k];
    energy[k + 1] = capped / 1000;
  }
}

// A study of a report whose months all take the winter day's maximum and
// mean.
plot::Study StudyOf(const char* path, const std::array<double, 24>& winter,
                    const std::array<double, 24>& summer) {
  plot::Study study;
  study.path = path;
  const double peak = *std::max_element(winter.begin(), winter.end());
  const double mean = std::accumulate(winter.begin(), winter.end(), 0.0) / 24;
  study.monthlyPeak.fill(peak);
  study.monthlyMean.fill(mean);
  SetDay(winter, study.winterHourly, study.winterLevel, study.winterEnergy);
  SetDay(summer, study.summerHourly, study.summerLevel, study.summerEnergy);
  return study;
}

const std::vector<plot::Study>& Studies() {
  static const std::vector<plot::Study> studies = {
      StudyOf("example.txt", kExampleDay, kExampleDay),
      StudyOf("largest.txt", Flat(99999999), Flat(99999999)),
      StudyOf("zero.txt", Flat(0), Flat(0)),
      StudyOf("peak.txt", Peak(), Flat(126427)),
  };
  return studies;
}

// The texts of the page are measured by a fixed advance here, where nothing
// is drawn.
const plot::MeasureText kMeasure = plot::FixedAdvance(0.64);

// The options' values reach the placement: every figure of its tables and
// summary lines is finite and short, and so is every coordinate of the page
// of each study when the placement is drawn.
void CheckPlaced(const plan::PlacementOptions& placement) {
  const std::vector<plot::PlacedStudy> placed = CheckPlacementOutputs(Studies(), placement);
  if (!plan::DrawnOnPages(placement)) return;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    try {
      CheckLayout(plot::LayOutPlacementPage(Studies()[i], placed[i], placement.zones, 1600, 1000,
                                            false, kMeasure));
    } catch (const plot::PlotError& error) {
      ExpectUtf8(error.what(), "a message is valid UTF-8");
    } catch (const std::exception& error) {
      Broken("only PlotError escapes the layout", error.what());
    }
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
  if (plan::AnyPlacementOption(line.placement)) CheckPlaced(line.placement);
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
