#include "plot/cli/command_line.h"

#include <charconv>
#include <limits>
#include <optional>
#include <utility>

#include "plot/cli/option_outputs.h"
#include "plot/cli/option_value.h"
#include "plot/cli/output_options.h"
#include "plot/cli/placement_arguments.h"
#include "plot/cli/plain_name.h"
#include "plot/layout/layout.h"
#include "plot/layout/placement_page.h"
#include "plot/read/plot_error.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plot {
namespace {

// The options as given, before they are checked against each other.
struct Given {
  bool help = false;
  bool version = false;
  bool summary = false;
  bool fit = false;
  bool bom = false;
  std::vector<std::string> reports;
  std::vector<std::string> labels;
  std::optional<std::string> output;
  std::optional<std::string> format;
  std::optional<std::string> size;
  std::optional<std::string> table;
  std::optional<std::string> separator;
  PlacementArguments placement;
};

constexpr FlagOption<Given> kFlagOptions[] = {
    {"--fit", &Given::fit},   {"--bom", &Given::bom},         {"--summary", &Given::summary},
    {"--help", &Given::help}, {"--version", &Given::version},
};

constexpr ValueOption<Given> kValueOptions[] = {
    {"-o", &Given::output},   {"--output", &Given::output}, {"--format", &Given::format},
    {"--size", &Given::size}, {"--table", &Given::table},   {"--separator", &Given::separator},
};

// The picture's size in pixels: the least that the page's texts and plots
// still fit in, and an image that still fits in memory.
constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 400;
constexpr int kLargestSide = 10000;

// "--label TEXT" or "--label=TEXT": the name of one more study. The label is
// checked once all are known (CheckLabels), an empty one as well.
bool TakeLabel(Given& given, std::span<const std::string> args, std::size_t& i) {
  auto label = OptionValue("--label", args, i, EmptyValue::allowed);
  if (label) given.labels.push_back(std::move(*label));
  return label.has_value();
}

Given Scan(std::span<const std::string> args) {
  Given given;
  bool options = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!options || arg == "-" || !arg.starts_with('-')) {
      given.reports.push_back(arg);
    } else if (arg == "--") {
      options = false;
    } else if (!TakeFlag(kFlagOptions, given, arg) && !TakeLabel(given, args, i) &&
               !TakePlacementArgument(args, i, given.placement) &&
               !TakeValue(kValueOptions, given, args, i)) {
      RefuseUnknownOption("loadgraph-plot", arg);
    }
  }
  return given;
}

OutputFormat FormatOf(const Given& given) {
  const bool csv = given.table || given.separator || given.bom;
  return plot::FormatOf(given.format, given.output, csv ? OutputFormat::csv : OutputFormat::svg);
}

// A side of --size: digits only; a number too large for an int is as good
// as any other too large.
std::optional<int> Side(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  return error == std::errc::result_out_of_range ? std::numeric_limits<int>::max() : side;
}

// WIDTHxHEIGHT, the x in either case.
void TakeSize(const std::string& text, PictureOptions& picture) {
  const std::size_t x = text.find_first_of("xX");
  const std::string_view given(text);
  const std::optional<int> width = x == std::string::npos ? std::nullopt : Side(given.substr(0, x));
  const std::optional<int> height =
      x == std::string::npos ? std::nullopt : Side(given.substr(x + 1));
  if (!width || !height) {
    throw PlotError("--size: expected WIDTHxHEIGHT in pixels, as 1600x1000, found " + Quote(text));
  }
  if (*width < kLeastWidth || *height < kLeastHeight) {
    throw PlotError("--size: the page needs at least " + std::to_string(kLeastWidth) + "x" +
                    std::to_string(kLeastHeight) + " pixels, found " + Quote(text));
  }
  if (*width > kLargestSide || *height > kLargestSide) {
    throw PlotError("--size: a picture has at most " + std::to_string(kLargestSide) + "x" +
                    std::to_string(kLargestSide) + " pixels, found " + Quote(text));
  }
  picture.width = *width;
  picture.height = *height;
}

void CheckSummary(const Given& given) {
  const std::pair<bool, const char*> others[] = {
      {given.output.has_value(), "-o"},
      {given.format.has_value(), "--format"},
      {given.size.has_value(), "--size"},
      {given.table.has_value(), "--table"},
      {given.separator.has_value(), "--separator"},
      {given.bom, "--bom"},
      {given.fit, "--fit"},
  };
  for (const auto& [present, name] : others) {
    if (present) {
      throw PlotError(std::string("--summary prints its table on standard output and takes no ") +
                      name + " (a file of the figures: --table summary -o FILE.csv)");
    }
  }
}

// Each report names a file that can be read for it: standard input once,
// no empty name.
void CheckReports(const std::vector<std::string>& reports) {
  bool standardInput = false;
  for (const std::string& report : reports) {
    if (report.empty()) throw PlotError("\"\": an empty name names no report");
    if (report != "-") continue;
    if (standardInput) {
      throw PlotError("standard input (-) is named twice: it can be read only once");
    }
    standardInput = true;
  }
}

