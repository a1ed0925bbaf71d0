// The tables and summary lines of the placement, made in process from
// studies built for the test: how studies are named, days that cannot be
// placed, the cases that leave fields empty, separators and quoting.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "console/utf8.h"
#include "plot/cli/command_line.h"
#include "plot/plot_run.h"
#include "plot/plot_studies.h"
#include "plot/read/plot_error.h"
#include "plot/tables/csv_table.h"
#include "plot/tables/placement_summary.h"
#include "plot/tables/placement_tables.h"
#include "plot/tables/summary.h"
#include "plot/tables/summary_text.h"
#include "plot/workbook/workbook_sheets.h"

namespace loadgraph::plot {
namespace {

using Args = std::vector<std::string>;

Study ExampleStudy(std::string path, std::string name = "") {
  return test::WorkedExampleStudy(std::move(path), std::move(name));
}

struct Made {
  std::vector<std::string> lines;  // of the CSV text, without their CR LF
  std::vector<std::string> warnings;
};

// The table that these options ask for, as the program writes it.
Made TableOf(const std::vector<Study>& studies, Args options,
             CsvSeparator separator = CsvSeparator::comma) {
  options.insert(options.begin(), "r.txt");
  const CommandLine line = ParseCommandLine(options);
  Made made;
  const auto placed = PlaceStudies(studies, line.placement, made.warnings);
  const std::string csv =
      CsvText(PlacementTableOf(*line.placementTable, studies, placed, line.placement), separator);
  made.lines = testing::Lines(csv);
  EXPECT_EQ(testing::Joined(made.lines), csv) << "every line ends with CR LF";
  return made;
}

// A study is named by its name, or while it has none by its path as UTF-8.
TEST(PlacementTables, StudiesByTheirNamesOrPaths) {
  const std::vector<Study> studies{ExampleStudy("a.txt", "north 1000 MW"),
                                   ExampleStudy("b\xFF.txt")};
  const Made made = TableOf(studies, {"--table", "zones"});
  EXPECT_EQ(made.lines,
            (std::vector<std::string>{"study,day,minimum MW,mean MW,maximum MW,base thousand MWh,"
                                      "semi-peak thousand MWh,peak thousand MWh,note",
                                      "north 1000 MW,winter,400,700,1000,9.6,5.2,2,",
                                      "north 1000 MW,summer,400,700,1000,9.6,5.2,2,",
                                      "b\uFFFD.txt,winter,400,700,1000,9.6,5.2,2,",
                                      "b\uFFFD.txt,summer,400,700,1000,9.6,5.2,2,"}));
  EXPECT_TRUE(made.warnings.empty());
}

// A negative load, as a report may print one, and a missing one: the day
// gets no placement, its rows say so, and the warning names the report, the
// day and the hour. The study's name "-" gets the apostrophe of a text that
// a spreadsheet would take for a formula; the load -1 stays a number.
TEST(PlacementTables, DaysWithALoadMissingOrNegativeAreNotPlaced) {
  std::vector<Study> studies{ExampleStudy("-"), ExampleStudy("r.txt")};
  studies[0].summerHourly[5] = -1.0;
  studies[1].winterHourly[23].reset();
  const Made made =
      TableOf(studies, {"--table", "schedule", "--plant", "hydro:300:1.5", "--pumped", "s:0:1:1"});
  EXPECT_EQ(made.warnings,
            (std::vector<std::string>{
                "standard input: warning: the summer day is not placed: its load of hour 6 is "
                "negative",
                "r.txt: warning: the winter day is not placed: its load of hour 24 is missing"}));
  ASSERT_EQ(made.lines.size(), 1u + 4 * 24);
  EXPECT_EQ(made.lines[0], "study,day,hour,load MW,hydro MW,s MW,thermal MW,note");
  EXPECT_EQ(made.lines[1], "'-,winter,1,500,0,0,500,");
  EXPECT_EQ(made.lines[24 + 6], "'-,summer,6,-1,,,,not placed");
  EXPECT_EQ(made.lines[48 + 24], "r.txt,winter,24,,,,,not placed");
  EXPECT_EQ(made.lines[72 + 17], "r.txt,summer,17,1000,250,0,750,");
  const Made shave = TableOf(studies, {"--table", "shave", "--shave", "800"});
  EXPECT_EQ(shave.lines[2], "'-,summer,800,1,,,,,,not placed");
  EXPECT_EQ(shave.lines[3], "r.txt,winter,800,1,,,,,,not placed");
}

// Options that the command line refuses, given to the placement directly:
// whatever divides or sums to a figure that is not finite is refused, naming
// the report and the first day it is found in, before any table could show
// it.
TEST(PlacementTables, AFigureThatIsNotFiniteIsRefused) {
  const std::vector<Study> studies{ExampleStudy("r.txt")};
  const double least = std::numeric_limits<double>::denorm_min();
  const double most = std::numeric_limits<double>::max();
  // Thermal units down to 1e-320 of their maximum cover an infinite load; a
  // level of the largest double sums to infinity over 24 hours; an
  // efficiency of the least double divides the energy to it.
  plan::PlacementOptions tiny;
  tiny.thermalMinimum = 1e-320;
  plan::PlacementOptions level;
  level.shave = plan::ShaveRequest{most, 1.0};
  plan::PlacementOptions efficiency;
  efficiency.shave = plan::ShaveRequest{1, least};
  for (const plan::PlacementOptions& options : {tiny, level, efficiency}) {
    std::vector<std::string> warnings;
    try {
      PlaceStudies(studies, options, warnings);
      ADD_FAILURE() << "placed";
    } catch (const PlotError& error) {
      EXPECT_STREQ(error.what(),
                   "r.txt: the winter day: the placement gives a figure that is not finite");
    }
  }
  // The same options within their ranges place both days.
  tiny.thermalMinimum = 1e-6;
  std::vector<std::string> warnings;
  EXPECT_TRUE(PlaceStudies(studies, tiny, warnings)[0].Of(StudyDay::summer).placed);
}

// Nothing placed (no capacity, or no energy): no band, the capacity in
// reserve, the energy spilled; a pumped-storage plant has no spill at all.
// A level above the day's maximum has nothing to shave.
TEST(PlacementTables, EmptyFieldsWhereAColumnDoesNotApply) {
  const std::vector<Study> studies{ExampleStudy("r.txt")};
  const Made made = TableOf(studies, {"--table", "plants", "--plant", "off:0:1.5/0", "--pumped",
                                      "idle:0:100:0.8", "--plant", "dry:120:0"});
  EXPECT_EQ(made.lines[1], "r.txt,winter,1,off,plant,none,,,0,0,0,1.5,0,0,0,,,,");
  EXPECT_EQ(made.lines[2], "r.txt,winter,2,idle,pumped,none,,,0,0,0,,0,0,0,,,0,0");
  EXPECT_EQ(made.lines[3], "r.txt,winter,3,dry,plant,none,,,0,120,0,0,0,0,0,,,,");
  EXPECT_EQ(made.lines[4], "r.txt,winter,,,thermal,,400,1000,1000,,16.8,,9.6,5.2,2,,,,");
  EXPECT_EQ(made.lines[5], "r.txt,summer,1,off,plant,none,,,0,0,0,0,0,0,0,,,,");
  const Made shave = TableOf(studies, {"--table", "shave", "--shave", "1000:0.5"});
  EXPECT_EQ(shave.lines[1], "r.txt,winter,1000,0.5,0,0,0,7.2,yes,nothing to shave");
}

// The separator ";" gives decimal commas; a name holding the separator or
// a quote is quoted, in its rows and in the schedule's headings.
TEST(PlacementTables, SeparatorsAndQuotedNames) {
  const std::vector<Study> studies{ExampleStudy("r.txt")};
  const Args options{"--table", "plants", "--pumped", "a,\"b\";c:300:300:0.75"};
  const Made comma = TableOf(studies, options);
  EXPECT_EQ(comma.lines[1],
            "r.txt,winter,1,\"a,\"\"b\"\";c\",pumped,valley,728.571429,1000,271.428571,28.571429,"
            "1.714285714,,0,0,1.714285714,400,728.571429,2.285714286,0.571428571");
  const Made semicolon = TableOf(studies, options, CsvSeparator::semicolon);
  EXPECT_EQ(semicolon.lines[1],
            "r.txt;winter;1;\"a,\"\"b\"\";c\";pumped;valley;728,571429;1000;271,428571;28,571429;"
            "1,714285714;;0;0;1,714285714;400;728,571429;2,285714286;0,571428571");
  const Made tab =
      TableOf(studies, {"--table", "schedule", "--plant", "x,y:1:0"}, CsvSeparator::tab);
  EXPECT_EQ(tab.lines[0], "study\tday\thour\tload MW\tx,y MW\tthermal MW\tnote");
  const Made quoted = TableOf(studies, {"--table", "schedule", "--plant", "x,y:1:0"});
  EXPECT_EQ(quoted.lines[0], "study,day,hour,load MW,\"x,y MW\",thermal MW,note");
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The texts of a line of the text table, which at least two blanks part.
std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t end = line.find("  ", at);
    columns.push_back(line.substr(at, end - at));
    if (end == std::string::npos) break;
    at = line.find_first_not_of(' ', end);
  }
  return columns;
}

// The lines the summary gains: the zones, each placement's case, band and
// energy, the thermal figures, the peak need and the shaving; a day not
// placed shows "not placed" in every one of its lines.
TEST(PlacementSummary, LinesOfTheWorkedExample) {
  std::vector<Study> studies{ExampleStudy("r.txt"), ExampleStudy("s.txt")};
  studies[1].summerHourly[0].reset();
  CommandLine line =
      ParseCommandLine(Args{"--summary", "r.txt", "s.txt", "--plant", "first:250:1.5", "--plant",
                            "second:150:1.25", "--thermal-minimum", "0.8", "--shave", "800:0.75"});
  // A direction mark, which the command line refuses in a name, is shown
  // escaped should a name still hold one.
  for (std::vector<plan::PlacementRequest>* day :
       {&line.placement.winter, &line.placement.summer}) {
    std::get<plan::Plant>(day->at(1)).name += "\u202E";
  }
  std::vector<std::string> warnings;
  const auto placed = PlaceStudies(studies, line.placement, warnings);
  const std::vector<std::string> lines =
      TextLines(SummaryText(studies, PlacementSummaryLines(placed, line.placement)));
  // Each day: 3 zones, 5 lines for each plant, 4 thermal, 2 of the peak
  // need and 5 of the shaving.
  constexpr std::size_t kDayLines = 3 + 2 * 5 + 4 + 2 + 5;
  ASSERT_EQ(lines.size(), 1u + SummaryFigures().size() + 2 * kDayLines);
  // The winter lines: the figure, its unit, and the value of each study.
  const struct {
    const char* figure;
    const char* unit;
    const char* value;
  } expected[] = {
      {"winter day base zone", "thousand MWh", "9.600"},
      {"winter day semi-peak zone", "thousand MWh", "5.200"},
      {"winter day peak zone", "thousand MWh", "2.000"},
      {"winter 1 first case", "", "exact"},
      {"winter 1 first lower", "MW", "750.0"},
      {"winter 1 first upper", "MW", "1000.0"},
      {"winter 1 first energy", "thousand MWh", "1.500"},
      {"winter 1 first spill", "thousand MWh", "0.000"},
      {"winter 2 second\\342\\200\\256 case", "", "energy"},
      {"winter 2 second\\342\\200\\256 lower", "MW", "650.0"},
      {"winter 2 second\\342\\200\\256 upper", "MW", "750.0"},
      {"winter 2 second\\342\\200\\256 energy", "thousand MWh", "1.250"},
      {"winter 2 second\\342\\200\\256 spill", "thousand MWh", "0.000"},
      {"winter thermal maximum", "MW", "650.0"},
      {"winter thermal minimum", "MW", "400.0"},
      {"winter thermal energy", "thousand MWh", "14.050"},
      {"winter thermal minimum to maximum", "", "0.615"},
      {"winter peak need", "MW", "150.0"},
      {"winter peak need energy", "thousand MWh", "2.450"},
      {"winter shave power", "MW", "200.0"},
      {"winter shave energy", "thousand MWh", "1.000"},
      {"winter shave charge", "thousand MWh", "1.333"},
      {"winter shave valley", "thousand MWh", "3.400"},
      {"winter shave suffices", "", "yes"},
  };
  ASSERT_EQ(std::size(expected), kDayLines);
  const std::size_t first = 1 + SummaryFigures().size();  // after the heading and the figures
  // Every line as wide as the first figure's: the figures right-aligned in
  // their studies' columns (the heading's names, empty here, are trimmed).
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(CharacterCount(lines[i]), CharacterCount(lines[1])) << lines[i];
  }
  for (std::size_t i = 0; i < kDayLines; ++i) {
    const auto& [figure, unit, value] = expected[i];
    const std::string& text = lines[first + i];
    std::vector<std::string> columns{figure, value, value};
    if (*unit) columns.insert(columns.begin() + 1, unit);
    EXPECT_EQ(Columns(text), columns) << text;
  }
  for (std::size_t i = first + kDayLines; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].starts_with("summer ")) << lines[i];
    EXPECT_TRUE(lines[i].ends_with("  not placed")) << lines[i];
  }
  EXPECT_EQ(warnings.size(), 1u);
}

