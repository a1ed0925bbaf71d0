// Plants placed by the built loadgraph-plot in the day of the manual's
// worked example, read from a report: the tables it writes, each option's
// refusals, a day it cannot place, and the pictures of the placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "plot/plot_run.h"
#include "plot/plot_studies.h"
#include "plot/required_tool.h"

namespace loadgraph::plot::testing {
namespace {

// The worked example's day as whole MW.
int Load(std::size_t hour) {
  return static_cast<int>(test::kWorkedExampleDay[hour - 1]);
}

constexpr std::size_t kFirstHourLine = 33;  // the report's line of hour 1

// The far south report with the example's day as its winter and its summer
// day, or with `winterHour` (1 to 24) of the winter day a field of asterisks.
std::string ExampleReport(std::size_t winterHour = 0) {
  return WithFields([=](std::size_t line, std::size_t field, const std::string& held) {
    if (line < kFirstHourLine || field > 2) return held;
    const std::size_t hour = line - kFirstHourLine + 1;
    if (field == 1 && hour == winterHour) return std::string("*********");
    return std::to_string(Load(hour)) + ".";
  });
}

// The lines of a CSV text without their first field, the study.
std::vector<std::string> WithoutStudy(const std::string& csv) {
  std::vector<std::string> rows = Lines(csv);
  for (std::string& row : rows) row.erase(0, row.find(',') + 1);
  return rows;
}

const std::string kPlantsHeader =
    "study,day,order,name,kind,case,lower MW,upper MW,working MW,reserve MW,energy thousand "
    "MWh,spill thousand MWh,base thousand MWh,semi-peak thousand MWh,peak thousand MWh,pump "
    "lower MW,pump upper MW,pumped thousand MWh,losses thousand MWh";

struct ExampleRun {
  const char* name;
  std::vector<std::string> options;
  std::vector<std::string> rows;  // after the header, without the study
};

// The figures worked out by hand from the day's graph and its integral
// curve E(P) = sum of min(P_h, P).
const ExampleRun kExampleRuns[] = {
    {"energy: the top band [750, 1000], whose energy E above 750 is 1.5",
     {"--plant", "hydro:300:1.5"},
     {"winter,1,hydro,plant,energy,750,1000,250,50,1.5,0,0,0,1.5,,,,",
      "winter,,,thermal,,400,750,750,,15.3,,9.6,5.2,0.5,,,,",
      "summer,1,hydro,plant,energy,750,1000,250,50,1.5,0,0,0,1.5,,,,",
      "summer,,,thermal,,400,750,750,,15.3,,9.6,5.2,0.5,,,,"}},
    // One energy for each day: the same capacity fits a band below the top
    // in winter, and spills in summer what even the lowest band cannot hold.
    {"capacity in winter, spill in summer",
     {"--plant=hydro:200:1.35/5"},
     {"winter,1,hydro,plant,capacity,750,950,200,0,1.35,0,0,0,1.35,,,,",
      "winter,,,thermal,,400,800,800,,15.45,,9.6,5.2,0.65,,,,",
      "summer,1,hydro,plant,spill,200,400,200,0,4.8,0.2,4.8,0,0,,,,",
      "summer,,,thermal,,200,800,800,,12,,4.8,5.2,2,,,,"}},
    // The second plant sits on what the first leaves, the day capped at 750;
    // thermal units down to 0.8 of their maximum cover 400 / 0.8 = 500 MW.
    {"exact, then energy on what is left, and the peak need",
     {"--plant", "first:250:1.5", "--plant", "second:150:1.25", "--thermal-minimum", "0.8"},
     {"winter,1,first,plant,exact,750,1000,250,0,1.5,0,0,0,1.5,,,,",
      "winter,2,second,plant,energy,650,750,100,50,1.25,0,0,0.75,0.5,,,,",
      "winter,,,thermal,,400,650,650,,14.05,,9.6,4.45,0,,,,",
      "winter,,,peak need,,500,650,150,,2.45,,,,,,,,",
      "summer,1,first,plant,exact,750,1000,250,0,1.5,0,0,0,1.5,,,,",
      "summer,2,second,plant,energy,650,750,100,50,1.25,0,0,0.75,0.5,,,,",
      "summer,,,thermal,,400,650,650,,14.05,,9.6,4.45,0,,,,",
      "summer,,,peak need,,500,650,150,,2.45,,,,,,,,"}},
    // 0.825 generated above 825 MW, 0.825 / 0.75 = 1.1 pumped below 600.
    {"pumped storage held by its daily limit",
     {"--pumped", "store:200:200:0.75:0.825"},
     {"winter,1,store,pumped,energy,825,1000,175,25,0.825,,0,0,0.825,400,600,1.1,0.275",
      "winter,,,thermal,,600,825,825,,17.075,,9.6,5.2,1.175,,,,",
      "summer,1,store,pumped,energy,825,1000,175,25,0.825,,0,0,0.825,400,600,1.1,0.275",
      "summer,,,thermal,,600,825,825,,17.075,,9.6,5.2,1.175,,,,"}},
    // What is left runs from 700 MW, and thermal units down to 0.8 of their
    // maximum cover 875 MW, above its maximum: nothing is needed, no band.
    {"no peak need",
     {"--pumped=store:300:300:0.75", "--thermal-minimum", "0.8"},
     {"winter,1,store,pumped,valley,728.571429,1000,271.428571,28.571429,1.714285714,,0,0,"
      "1.714285714,400,728.571429,2.285714286,0.571428571",
      "winter,,,thermal,,700,728.571429,728.571429,,17.371428571,,9.6,5.2,0.285714286,,,,",
      "winter,,,peak need,,,,0,,0,,,,,,,,",
      "summer,1,store,pumped,valley,728.571429,1000,271.428571,28.571429,1.714285714,,0,0,"
      "1.714285714,400,728.571429,2.285714286,0.571428571",
      "summer,,,thermal,,700,728.571429,728.571429,,17.371428571,,9.6,5.2,0.285714286,,,,",
      "summer,,,peak need,,,,0,,0,,,,,,,,"}},
    // U = V = 5100 / 7: generation 12 / 7, pumped 16 / 7, losses 4 / 7.
    {"pumped storage held by the valley",
     {"--pumped=store:300:300:0.75"},
     {"winter,1,store,pumped,valley,728.571429,1000,271.428571,28.571429,1.714285714,,0,0,"
      "1.714285714,400,728.571429,2.285714286,0.571428571",
      "winter,,,thermal,,700,728.571429,728.571429,,17.371428571,,9.6,5.2,0.285714286,,,,",
      "summer,1,store,pumped,valley,728.571429,1000,271.428571,28.571429,1.714285714,,0,0,"
      "1.714285714,400,728.571429,2.285714286,0.571428571",
      "summer,,,thermal,,700,728.571429,728.571429,,17.371428571,,9.6,5.2,0.285714286,,,,"}},
};

TEST(PlacementRun, TheWorkedExampleAsThePlantsTable) {
  ScratchDir scratch;
  WriteFile(scratch.path() / "example.txt", ExampleReport());
  for (const ExampleRun& run : kExampleRuns) {
    SCOPED_TRACE(run.name);
    std::vector<std::string> args{"example.txt", "--table", "plants"};
    args.insert(args.end(), run.options.begin(), run.options.end());
    const CommandResult result = RunPlot(scratch.path(), args);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    ASSERT_TRUE(result.out.starts_with(kPlantsHeader + "\r\n"));
    std::vector<std::string> rows = WithoutStudy(result.out);
    rows.erase(rows.begin());
    EXPECT_EQ(rows, run.rows);
    EXPECT_TRUE(result.out.ends_with("\r\n"));
  }
}

// The zones of the day, its schedule hour by hour with the top band of the
// first case taken out, and the peak shaved to 800 MW (one thousand MWh
// above it, 3.4 of valley below it).
TEST(PlacementRun, TheExampleZonesScheduleAndShaving) {
  ScratchDir scratch;
  WriteFile(scratch.path() / "example.txt", ExampleReport());
  const CommandResult zones = RunPlot(scratch.path(), {"example.txt", "--table", "zones"});
  EXPECT_EQ(zones.exitStatus, 0) << zones.err;
  EXPECT_EQ(WithoutStudy(zones.out),
            (std::vector<std::string>{"day,minimum MW,mean MW,maximum MW,base thousand MWh,"
                                      "semi-peak thousand MWh,peak thousand MWh,note",
                                      "winter,400,700,1000,9.6,5.2,2,",
                                      "summer,400,700,1000,9.6,5.2,2,"}));
  const CommandResult shave = RunPlot(
      scratch.path(), {"example.txt", "--table", "shave", "--shave", "800:0.75", "-o", "s.csv"});
  EXPECT_EQ(shave.exitStatus, 0) << shave.err;
  EXPECT_EQ(WithoutStudy(ReadFile(scratch.path() / "s.csv")),
            (std::vector<std::string>{"day,level MW,efficiency,power MW,energy thousand MWh,"
                                      "charge thousand MWh,valley thousand MWh,suffices,note",
                                      "winter,800,0.75,200,1,1.333333333,3.4,yes,",
                                      "summer,800,0.75,200,1,1.333333333,3.4,yes,"}));
  const CommandResult schedule =
      RunPlot(scratch.path(), {"example.txt", "--table", "schedule", "--plant", "hydro:300:1.5"});
  EXPECT_EQ(schedule.exitStatus, 0) << schedule.err;
  const std::vector<std::string> rows = WithoutStudy(schedule.out);
  ASSERT_EQ(rows.size(), 1u + 48u);
  EXPECT_EQ(rows[0], "day,hour,load MW,hydro MW,thermal MW,note");
  for (std::size_t hour = 1; hour <= 24; ++hour) {
    const int load = Load(hour);
    const std::string figures = std::to_string(hour) + "," + std::to_string(load) + "," +
                                std::to_string(std::max(load - 750, 0)) + "," +
                                std::to_string(std::min(load, 750)) + ",";
    EXPECT_EQ(rows[hour], "winter," + figures);
    EXPECT_EQ(rows[24 + hour], "summer," + figures);
  }
}

// Each refusal names the option, the value as messages show it and the form
// expected; the run writes nothing.
TEST(PlacementRun, MalformedOrOutOfRangeValuesAreRefused) {
  const std::string plant =
      "--plant: expected NAME:N:A or NAME:N:AWINTER/ASUMMER (capacity N in MW or N% of the annual "
      "maximum, daily energy A in thousand MWh), found ";
  const std::string pumped =
      "--pumped: expected NAME:NG:NP:η or NAME:NG:NP:η:AMAX (generating and pumping capacities NG "
      "and NP in MW or as % of the annual maximum, cycle efficiency η, daily generation AMAX in "
      "thousand MWh), found ";
  const std::string thermal =
      "--thermal-minimum: expected K, the share of their maximum that thermal units run down to, "
      "found ";
  const std::string shave =
      "--shave: expected L or L:η (the level L in MW, the store's cycle efficiency η), found ";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--plant", "hydro:-5:1"}, plant + "\"hydro:-5:1\": N is negative"},
      {{"--plant", "hydro:300"}, plant + "\"hydro:300\": a field is missing"},
      {{"--plant", "hydro:300:1:2"}, plant + "\"hydro:300:1:2\": it has too many fields"},
      {{"--plant", ":300:1"}, plant + "\":300:1\": the name is empty"},
      {{"--plant", "a\tb:300:1"}, plant + "\"a\\tb:300:1\": the name holds a control character"},
      {{"--plant", "a\xC2\x9B:300:1"},
       plant + "\"a\\302\\233:300:1\": the name holds a control character"},
      {{"--plant", "\xFF:300:1"}, plant + "\"\\377:300:1\": the name is not UTF-8"},
      {{"--plant", "hydro:inf:1"}, plant + "\"hydro:inf:1\": N is not finite"},
      {{"--plant", "hydro:300:nan"}, plant + "\"hydro:300:nan\": A is not finite"},
      {{"--plant", "hydro:1e999:1"}, plant + "\"hydro:1e999:1\": N is out of the range of numbers"},
      {{"--plant", "hydro:3OO:1"}, plant + "\"hydro:3OO:1\": N is not a number"},
      {{"--plant", "hydro:300:1,5"}, plant + "\"hydro:300:1,5\": A is not a number"},
      {{"--plant", "hydro:300:1/"}, plant + "\"hydro:300:1/\": ASUMMER is not a number"},
      {{"--plant", "hydro:300:1/-2"}, plant + "\"hydro:300:1/-2\": ASUMMER is negative"},
      {{"--plant", "hydro:300:1/2/3"}, plant + "\"hydro:300:1/2/3\": it has too many fields"},
      {{"--plant", "hydro:%:1"}, plant + "\"hydro:%:1\": N% is not a number"},
      {{"--plant", "hydro:13 %:1"}, plant + "\"hydro:13 %:1\": N% is not a number"},
      {{"--plant", "hydro:-13%:1"}, plant + "\"hydro:-13%:1\": N% is negative"},
      {{"--plant", "hydro:13%%:1"}, plant + "\"hydro:13%%:1\": N% is not a number"},
      {{"--plant", "hydro:1:13%"}, plant + "\"hydro:1:13%\": A is not a number"},
      {{"--pumped", "store:2000%:10%:0.75"},
       pumped + "\"store:2000%:10%:0.75\": NG% must be 0 or from 0.000001 to 1000 %"},
      {{"--pumped", "store:200:200"}, pumped + "\"store:200:200\": a field is missing"},
      {{"--pumped", "store:200:-1:0.75"}, pumped + "\"store:200:-1:0.75\": NP is negative"},
      {{"--pumped", "store:200:200:0"},
       pumped + "\"store:200:200:0\": η must be from 0.000001 to 1"},
      {{"--pumped", "store:200:200:1.01"},
       pumped + "\"store:200:200:1.01\": η must be from 0.000001 to 1"},
      {{"--pumped", "store:200:200:0.75:-1"},
       pumped + "\"store:200:200:0.75:-1\": AMAX is negative"},
      {{"--pumped", "store:200:200:0.75:1:2"},
       pumped + "\"store:200:200:0.75:1:2\": it has too many fields"},
      {{"--thermal-minimum", "1"}, thermal + "\"1\": K must be at least 0.000001 and below 1"},
      {{"--thermal-minimum", "0"}, thermal + "\"0\": K must be at least 0.000001 and below 1"},
      {{"--thermal-minimum=-0.5"}, thermal + "\"-0.5\": K is negative"},
      {{"--shave", "0"}, shave + "\"0\": L must be from 0.000001 to 10000000 MW"},
      {{"--shave", "800:0"}, shave + "\"800:0\": η must be from 0.000001 to 1"},
      {{"--shave", "800:0.7:1"}, shave + "\"800:0.7:1\": it has too many fields"},
      {{"--shave", ":0.7"}, shave + "\":0.7\": L is not a number"},
      {{"--plant"}, "option --plant needs a value"},
      {{"--pumped="}, "option --pumped needs a value"},
      {{"--zones", "--table", "shave"},
       "--table shave needs the level to shave to: --shave L or L:η"},
  };
  ScratchDir scratch;
  WriteFile(scratch.path() / "example.txt", ExampleReport());
  for (const auto& [options, message] : cases) {
    SCOPED_TRACE(::testing::PrintToString(options));
    std::vector<std::string> args{"example.txt", "-o", "out.csv", "--table", "plants"};
    args.insert(args.end(), options.begin(), options.end());
    const CommandResult result = RunPlot(scratch.path(), args);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err, "loadgraph-plot: " + message + "\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(Names(scratch.path()), std::vector<std::string>{"example.txt"});
  }
}

