/*
 * Reads the arguments in two passes: Scan records what was given, then ParseCommandLine checks the
 * options against each other and fills the CommandLine, so --table may stand before or after the
 * --format it depends on. Help, version and example return before a plan is required, and a
 * summary returns before any output option is resolved. After that the format is settled first,
 * because the picture, the page and the CSV options are judged by it.
 */
#include "plan_cli/command_line.h"

#include <utility>
#include <vector>

#include "plot/cli/option_value.h"
#include "plot/read/plot_error.h"

namespace loadgraph::plan_cli {
namespace {

using plot::OutputFormat;
using plot::PlotError;
using plot::Quote;

// The options as given, before they are checked against each other.
struct Given {
  bool help = false;
  bool version = false;
  bool example = false;
  bool summary = false;
  bool bom = false;
  std::vector<std::string> plans;
  // The value options are optional so that one given with an empty value still counts as given
  // when the checks ask for its presence.
  std::optional<std::string> output;
  std::optional<std::string> format;
  std::optional<std::string> table;
  std::optional<std::string> separator;
  std::optional<std::string> page;
};

constexpr plot::FlagOption<Given> kFlagOptions[] = {
    {"--bom", &Given::bom},   {"--summary", &Given::summary}, {"--example", &Given::example},
    {"--help", &Given::help}, {"--version", &Given::version},
};

// Both spellings of the output option fill one field, so later checks see a single option and
// CheckSummary calls it -o either way.
constexpr plot::ValueOption<Given> kValueOptions[] = {
    {"-o", &Given::output},     {"--output", &Given::output},       {"--format", &Given::format},
    {"--table", &Given::table}, {"--separator", &Given::separator}, {"--page", &Given::page},
};

Given Scan(std::span<const std::string> args) {
  Given given;
  bool options = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is a plan, standard input, so it is told apart before the dash test. After "--"
    // every argument is a plan, even "--bom" or a second "--". An empty argument also lands here
    // and is refused by CheckPlans.
    if (!options || arg == "-" || !arg.starts_with('-')) {
      given.plans.push_back(arg);
    } else if (arg == "--") {
      options = false;
    } else if (!plot::TakeFlag(kFlagOptions, given, arg) &&
               !plot::TakeValue(kValueOptions, given, args, i)) {
      plot::RefuseUnknownOption("loadgraph-plan", arg);
    }
  }
  return given;
}

void CheckSummary(const Given& given) {
  const std::pair<bool, const char*> others[] = {
      {given.output.has_value(), "-o"},
      {given.format.has_value(), "--format"},
      {given.table.has_value(), "--table"},
      {given.separator.has_value(), "--separator"},
      {given.bom, "--bom"},
      {given.page.has_value(), "--page"},
  };
  for (const auto& [present, name] : others) {
    // The first option present in the order of this table is named, not the first typed: --page
    // with --bom reports --bom.
    if (present) {
      throw PlotError(std::string("--summary prints its table on standard output and takes no ") +
                      name +
                      " (a file of the figures: -o FILE.xlsx, whose sheet summary has them)");
    }
  }
}

void CheckPlans(const std::vector<std::string>& plans) {
  if (plans.empty()) {
    throw PlotError(
        "no plan given (loadgraph-plan --help shows how to name it; --example prints "
        "one)");
  }
  if (plans.size() > 1) {
    // Three plans give a count of 3, the first two names and "and more".
    throw PlotError("one plan at a time: found " + std::to_string(plans.size()) + ", " +
                    Quote(plans[0]) + " and " + Quote(plans[1]) +
                    (plans.size() > 2 ? " and more" : ""));
  }
  // Exactly one plan is left at this point, so plans[0] exists here and in ParseCommandLine.
  if (plans[0].empty()) throw PlotError("\"\": an empty name names no plan");
}

// A PDF has every page of every study; a PNG or an SVG one page, which
// --page names.
constexpr plot::Named<plot::PlanPage> kPages[] = {
    {"year", plot::PlanPage::year},
    {"balance", plot::PlanPage::balance},
    {"screening", plot::PlanPage::screening},
    {"adequacy", plot::PlanPage::adequacy},
};

plot::PlanPage PageOf(const std::optional<std::string>& page, OutputFormat format) {
  // Without --page every format passes, CSV included; the format matters only once a page was
  // asked for.
  if (!page) return plot::PlanPage::year;
  if (format != OutputFormat::png && format != OutputFormat::svg) {
    throw PlotError("--page names the one page of a PNG or an SVG (a PDF has every page)");
  }
  return plot::ValueOf(kPages, "--page", *page);
}

plot::PlanTable TableOf(const std::string& text) {
  std::vector<std::string_view> names;
  for (const plot::PlanTableName& named : plot::kPlanTableNames) {
    if (text == named.name) return named.table;
    // Names are collected as they fail to match, so the list is complete when the throw is
    // reached.
    names.push_back(named.name);
  }
  throw PlotError("--table: expected " + plot::Listed(names) + ", found " + Quote(text));
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string> args) {
  Given given = Scan(args);
  CommandLine line;
  if (given.help || given.version || given.example) {
    // Help wins over version, and version over example. Scan has already refused unknown options,
    // but the values of the others go unchecked here.
    line.action = given.help ? Action::help : given.version ? Action::version : Action::example;
    return line;
  }
  CheckPlans(given.plans);
  line.plan = given.plans[0];
  if (given.summary) {
    CheckSummary(given);
    line.action = Action::summary;
    return line;
  }
  // "-o -" is standard output, as without -o.
  if (given.output == "-") given.output.reset();
  line.output = given.output;
  // The output "-" was reset above, so it offers no extension here and without --format the result
  // is CSV.
  line.format = plot::FormatOf(given.format, given.output, OutputFormat::csv);
  line.picture.format = plot::PictureFormatOf(line.format);
  line.page = PageOf(given.page, line.format);
  plot::CheckCsvOptions(line.format, given.table.has_value(), given.separator.has_value(),
                        given.bom);
  if (given.table) line.table = TableOf(*given.table);
  if (line.format == OutputFormat::csv) {
    // Other formats keep the default separator.
    line.separator = plot::SeparatorOf(given.separator, given.output);
  }
  line.byteOrderMark = given.bom;
  return line;
}

}  // namespace loadgraph::plan_cli
