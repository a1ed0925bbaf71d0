// The manual page of loadgraph-plot formats without a groff warning, is
// plain ASCII, names every option of --help and the examples, and quotes the
// far south winter peak as the golden report has it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "plot/cli/command_line.h"
#include "plot/cli/help_text.h"
#include "plot/cli/option_outputs.h"
#include "plot/cli/placement_arguments.h"
#include "plot/draw/page_text.h"
#include "plot/layout/layout.h"
#include "plot/layout/placement_page.h"
#include "plot/read/report_reader.h"
#include "plot/tables/csv_table.h"
#include "plot/tables/placement_tables.h"
#include "plot/tables/summary.h"
#include "support/manual_page.h"
#include "support/plot/plot_run.h"
#include "support/plot/plot_studies.h"

namespace loadgraph::plot::testing {
namespace {

std::string Page() {
  return ReadFile(loadgraph::testing::SourceDir() / "doc/loadgraph-plot.1");
}

using loadgraph::testing::InPage;
using loadgraph::testing::LongOptions;

TEST(ManualPage, GroffReportsNoWarning) {
  for (const char* device : {"-Tps", "-Tutf8"}) {
    const CommandResult result = loadgraph::testing::RunCommand(
        {LOADGRAPH_GROFF, "-man", "-ww", "-z", device,
         (loadgraph::testing::SourceDir() / "doc/loadgraph-plot.1").string()});
    EXPECT_EQ(result.exitStatus, 0) << device;
    EXPECT_EQ(result.err, "") << device;
  }
}

TEST(ManualPage, IsPlainAsciiWithItsSections) {
  const std::string page = Page();
  EXPECT_TRUE(std::all_of(page.begin(), page.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  EXPECT_TRUE(page.starts_with(".TH LOADGRAPH-PLOT 1 "));
  EXPECT_NE(page.find("\"loadgraph " LOADGRAPH_VERSION "\""), std::string::npos);
  std::vector<std::string> sections;
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(".SH ")) sections.push_back(line.substr(4));
  }
  for (const char* needed : {"NAME", "SYNOPSIS", "DESCRIPTION", "INPUT", "OPTIONS", "EXIT STATUS",
                             "DIAGNOSTICS", "EXAMPLES"}) {
    EXPECT_NE(std::find(sections.begin(), sections.end(), needed), sections.end()) << needed;
  }
  ASSERT_FALSE(sections.empty());
  EXPECT_EQ(sections.back(), "SEE ALSO");
  EXPECT_NE(page.find(".BR loadgraph (1)"), std::string::npos);
}

// Every option that --help lists is described in the page.
TEST(ManualPage, DescribesEveryOptionOfTheHelp) {
  const std::string page = Page();
  const std::vector<std::string> options = LongOptions(HelpText());
  for (const std::string& option : options) {
    EXPECT_NE(page.find(InPage(option)), std::string::npos) << option;
  }
  EXPECT_GE(options.size(), 9u);  // the help lists nine long options at least
  for (const char* example :
       {"loadgraph-plot doc/examples/report.txt -o report.pdf",
        "loadgraph-plot doc/examples/north.txt doc/examples/south.txt -o both.pdf",
        "loadgraph-plot --summary doc/examples/north.txt doc/examples/south.txt",
        "loadgraph-plot doc/examples/north.txt doc/examples/south.txt -o studies.xlsx"}) {
    EXPECT_NE(page.find(InPage(example)), std::string::npos) << example;
  }
}

// The page explains a winter hour above the annual maximum with the far
// south study; its figures must be the report's.
TEST(ManualPage, QuotesTheFarSouthWinterPeakOfTheReport) {
  std::vector<std::string> warnings;
  const StudyFigures f =
      ComputeFigures(ParseReport(GoldenReport("far_south_120000_8760"), "far south", warnings));
  ASSERT_TRUE(f.winter.peak && f.largestMonthlyPeak);
  EXPECT_GT(*f.winter.peak, *f.largestMonthlyPeak);
  const std::string page = Page();
  EXPECT_NE(page.find("reaches " + std::to_string(static_cast<int>(*f.winter.peak)) + " MW"),
            std::string::npos);
  EXPECT_NE(page.find("at " + std::to_string(static_cast<int>(*f.largestMonthlyPeak)) + " MW"),
            std::string::npos);
}

// The page states the number of reports that a picture takes.
TEST(ManualPage, StatesTheMostReportsOfAPage) {
  EXPECT_NE(Page().find("A page shows at most " + std::to_string(kMostStudiesOnAPage) + " reports"),
            std::string::npos);
}

// The page states the number of placements that a page of them takes, and
// the marks that a letter of a name is drawn with.
TEST(ManualPage, StatesTheMostPlacementsOfAPageAndMarksOfALetter) {
  const std::string page = Page();
  const std::string most = std::to_string(kMostPlacementsOnAPage);
  EXPECT_NE(page.find(InPage("Such a page shows at most " + most + " plants and pumped-storage")),
            std::string::npos);
  // The message, as the page breaks it over lines.
  EXPECT_NE(page.find(InPage("a page shows at most " + most +
                             " plants and pumped-storage plants\n(--plant, --pumped), found " +
                             std::to_string(kMostPlacementsOnAPage + 1))),
            std::string::npos);
  EXPECT_NE(page.find("A letter of a name is drawn with at most " +
                      std::to_string(kMostMarksOnACharacter) + " of the marks"),
            std::string::npos);
}

// The page states the range of every number of the placement's options as
// the command line takes it.
TEST(ManualPage, StatesTheRangesOfThePlacementsNumbers) {
  const std::string page = Page();
  for (const NumberRange& range : kNumberRanges) {
    EXPECT_NE(page.find("\n" + InPage(RangeText(range)) + "\n"), std::string::npos) << range.field;
  }
}

// The page's table of where each option of the placement applies is the
// one the command line checks them by, and the help gives it too.
TEST(ManualPage, StatesWhereEachOptionOfThePlacementApplies) {
  const std::string page = Page();
  const std::size_t table = page.find("\n.SS Where the options of the placement apply\n");
  ASSERT_NE(table, std::string::npos);
  std::string rows = page.substr(table, page.find("\n.PP", table) - table);
  std::string expected = "\n.SS Where the options of the placement apply\n.TP 20";
  bool first = true;
  for (const OptionOutputs& outputs : kOptionOutputs) {
    expected += std::string(first ? "" : "\n.TP") + "\n.B " + InPage(std::string(outputs.option)) +
                "\n" + InPage(OutputsText(outputs));
    first = false;
  }
  EXPECT_EQ(rows, expected);
  std::string help = HelpText();
  std::erase(help, '\n');
  for (const OptionOutputs& outputs : kOptionOutputs) {
    std::string line = std::string(outputs.option) + " applies to " + OutputsText(outputs);
    std::string wrapped = help;
    // The help breaks the line where it must, before a word indented.
    for (std::size_t at; (at = wrapped.find("      ")) != std::string::npos;)
      wrapped.replace(at, 6, " ");
    EXPECT_NE(wrapped.find(line), std::string::npos) << line;
  }
}

// The sample report that the worked example reads, named as the program
// names it (by its file's name, as no inputs reproduce it).
Study WorkedExampleSample() {
  std::vector<std::string> warnings;
  Study study = ParseReport(ReadFile(loadgraph::testing::SourceDir() / "doc/examples/ex.txt"),
                            "ex.txt", warnings);
  study.path = "ex.txt";
  return study;
}

// The rows of the worked example of placing plants that the page shows are
// those the program writes for the runs it names on the sample report,
// whose winter day is the example's day, and the header it gives (broken
// over lines) is the table's.
TEST(ManualPage, ShowsTheWorkedExampleAsTheProgramWritesIt) {
  const std::string page = Page();
  const std::vector<Study> studies{WorkedExampleSample()};
  for (std::size_t h = 0; h < 24; ++h) {
    EXPECT_EQ(studies[0].winterHourly[h], test::kWorkedExampleDay[h]) << "hour " << h + 1;
  }
  const std::vector<std::string> runs[] = {
      {"--table", "plants", "--plant", "first:250:1.5", "--plant", "second:150:1.25",
       "--thermal-minimum", "0.8"},
      {"--table", "zones"},
      {"--table", "shave", "--shave", "800:0.75"},
  };
  for (std::vector<std::string> args : runs) {
    SCOPED_TRACE(::testing::PrintToString(args));
    args.insert(args.begin(), "ex.txt");
    const CommandLine line = ParseCommandLine(args);
    std::vector<std::string> warnings;
    const std::string csv =
        CsvText(PlacementTableOf(*line.placementTable, studies,
                                 PlaceStudies(studies, line.placement, warnings), line.placement),
                CsvSeparator::comma);
    int shown = 0;
    std::istringstream rows(csv);
    for (std::string row; std::getline(rows, row);) {
      row.pop_back();  // the CR of CR LF
      if (!row.starts_with("ex.txt,winter,")) continue;
      EXPECT_NE(page.find("\n" + InPage(row) + "\n"), std::string::npos) << row;
      ++shown;
    }
    EXPECT_GT(shown, 0);
  }
  EXPECT_NE(page.find(InPage("doc/examples/ex.txt --table plants --plant first:250:1.5 \\e\n"
                             "    --plant second:150:1.25 --thermal-minimum 0.8\n")),
            std::string::npos);
  const std::size_t header = page.find("\nstudy,day,order,");
  ASSERT_NE(header, std::string::npos);
  std::string shown = page.substr(header + 1, page.find("\n.EE", header) - header - 1);
  std::erase(shown, '\n');
  const Table plants = PlacementTableOf(PlacementTable::plants, {}, {}, {});
  std::string expected;
  for (const std::string& column : plants.headings)
    expected += (expected.empty() ? "" : ",") + column;
  EXPECT_EQ(shown, InPage(expected));
}

}  // namespace
}  // namespace loadgraph::plot::testing