// A placement's name follows the rule of a label, one rule for both: a name
// that one refuses the other refuses, for the same fault, and a name that
// one takes the other takes. Blank is what shows nothing, of any width or
// none; a direction mark would draw the name reversed, away from its
// swatch.
TEST(PlacementRun, NamesFollowTheRuleOfALabel) {
  struct Fault {
    const char* reason;  // of --plant and --pumped
    const char* label;   // what --label expected
  };
  const Fault blank{"the name is blank", "the name of a study"};
  const Fault mark{"the name holds a mark that turns the direction of text",
                   "text without control characters or direction marks"};
  const Fault control{"the name holds a control character",
                      "text without control characters or direction marks"};
  const struct {
    std::string name;
    std::optional<Fault> fault;
    std::string field;  // the name as the plants table writes it
  } cases[] = {
      {" ", blank, ""},
      {"\u00A0", blank, ""},
      {"\u3000", blank, ""},
      {"\u200B", blank, ""},
      {"\uFEFF", blank, ""},
      {" \u2003\u2800\u00AD\u200D\uFE0F", blank, ""},
      {"\U000E0041", blank, ""},
      {"\u202Eevil name", mark, ""},
      {"a\u200Fb", mark, ""},
      {"\u2067x\u2069", mark, ""},
      {"\u061C", mark, ""},
      {"a\x1B[2Jb", control, ""},
      {"ГЭС №1", std::nullopt, "ГЭС №1"},
      {"\u00A0x\u3000", std::nullopt, "\u00A0x\u3000"},
      {"\u200Bx", std::nullopt, "\u200Bx"},
      {"e\u0301", std::nullopt, "e\u0301"},
      {"=1+1", std::nullopt, "'=1+1"},
  };
  ScratchDir scratch;
  WriteFile(scratch.path() / "example.txt", ExampleReport());
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.name));
    const CommandResult label =
        RunPlot(scratch.path(), {"example.txt", "--table", "annual", "--label", c.name});
    for (const std::string& option :
         {"--plant=" + c.name + ":300:1.5", "--pumped=" + c.name + ":100:100:0.75"}) {
      SCOPED_TRACE(option);
      const CommandResult run =
          RunPlot(scratch.path(), {"example.txt", "--table", "plants", option});
      if (c.fault) {
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_TRUE(run.err.starts_with("loadgraph-plot: " + option.substr(0, option.find('=')) +
                                        ": expected NAME:"))
            << run.err;
        EXPECT_TRUE(run.err.ends_with(std::string("\": ") + c.fault->reason + "\n")) << run.err;
        EXPECT_EQ(run.out, "");
      } else {
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        ASSERT_EQ(WithoutStudy(run.out).size(), 5u) << run.out;
        EXPECT_TRUE(WithoutStudy(run.out)[1].starts_with("winter,1," + c.field + ",")) << run.out;
      }
    }
    if (c.fault) {
      EXPECT_EQ(label.exitStatus, 2);
      EXPECT_TRUE(label.err.starts_with(std::string("loadgraph-plot: --label: expected ") +
                                        c.fault->label + ", found \""))
          << label.err;
    } else {
      EXPECT_EQ(label.exitStatus, 0) << label.err;
      EXPECT_TRUE(Lines(label.out).at(0).starts_with("month," + c.field + " maximum MW,"))
          << label.out;
    }
  }
}

