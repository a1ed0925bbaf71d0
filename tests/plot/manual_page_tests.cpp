// The manual page of loadgraph-plot formats without a groff warning, is
// plain ASCII, names every option of --help and the examples, and quotes the
// far south winter peak as the golden report has it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "plot/command_line.h"
#include "plot/plot_run.h"
#include "plot/report_reader.h"
#include "plot/summary.h"

namespace loadgraph::plot::testing {
namespace {

std::string Page() {
  return ReadFile(loadgraph::testing::SourceDir() / "doc/loadgraph-plot.1");
}

// How a text is written in the page's source: every "-" escaped.
std::string InPage(const std::string& text) {
  std::string escaped;
  for (const char c : text) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
  return escaped;
}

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
  std::istringstream help(HelpText());
  int options = 0;  // the help lists nine long options
  for (std::string line; std::getline(help, line);) {
    for (std::size_t at = line.find(" --"); at != std::string::npos;
         at = line.find(" --", at + 1)) {
      const std::string option = line.substr(at + 1, line.find_first_of(" ,=", at + 1) - at - 1);
      EXPECT_NE(page.find(InPage(option)), std::string::npos) << option;
      ++options;
    }
  }
  EXPECT_GE(options, 9);
  for (const char* example :
       {"loadgraph-plot report.txt -o report.pdf", "loadgraph-plot north.txt south.txt -o both.pdf",
        "loadgraph-plot --summary north.txt south.txt"}) {
    EXPECT_NE(page.find(InPage(example)), std::string::npos) << example;
  }
}

// The page explains a winter hour above the annual maximum with the far
// south study; its figures must be the report's.
TEST(ManualPage, QuotesTheFarSouthWinterPeakOfTheReport) {
  std::vector<std::string> warnings;
  const StudyFigures f =
      ComputeFigures(ParseReport(GoldenReport("far_south_120000_8760"), "far south", warnings));
  ASSERT_TRUE(f.winter.peak && f.annualPeak);
  EXPECT_GT(*f.winter.peak, *f.annualPeak);
  const std::string page = Page();
  EXPECT_NE(page.find("reaches " + std::to_string(static_cast<int>(*f.winter.peak)) + " MW"),
            std::string::npos);
  EXPECT_NE(page.find("at " + std::to_string(static_cast<int>(*f.annualPeak)) + " MW"),
            std::string::npos);
}

}  // namespace
}  // namespace loadgraph::plot::testing