std::vector<std::string> SheetNames(const std::vector<Sheet>& sheets) {
  std::vector<std::string> names;
  for (const Sheet& sheet : sheets) names.push_back(sheet.name);
  return names;
}

// The cells of the summary sheet's row that starts with `name`.
std::vector<TableCell> SummaryRow(const Table& summary, const std::string& name) {
  for (const std::vector<TableCell>& row : summary.rows) {
    if (std::get<std::string>(row[0]) == name) return {row.begin() + 1, row.end()};
  }
  ADD_FAILURE() << "no row " << name;
  return {};
}

// The workbook of the placement: a sheet for each of its tables after the
// reports' (shave only with a level to shave to), each named as --table
// names it and laid out without groups, the study and the day (and the
// hour) naming the rows; the summary sheet gains the text summary's lines,
// numbers kept as the tables hold them and shown with the text summary's
// decimals, the rest as its texts.
TEST(PlacementSheets, TheWorkbookGainsTheTablesAndTheSummaryLines) {
  std::vector<Study> studies{ExampleStudy("r.txt"), ExampleStudy("s.txt")};
  studies[1].winterHourly[2].reset();
  const CommandLine line =
      ParseCommandLine(Args{"r.txt", "--pumped", "store:300:300:0.75", "--thermal-minimum", "0.8"});
  std::vector<std::string> warnings;
  const auto placed = PlaceStudies(studies, line.placement, warnings);
  const std::vector<Sheet> sheets = WorkbookSheets(studies, placed, line.placement);
  EXPECT_EQ(SheetNames(sheets), (std::vector<std::string>{"annual", "day", "integral", "summary",
                                                          "plants", "zones", "schedule"}));
  EXPECT_EQ(SheetNames(WorkbookSheets(studies)),
            (std::vector<std::string>{"annual", "day", "integral", "summary"}));
  for (std::size_t i = 4; i < sheets.size(); ++i) {
    SCOPED_TRACE(sheets[i].name);
    EXPECT_TRUE(sheets[i].table.groups.empty());
    EXPECT_EQ(sheets[i].table.keys, sheets[i].name == "schedule" ? 3u : 2u);
  }
  const Table& summary = sheets[3].table;
  ASSERT_EQ(summary.rows.size(),
            SummaryFigures().size() + PlacementSummaryLines(placed, line.placement).size());
  const std::string notPlaced = "not placed";
  // U = V = 5100 / 7 on the valley of the day, rounded to 1e-6 MW; thermal
  // units down to 0.8 of 728.6 MW cover the minimum of 700.
  const std::pair<std::string, std::vector<TableCell>> rows[] = {
      {"winter day semi-peak zone thousand MWh", {TableNumber{5.2, 3}, notPlaced}},
      {"winter 1 store case", {std::string("valley"), notPlaced}},
      {"winter 1 store lower MW", {TableNumber{728.571429, 1}, notPlaced}},
      {"winter 1 store upper MW", {TableNumber{1000, 1}, notPlaced}},
      {"winter 1 store energy thousand MWh", {TableNumber{1.714285714, 3}, notPlaced}},
      {"winter thermal maximum MW", {TableNumber{728.571429, 1}, notPlaced}},
      {"winter peak need MW", {TableNumber{0, 1}, notPlaced}},
      {"summer thermal minimum MW", {TableNumber{700, 1}, TableNumber{700, 1}}},
  };
  for (const auto& [name, cells] : rows) {
    SCOPED_TRACE(name);
    const std::vector<TableCell> found = SummaryRow(summary, name);
    ASSERT_EQ(found.size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(found[i], cells[i]) << i;
  }
  const plan::PlacementOptions shaving =
      ParseCommandLine(Args{"r.txt", "--shave", "800"}).placement;
  const std::vector<Sheet> withShave =
      WorkbookSheets(studies, PlaceStudies(studies, shaving, warnings), shaving);
  ASSERT_EQ(withShave.size(), 8u);
  EXPECT_EQ(withShave[6].name, "shave");
}

}  // namespace
}  // namespace loadgraph::plot