// A field of asterisks in hour 4 of the winter day: that day is placed in no
// table, with a warning naming the report and the day; the summer day is.
TEST(PlacementRun, ADayWithAMissingLoadIsNotPlaced) {
  ScratchDir scratch;
  WriteFile(scratch.path() / "example.txt", ExampleReport(4));
  const std::string warning =
      "loadgraph-plot: example.txt: warning: the winter day is not placed: its load of hour 4 is "
      "missing\n";
  const std::vector<std::string> placing{"--plant", "hydro:300:1.5", "--thermal-minimum", "0.8"};
  const std::vector<std::string> shaving{"--shave", "800"};
  for (const std::string table : {"plants", "zones", "shave", "schedule"}) {
    SCOPED_TRACE(table);
    std::vector<std::string> args{"example.txt", "--table", table};
    const auto& options = table == "shave" ? shaving : placing;
    args.insert(args.end(), options.begin(), options.end());
    const CommandResult result = RunPlot(scratch.path(), args);
    EXPECT_EQ(result.exitStatus, 0);
    // The reader's warning of the field, then the placement's.
    EXPECT_TRUE(result.err.ends_with(warning)) << result.err;
    EXPECT_NE(result.err.find(":36:"), std::string::npos) << result.err;
    const std::vector<std::string> rows = WithoutStudy(result.out);
    ASSERT_GT(rows.size(), 2u);
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const bool winter = rows[i].starts_with("winter,");
      EXPECT_EQ(rows[i].find("not placed") != std::string::npos, winter) << rows[i];
    }
  }
  std::vector<std::string> args{"example.txt", "--table", "plants"};
  args.insert(args.end(), placing.begin(), placing.end());
  EXPECT_EQ(
      WithoutStudy(RunPlot(scratch.path(), args).out),
      (std::vector<std::string>{
          kPlantsHeader.substr(6), "winter,1,hydro,plant,not placed,,,,,,,,,,,,,",
          "winter,,,thermal,not placed,,,,,,,,,,,,,", "winter,,,peak need,not placed,,,,,,,,,,,,,",
          "summer,1,hydro,plant,energy,750,1000,250,50,1.5,0,0,0,1.5,,,,",
          "summer,,,thermal,,400,750,750,,15.3,,9.6,5.2,0.5,,,,",
          "summer,,,peak need,,500,750,250,,3.7,,,,,,,,"}));
  std::vector<std::string> summary{"--summary", "example.txt"};
  summary.insert(summary.end(), placing.begin(), placing.end());
  summary.insert(summary.end(), shaving.begin(), shaving.end());
  const CommandResult figures = RunPlot(scratch.path(), summary);
  EXPECT_EQ(figures.exitStatus, 0);
  EXPECT_TRUE(figures.err.ends_with(warning)) << figures.err;
  EXPECT_NE(figures.out.find("\nwinter 1 hydro case "), std::string::npos);
  EXPECT_NE(figures.out.find("  not placed\n"), std::string::npos);
  EXPECT_NE(figures.out.find("  energy\n"), std::string::npos);
  EXPECT_NE(figures.out.find("  750.0\n"), std::string::npos);
}

