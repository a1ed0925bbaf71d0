// The manual page of loadgraph-plan formats without a groff warning, is
// plain ASCII with its sections, names every option of --help, shows the
// example plan that --example prints, and quotes the worked example as the
// program computes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "plan_cli/command_line.h"
#include "plan_cli/example_plan.h"
#include "plan_cli/help_text.h"
#include "support/manual_page.h"
#include "support/plot/plot_run.h"

namespace loadgraph::plot::testing {
namespace {

std::string PagePath() {
  return (loadgraph::testing::SourceDir() / "doc/loadgraph-plan.1").string();
}

using loadgraph::testing::InPage;
using loadgraph::testing::LongOptions;

// The fields of the CSV record of a table of the program at `row`.
std::vector<std::string> Fields(const std::string& csv, std::size_t row) {
  std::istringstream lines(csv);
  std::string line;
  for (std::size_t i = 0; i <= row; ++i) std::getline(lines, line);
  if (line.ends_with('\r')) line.pop_back();
  std::vector<std::string> fields;
  std::istringstream parts(line);
  for (std::string field; std::getline(parts, field, ',');) fields.push_back(field);
  return fields;
}

TEST(PlanManualPage, GroffReportsNoWarning) {
  for (const char* device : {"-Tps", "-Tutf8"}) {
    const CommandResult result =
        loadgraph::testing::RunCommand({LOADGRAPH_GROFF, "-man", "-ww", "-z", device, PagePath()});
    EXPECT_EQ(result.exitStatus, 0) << device;
    EXPECT_EQ(result.err, "") << device;
  }
}

TEST(PlanManualPage, IsPlainAsciiWithItsSectionsAndEveryOption) {
  const std::string page = ReadFile(PagePath());
  EXPECT_TRUE(std::all_of(page.begin(), page.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  EXPECT_TRUE(page.starts_with(".TH LOADGRAPH-PLAN 1 "));
  EXPECT_NE(page.find("\"loadgraph " LOADGRAPH_VERSION "\""), std::string::npos);
  std::vector<std::string> sections;
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(".SH ")) sections.push_back(line.substr(4));
  }
  for (const char* needed :
       {"NAME", "SYNOPSIS", "DESCRIPTION", "THE PLAN", "THE YEAR", "THE BALANCE", "TABLES",
        "OPTIONS", "WORKED EXAMPLE", "EXIT STATUS", "DIAGNOSTICS", "EXAMPLES"}) {
    EXPECT_NE(std::find(sections.begin(), sections.end(), needed), sections.end()) << needed;
  }
  ASSERT_FALSE(sections.empty());
  EXPECT_EQ(sections.back(), "SEE ALSO");
  const std::vector<std::string> options = LongOptions(plan_cli::HelpText());
  for (const std::string& option : options) {
    EXPECT_NE(page.find(InPage(option)), std::string::npos) << option;
  }
  EXPECT_GE(options.size(), 8u);
}

TEST(PlanManualPage, ShowsTheExamplePlan) {
  const std::string page = ReadFile(PagePath());
  EXPECT_NE(page.find(".EX\n" + InPage(plan_cli::kExamplePlan) + ".EE\n"), std::string::npos);
}

// The worked example's figures are those the program writes for it.
TEST(PlanManualPage, QuotesTheWorkedExampleAsTheProgramComputesIt) {
  const std::string page = ReadFile(PagePath());
  const std::size_t start = page.find(".SH WORKED EXAMPLE");
  ASSERT_NE(start, std::string::npos);
  const std::size_t plan = page.find(".EX\n", start) + 4;
  const std::string text = page.substr(plan, page.find(".EE\n", plan) - plan);
  ScratchDir scratch;
  WriteFile(scratch.File("plan.toml"), text);
  const std::string months = RunPlan(scratch.path(), {"plan.toml", "--table", "months"}).out;
  const std::string curve = RunPlan(scratch.path(), {"plan.toml", "--table", "ldc"}).out;
  const std::string energy = RunPlan(scratch.path(), {"plan.toml", "--table", "energy"}).out;
  std::string quoted = page.substr(start);
  std::replace(quoted.begin(), quoted.end(), '\n', ' ');
  const std::string figures[] = {
      Fields(months, 1)[8] + " in January",
      Fields(months, 2)[8] + " in February",
      Fields(months, 6)[8] + " in June",
      Fields(curve, 1)[2] + " MW at hour 1,",
      Fields(curve, 1000)[2] + " MW at hour 1000",
      Fields(curve, 4380)[2] + " MW at hour 4380",
      Fields(curve, 8760)[2] + " MW at hour 8760",
      // The year's load: the row after the twelve months' rows of two each.
      "annual energy of " + Fields(energy, 1 + 12 * 2)[4] + " thousand MWh",
  };
  for (const std::string& figure : figures) {
    EXPECT_NE(quoted.find(figure), std::string::npos) << figure;
  }
}

}  // namespace
}  // namespace loadgraph::plot::testing