std::string Counted(std::size_t count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// A label names one report's study, on the page and in the tables, as plain
// text (PlainNameFault): one label a report at most.
void CheckLabels(const std::vector<std::string>& labels, std::size_t reports) {
  if (labels.size() > reports) {
    throw PlotError(Counted(labels.size(), "label") + " given for " +
                    (reports == 0 ? std::string("no report") : Counted(reports, "report")) +
                    ": each --label names the study of one report, in the order of the reports");
  }
  for (const std::string& label : labels) {
    switch (PlainNameFault(label)) {
      case NameFault::none:
        break;
      case NameFault::blank:
        throw PlotError("--label: expected the name of a study, found " + Quote(label));
      case NameFault::notUtf8:
        throw PlotError("--label: expected UTF-8 text, found " + Quote(label));
      case NameFault::control:
      case NameFault::directionMark:
        throw PlotError(
            "--label: expected text without control characters or direction marks, found " +
            Quote(label));
    }
  }
}

// A page shows each study in a colour and a dash of its own and still
// leaves its plots room enough (see kMostStudiesOnAPage).
void CheckStudiesOnAPage(std::size_t reports) {
  if (reports <= kMostStudiesOnAPage) return;
  throw PlotError("a page shows at most " + std::to_string(kMostStudiesOnAPage) +
                  " reports, found " + std::to_string(reports) +
                  " (a CSV table, a workbook or the summary takes any number)");
}

bool IsPicture(OutputFormat format) {
  return format != OutputFormat::csv && format != OutputFormat::xlsx;
}

// A page's key and plots have room for kMostPlacementsOnAPage placements.
void CheckPlacementsOnAPage(const plan::PlacementOptions& placement) {
  const std::size_t placements = placement.winter.size();
  if (placements <= kMostPlacementsOnAPage) return;
  throw PlotError("a page shows at most " + std::to_string(kMostPlacementsOnAPage) +
                  " plants and pumped-storage plants (--plant, --pumped), found " +
                  std::to_string(placements) +
                  " (a CSV table, a workbook or the summary takes any number)");
}

// A picture of the placement gives each study a page of its own, which a PDF
// has room for and a PNG or an SVG, of one page, has not; all the studies on
// one page are at most kMostStudiesOnAPage.
void CheckPages(OutputFormat format, std::size_t reports, const plan::PlacementOptions& placement) {
  if (!plan::DrawnOnPages(placement)) return CheckStudiesOnAPage(reports);
  CheckPlacementsOnAPage(placement);
  if (format == OutputFormat::pdf || reports == 1) return;
  throw PlotError(std::string("the options of the placement draw each report on a page of its ") +
                  "own, and " + (format == OutputFormat::png ? "a PNG" : "an SVG") +
                  " has one page: found " + std::to_string(reports) +
                  " reports (name one, or a PDF for a page each)");
}

void CheckFormatOptions(const Given& given, OutputFormat format) {
  CheckCsvOptions(format, given.table.has_value(), given.separator.has_value(), given.bom);
  if (format != OutputFormat::png && given.size) {
    throw PlotError("--size applies to PNG output only");
  }
  if (!IsPicture(format) && given.fit) throw PlotError("--fit applies to pictures only");
}

// --table names a table of the reports or one of the placement's.
void TakeTable(const std::string& text, CommandLine& line) {
  std::vector<std::string_view> names;
  for (const StudyTableName& named : kStudyTableNames) {
    if (text == named.name) {
      line.table = named.table;
      return;
    }
    names.push_back(named.name);
  }
  for (const PlacementTableName& named : kPlacementTableNames) {
    if (text == named.name) {
      CheckPlacementTable(named.table, line.placement);
      line.placementTable = named.table;
      return;
    }
    names.push_back(named.name);
  }
  throw PlotError("--table: expected " + Listed(names) + ", found " + Quote(text));
}

// The options of the placement change pictures, the summary, the workbook
// and the placement's tables, each option some of them (kOptionOutputs).
void CheckPlacementOutputs(const Given& given, const CommandLine& line) {
  const std::vector<std::string_view> options = GivenOptionNames(given.placement);
  if (options.empty()) return;
  OutputKind kind = OutputKind::picture;
  if (line.action == Action::summary) {
    kind = OutputKind::summary;
  } else if (line.format == OutputFormat::xlsx) {
    kind = OutputKind::workbook;
  } else if (line.format == OutputFormat::csv) {
    kind = line.placementTable ? OutputKind::placementTable : OutputKind::reportTable;
  }
  CheckOptionOutputs(options, kind, line.placementTable.value_or(PlacementTable::plants));
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string> args) {
  Given given = Scan(args);
  CommandLine line;
  if (given.help || given.version) {
    line.action = given.help ? Action::help : Action::version;
    return line;
  }
  CheckLabels(given.labels, given.reports.size());
  if (given.reports.empty()) {
    throw PlotError("no report given (loadgraph-plot --help shows how to name them)");
  }
  CheckReports(given.reports);
  line.reports = given.reports;
  line.labels = given.labels;
  line.placement = PlacementOptionsOf(given.placement);
  if (given.summary) {
    CheckSummary(given);
    line.action = Action::summary;
    CheckPlacementOutputs(given, line);
    return line;
  }
  // "-o -" is standard output, as without -o.
  if (given.output == "-") given.output.reset();
  line.output = given.output;
  line.format = FormatOf(given);
  CheckFormatOptions(given, line.format);
  if (IsPicture(line.format)) CheckPages(line.format, line.reports.size(), line.placement);
  line.picture.format = PictureFormatOf(line.format);
  line.picture.fit = given.fit;
  line.picture.zones = line.placement.zones;
  if (given.size) TakeSize(*given.size, line.picture);
  if (given.table) TakeTable(*given.table, line);
  CheckPlacementOutputs(given, line);
  if (line.format == OutputFormat::csv) line.separator = SeparatorOf(given.separator, given.output);
  line.byteOrderMark = given.bom;
  return line;
}

}  // namespace loadgraph::plot