// Without any option of the placement, a table of the reports is as it was
// and the summary gains no line.
TEST(PlacementRun, OtherOutputsKeepTheirForm) {
  ScratchDir scratch;
  WriteFile(scratch.path() / "example.txt", ExampleReport(4));
  const CommandResult plain = RunPlot(scratch.path(), {"--summary", "example.txt"});
  EXPECT_EQ(plain.err.find("not placed"), std::string::npos);
  EXPECT_EQ(plain.out.find("zone"), std::string::npos);
  const CommandResult placed = RunPlot(scratch.path(), {"--summary", "example.txt", "--zones"});
  EXPECT_NE(placed.out.find("\nsummer day base zone "), std::string::npos);
  EXPECT_NE(placed.out.find("\nsummer thermal energy "), std::string::npos);
  // A table of the reports is the same with any option of the placement, so
  // that an option given for it would change nothing: it is refused.
  const CommandResult day = RunPlot(scratch.path(), {"example.txt", "--table", "day", "--zones"});
  EXPECT_EQ(day.exitStatus, 2);
  EXPECT_EQ(day.err,
            "loadgraph-plot: --zones applies to pictures, --summary, the workbook and --table "
            "plants or zones only\n");
  EXPECT_EQ(day.out, "");
}

// A picture of placements gives each report a page of its own: a PDF a page
// each, titled by all their names.
TEST(PlacementRun, APdfOfThePlacementHasAPageForEachReport) {
  REQUIRE_TOOL("pdfinfo");
  ScratchDir scratch;
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
    WriteFile(scratch.path() / name, ExampleReport());
  }
  const std::vector<std::vector<std::string>> placing = {
      {"--plant", "ГЭС:300:1.5", "--pumped", "ГАЭС:200:200:0.75:0.825"}, {"--zones"}};
  for (const auto& options : placing) {
    SCOPED_TRACE(options.front());
    std::vector<std::string> args{"a.txt", "b.txt", "c.txt", "-o", "p.pdf"};
    args.insert(args.end(), options.begin(), options.end());
    const CommandResult run = RunPlot(scratch.path(), args);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    const CommandResult info = RunShell(scratch.path(), "pdfinfo p.pdf");
    EXPECT_NE(info.out.find("\nPages:           3\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Title:           a.txt; b.txt; c.txt\n"), std::string::npos)
        << info.out;
  }
}

// A PNG or an SVG has one page: with any option of the placement it takes
// one report, and refuses several before reading them.
TEST(PlacementRun, APngOrSvgOfThePlacementTakesOneReport) {
  ScratchDir scratch;
  WriteFile(scratch.path() / "a.txt", ExampleReport());
  WriteFile(scratch.path() / "b.txt", ExampleReport());
  const std::string reports = " has one page: found 2 reports (name one, or a PDF for a page each)";
  const std::string own =
      "loadgraph-plot: the options of the placement draw each report on a page of its own, and ";
  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"-o", "p.png", "--plant", "ГЭС:300:1.5"}, own + "a PNG" + reports},
      {{"-o", "p.svg", "--pumped", "ГАЭС:200:200:0.75"}, own + "an SVG" + reports},
      {{"--format", "svg", "--zones"}, own + "an SVG" + reports},
  };
  for (const auto& [options, message] : refused) {
    SCOPED_TRACE(::testing::PrintToString(options));
    std::vector<std::string> args{"a.txt", "b.txt"};
    args.insert(args.end(), options.begin(), options.end());
    const CommandResult run = RunPlot(scratch.path(), args);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, message + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Names(scratch.path()), (std::vector<std::string>{"a.txt", "b.txt"}));
  }
  // The thermal minimum and the shaving are drawn on each study's page too.
  for (const std::vector<std::string>& option :
       {std::vector<std::string>{"--thermal-minimum", "0.8"}, {"--shave", "800"}}) {
    std::vector<std::string> args{"a.txt", "b.txt", "-o", "s.png"};
    args.insert(args.end(), option.begin(), option.end());
    const CommandResult shared = RunPlot(scratch.path(), args);
    EXPECT_EQ(shared.exitStatus, 2);
    EXPECT_EQ(shared.err, own + "a PNG" + reports + "\n");
  }
  const CommandResult one =
      RunPlot(scratch.path(), {"a.txt", "-o", "one.png", "--plant", "ГЭС:300:1.5", "--zones"});
  EXPECT_EQ(one.exitStatus, 0) << one.err;
  EXPECT_EQ(one.err, "");
  EXPECT_EQ(PngSize(ReadFile(scratch.path() / "one.png")), std::make_pair(1600, 1000));
  const CommandResult svg = RunPlot(scratch.path(), {"a.txt", "--format", "svg", "--zones"});
  EXPECT_EQ(svg.exitStatus, 0) << svg.err;
  EXPECT_TRUE(svg.out.find("<title>a.txt</title>") != std::string::npos);
}

// The most placements of a page, with long names, are drawn on the smallest
// page; one more is refused before any report is read, and nothing is
// written, while a table takes them.
TEST(PlacementRun, APageTakesAtMostSeventeenPlacements) {
  ScratchDir scratch;
  WriteFile(scratch.path() / "a.txt", ExampleReport());
  std::vector<std::string> args{"a.txt", "-o", "p.png", "--size", "640x400", "--zones"};
  for (int i = 1; i <= 17; ++i) {
    args.insert(args.end(), {"--pumped", "гидроаккумулирующая электростанция на реке номер " +
                                             std::to_string(i) + ":20:20:0.75"});
  }
  const CommandResult most = RunPlot(scratch.path(), args);
  EXPECT_EQ(most.exitStatus, 0) << most.err;
  EXPECT_EQ(PngSize(ReadFile(scratch.path() / "p.png")), std::make_pair(640, 400));
  std::filesystem::remove(scratch.path() / "p.png");
  args.insert(args.end(), {"--plant", "ГЭС:300:1.5"});
  const CommandResult over = RunPlot(scratch.path(), args);
  EXPECT_EQ(over.exitStatus, 2);
  EXPECT_EQ(over.err,
            "loadgraph-plot: a page shows at most 17 plants and pumped-storage plants (--plant, "
            "--pumped), found 18 (a CSV table, a workbook or the summary takes any number)\n");
  EXPECT_EQ(over.out, "");
  EXPECT_EQ(Names(scratch.path()), (std::vector<std::string>{"a.txt"}));
  args[2] = "p.csv";
  args.erase(args.begin() + 3, args.begin() + 6);  // --size and --zones
  args.insert(args.end(), {"--table", "plants"});
  const CommandResult table = RunPlot(scratch.path(), args);
  EXPECT_EQ(table.exitStatus, 0) << table.err;
  // The header, each day's 18 placements and its thermal row.
  EXPECT_EQ(Lines(ReadFile(scratch.path() / "p.csv")).size(), 1u + 2 * (18 + 1));
}

// A day that cannot be placed is drawn without its placements, with the
// warning the tables give.
TEST(PlacementRun, APictureShowsADayNotPlacedWithAWarning) {
  ScratchDir scratch;
  WriteFile(scratch.path() / "example.txt", ExampleReport(4));
  const CommandResult run =
      RunPlot(scratch.path(), {"example.txt", "-o", "p.png", "--plant", "ГЭС:300:1.5"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_TRUE(
      run.err.ends_with("loadgraph-plot: example.txt: warning: the winter day is not "
                        "placed: its load of hour 4 is missing\n"))
      << run.err;
  EXPECT_EQ(PngSize(ReadFile(scratch.path() / "p.png")), std::make_pair(1600, 1000));
}

}  // namespace
}  // namespace loadgraph::plot::testing

namespace loadgraph::plot::testing {
namespace {

// The fields of a CSV line (no field here holds a separator).
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  for (std::size_t at = 0;;) {
    const std::size_t end = line.find(',', at);
    fields.push_back(line.substr(at, end - at));
    if (end == std::string::npos) return fields;
    at = end + 1;
  }
}

// What the placement warns of, each naming the study: a capacity above its
// annual maximum (given in MW or as a share of it), a plant that places none
// of its energy, and a placement after pumped storage that generates on the
// load that its pumping added. The day's warnings come day by day.
TEST(PlacementRun, WarningsOfPlacementsThatWorkAgainstWhatWasAsked) {
  const std::string study = "loadgraph-plot: example.txt: warning: ";
  const std::string late =
      "the plant late generates in hours 1, 6-8, 12-14 and 22-24, in which the pumped-storage "
      "plant store pumps, and so serves load that pumping added (0.25 thousand MWh of its "
      "energy): place late before store\n";
  const std::string both =
      "the plant late generates in hours 1-8, 12-14 and 22-24, in which the pumped-storage plants "
      "s1 and s2 pump, and so serves load that pumping added (0.446428571 thousand MWh of its "
      "energy): place late before s1 and s2\n";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--plant", "big:130000:1"},
       study +
           "the plant big has a capacity of 130000 MW, above the annual maximum of 120000 MW\n"},
      {{"--plant", "big:110%:1"},
       study +
           "the plant big has a capacity of 132000 MW, above the annual maximum of 120000 MW\n"},
      {{"--plant", "fits:100%:1"}, ""},
      {{"--pumped", "store:100:200%:0.75"},
       study + "the pumped-storage plant store has a pumping capacity of 240000 MW, above the "
               "annual maximum of 120000 MW\n"},
      {{"--plant", "dry:0:5", "--plant", "wet:300:1.5/0"},
       study + "the winter day: the plant dry spills all its 5 thousand MWh\n" + study +
           "the summer day: the plant dry spills all its 5 thousand MWh\n"},
      // All of the day taken by the first, nothing is left for the second.
      {{"--plant", "all:1000:16.8", "--plant", "none:100:1"},
       study + "the winter day: the plant none spills all its 1 thousand MWh\n" + study +
           "the summer day: the plant none spills all its 1 thousand MWh\n"},
      {{"--pumped", "store:300:300:0.75", "--plant", "late:100:0.5"},
       study + "the winter day: " + late + study + "the summer day: " + late},
      // On the load that two pumped-storage plants add: one warning each day.
      {{"--pumped", "s1:200:200:0.75", "--pumped", "s2:100:100:0.75", "--plant", "late:150:1"},
       study + "the winter day: " + both + study + "the summer day: " + both},
      // Placed before the pumped storage, it takes the day's own load.
      {{"--plant", "late:100:0.5", "--pumped", "store:300:300:0.75"}, ""},
  };
  ScratchDir scratch;
  WriteFile(scratch.path() / "example.txt", ExampleReport());
  for (const auto& [options, warnings] : cases) {
    SCOPED_TRACE(::testing::PrintToString(options));
    std::vector<std::string> args{"example.txt", "--table", "plants"};
    args.insert(args.end(), options.begin(), options.end());
    const CommandResult run = RunPlot(scratch.path(), args);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, warnings);
    EXPECT_NE(run.out, "");
  }
  // The summary notes the energy drawn from the pumped load, which the
  // zones' columns leave out: 0.25 of late's 0.5 thousand MWh, of which the
  // plants table puts 0.25 in the peak zone.
  const CommandResult summary = RunPlot(
      scratch.path(),
      {"--summary", "example.txt", "--pumped", "store:300:300:0.75", "--plant", "late:100:0.5"});
  EXPECT_EQ(summary.exitStatus, 0);
  for (const char* day : {"winter", "summer"}) {
    EXPECT_NE(summary.out.find(std::string("\nexample.txt: the ") + day +
                               " day: late takes 0.25 thousand MWh (50.0% of its energy) from "
                               "load that pumping added, which no zone holds\n"),
              std::string::npos)
        << summary.out;
  }
  const CommandResult plants =
      RunPlot(scratch.path(), {"example.txt", "--table", "plants", "--pumped", "store:300:300:0.75",
                               "--plant", "late:100:0.5"});
  const std::vector<std::string> row = Fields(Lines(plants.out).at(2));
  ASSERT_EQ(row.size(), 19u);
  EXPECT_EQ(row[3], "late");
  EXPECT_EQ(std::vector<std::string>(row.begin() + 10, row.begin() + 15),
            (std::vector<std::string>{"0.5", "0", "0", "0", "0.25"}));
}

// A capacity given as a share is each study's own: 10% of 50000 MW and of
// 120000 MW, the plant's working and reserve capacity together.
TEST(PlacementRun, ACapacityAsAShareOfEachStudysMaximum) {
  ScratchDir scratch;
  WriteFile(scratch.path() / "centre.txt", Ordinary());
  WriteFile(scratch.path() / "far.txt", FarSouth());
  for (const char* option : {"--plant=h:10%:1", "--pumped=h:10%:5%:0.75:1"}) {
    SCOPED_TRACE(option);
    const CommandResult run =
        RunPlot(scratch.path(), {"centre.txt", "far.txt", "--table", "plants", option});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    std::vector<double> capacities;
    for (const std::string& line : Lines(run.out)) {
      const std::vector<std::string> fields = Fields(line);
      if (fields.size() < 10 || fields[3] != "h") continue;
      capacities.push_back(std::stod(fields[8]) + std::stod(fields[9]));
    }
    ASSERT_EQ(capacities.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(capacities[i], i < 2 ? 5000 : 12000, 2e-6) << i;
    }
  }
}

// Refused before any report is read, and nothing written: an option where
// it changes nothing, and two placements of one name.
TEST(PlacementRun, OptionsThatWouldPassSilentlyAreRefused) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--table", "day", "--plant", "h:300:1.5"},
       "--plant applies to pictures, --summary, the workbook and --table plants, zones or "
       "schedule only"},
      {{"--table", "summary", "--thermal-minimum", "0.8"},
       "--thermal-minimum applies to pictures, --summary, the workbook and --table plants, "
       "zones or schedule only"},
      {{"--table", "schedule", "--zones"},
       "--zones applies to pictures, --summary, the workbook and --table plants or zones only"},
      {{"--table", "plants", "--plant", "h:300:1.5", "--shave", "800"},
       "--shave applies to pictures, --summary, the workbook and --table shave only"},
      {{"--table", "plants", "--plant", "h:300:1.5", "--pumped", "h:100:100:0.75"},
       "--pumped: the name \"h\" is given to an earlier placement: each plant and "
       "pumped-storage plant needs a name of its own"},
  };
  ScratchDir scratch;
  WriteFile(scratch.path() / "example.txt", ExampleReport());
  for (const auto& [options, message] : cases) {
    SCOPED_TRACE(::testing::PrintToString(options));
    std::vector<std::string> args{"example.txt", "-o", "out.csv", "missing.txt"};
    args.insert(args.end(), options.begin(), options.end());
    const CommandResult run = RunPlot(scratch.path(), args);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, "loadgraph-plot: " + message + "\n");
    EXPECT_EQ(Names(scratch.path()), std::vector<std::string>{"example.txt"});
  }
}

// One energy of a day everywhere: the summary's is the sum of the zones'
// energies, both from the printed hourly loads, where the report's own last
// point of the summer curve, 2819.071, sums the loads before their rounding.
TEST(PlacementRun, TheSummarysDayEnergyIsTheSumOfItsZones) {
  ScratchDir scratch;
  WriteFile(scratch.path() / "far.txt", FarSouth());
  const CommandResult summary = RunPlot(scratch.path(), {"far.txt", "--table", "summary"});
  const CommandResult zones = RunPlot(scratch.path(), {"far.txt", "--table", "zones"});
  ASSERT_EQ(summary.exitStatus, 0) << summary.err;
  ASSERT_EQ(zones.exitStatus, 0) << zones.err;
  std::vector<double> energies;
  for (const std::string& line : Lines(summary.out)) {
    if (line.find(" day energy thousand MWh,") != std::string::npos) {
      energies.push_back(std::stod(Fields(line).back()));
    }
  }
  ASSERT_EQ(energies.size(), 2u);
  const std::vector<std::string> rows = Lines(zones.out);
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t day = 0; day < 2; ++day) {
    const std::vector<std::string> fields = Fields(rows[1 + day]);
    const double sum = std::stod(fields[5]) + std::stod(fields[6]) + std::stod(fields[7]);
    EXPECT_NEAR(energies[day], sum, 3e-9) << day;
  }
  EXPECT_EQ(energies[1], 2819.07);
  EXPECT_NE(FarSouth().find("2819.071"), std::string::npos);
}

}  // namespace
}  // namespace loadgraph::plot::testing
