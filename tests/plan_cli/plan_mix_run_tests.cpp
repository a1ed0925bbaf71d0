// loadgraph-plan's thermal mix run as a program: the example plan screened
// and its units' adequacy worked out, with the invariants of both; the
// summary's lines; the warnings of the balance's capacity and of a target
// not met; the pages of the PDF; a page a plan has no data for refused; and
// the mix's sheets of the workbook read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "plan_cli/example_plan.h"
#include "support/child_process.h"
#include "support/plot/plot_run.h"
#include "support/plot/required_tool.h"

namespace loadgraph::plot::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows TableOf(const ScratchDir& scratch, const char* table) {
  const CommandResult run = RunPlan(scratch.path(), {"plan.toml", "--table", table});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return Records(run.out);
}

ScratchDir& Example() {
  static ScratchDir scratch;
  static const bool written = [] {
    WriteFile(scratch.File("plan.toml"), std::string(plan_cli::kExamplePlan));
    return true;
  }();
  (void)written;
  return scratch;
}

// Each study's options make up its thermal curve: their capacities sum to
// the curve's peak (the ldc table's first thermal MW), their energies to
// the thermal energy of the year (the energy table's), as the total row
// says.
TEST(PlanMixRun, TheScreeningMakesUpTheThermalCurve) {
  const Rows screening = TableOf(Example(), "screening");
  const Rows ldc = TableOf(Example(), "ldc");
  const Rows energy = TableOf(Example(), "energy");
  ASSERT_EQ(screening.size(), 1u + 2 * 5);
  std::map<std::string, double> peak, thermal, capacity, energies;
  for (std::size_t r = 1; r < ldc.size(); ++r) {
    if (ldc[r][1] == "1") peak[ldc[r][0]] = std::stod(ldc[r][3]);
  }
  for (const auto& row : energy) {
    if (row[1] == "year" && row[2] == "thermal") thermal[row[0]] = std::stod(row[4]);
  }
  for (std::size_t r = 1; r < screening.size(); ++r) {
    const auto& row = screening[r];
    ASSERT_EQ(row.size(), 10u);
    if (row[1] == "total") {
      EXPECT_NEAR(std::stod(row[6]), peak.at(row[0]), 1e-6) << row[0];
      EXPECT_NEAR(std::stod(row[7]), thermal.at(row[0]), 1e-6) << row[0];
      continue;
    }
    capacity[row[0]] += std::stod(row[6]);
    energies[row[0]] += std::stod(row[7]);
  }
  ASSERT_EQ(capacity.size(), 2u);
  for (const auto& [study, mw] : capacity) {
    EXPECT_NEAR(mw, peak.at(study), 1e-5) << study;
    EXPECT_NEAR(energies.at(study), thermal.at(study), 1e-6) << study;
  }
  // The example's technologies, base to peak: nuclear from 3546 h, coal
  // from 1819 h, the gas turbine from 17 h (its crossovers at 49630.76 / 14,
  // 60000 / 33 and 50000 / 2945 hours).
  EXPECT_EQ(screening[1][1] + "," + screening[1][4] + "," + screening[1][5], "nuclear,3546,8760");
  EXPECT_EQ(screening[2][1] + "," + screening[2][4] + "," + screening[2][5], "coal,1819,3545");
  EXPECT_EQ(screening[3][1] + "," + screening[3][4] + "," + screening[3][5], "gas turbine,17,1818");
  EXPECT_EQ(screening[4][1] + "," + screening[4][4] + "," + screening[4][5], "unserved,1,16");
}

// Each study's months sum to its year; the second study needs units for
// the target of 1 h, and meets it with them; the outage table's
// probabilities sum to 1, on the 100 MW steps its units of 300 and 800 MW
// make.
TEST(PlanMixRun, TheAdequacyHoldsByMonthAndForTheYear) {
  const Rows adequacy = TableOf(Example(), "adequacy");
  ASSERT_EQ(adequacy.size(), 1u + 2 * 26);
  for (std::size_t block = 0; block < 4; ++block) {
    const std::size_t first = 1 + 13 * block;
    for (std::size_t column = 3; column <= 5; ++column) {
      double sum = 0;
      for (std::size_t m = 0; m < 12; ++m) sum += std::stod(adequacy[first + m][column]);
      const double year = std::stod(adequacy[first + 12][column]);
      EXPECT_NEAR(sum, year, 1e-6 + 1e-9 * year) << first << " " << column;
    }
    EXPECT_EQ(adequacy[first + 12][2], "year");
  }
  EXPECT_EQ(adequacy[14][1], "0");  // the first study meets the target as it is
  const std::string added = adequacy[40][1];
  EXPECT_GT(std::stoi(added), 0);
  EXPECT_GT(std::stod(adequacy[39][3]), 1);
  EXPECT_LE(std::stod(adequacy[52][3]), 1);
  const Rows outage = TableOf(Example(), "outage table");
  std::map<std::string, double> total;
  std::map<std::string, std::string> last;
  for (std::size_t r = 1; r < outage.size(); ++r) {
    EXPECT_EQ(std::stoi(outage[r][1]) % 100, 0) << outage[r][1];
    total[outage[r][0]] += std::stod(outage[r][2]);
    last[outage[r][0]] = outage[r][3];
  }
  for (const auto& [study, sum] : total) {
    EXPECT_NEAR(sum, 1, 1e-9) << study;
    EXPECT_EQ(last[study], "1") << study;
  }
  const std::string summary = RunPlan(Example().path(), {"plan.toml", "--summary"}).out;
  EXPECT_NE(summary.find("\nunits added for the target "), std::string::npos) << summary;
  EXPECT_NE(summary.find("\ntotal cost                              thousand roubles"),
            std::string::npos)
      << summary;
  for (const char* line : {"\nnuclear capacity ", "\ngas turbine energy ", "\nLOLE  ", "\nEENS  ",
                           "\nloss-of-load days  ", "\nLOLE with the units added "}) {
    EXPECT_NE(summary.find(line), std::string::npos) << line;
  }
}

constexpr const char* kCentre =
    "year = 2027\n[[study]]\nregion = \"centre\"\nmaximum = 60000\nhours = 6000\n";

// A target that no number of units meets (units out nine times in ten,
// and no LOLE of 0 while a load is left) is warned of; the run writes the
// table without rows for it and exits with 0. Installed thermal capacity
// beside units of another capacity is warned of as well.
TEST(PlanMixRun, WarnsOfATargetNotMetAndOfTwoCapacities) {
  ScratchDir scratch;
  WriteFile(scratch.File("plan.toml"),
            std::string(kCentre) + "label = \"C\"\n[thermal]\ninstalled = 64000\n" +
                "[[unit]]\nname = \"weak\"\ncapacity = 100\noutage = 0.9\n" +
                "[adequacy]\ntarget = 0\ncandidate = \"weak\"\n");
  const CommandResult run = RunPlan(scratch.path(), {"plan.toml", "--table", "adequacy"});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(run.err,
            "loadgraph-plan: warning: [thermal] installed is 64000 MW and the [[unit]] tables' "
            "capacities sum to 100 MW; the balance takes the first, the adequacy the units\n"
            "loadgraph-plan: C: warning: even 1000 units of \"weak\" added do not bring the LOLE "
            "to 0 h a year; the adequacy table has no rows for the target\n");
  EXPECT_EQ(Records(run.out).size(), 14u);
  EXPECT_EQ(Records(run.out)[13][2], "year");
}

// The PDF has the mix's pages after each study's year and balance; a PNG
// of a page the plan has no data for is refused, writing nothing.
TEST(PlanMixRun, DrawsTheMixsPagesAndRefusesAPageWithoutItsData) {
  REQUIRE_TOOL("pdfinfo");
  ASSERT_EQ(RunPlan(Example().path(), {"plan.toml", "-o", "plan.pdf"}).exitStatus, 0);
  const CommandResult info =
      loadgraph::testing::RunCommand({"pdfinfo", Example().File("plan.pdf")});
  EXPECT_NE(info.out.find("Pages:           8\n"), std::string::npos) << info.out;
  ScratchDir scratch;
  WriteFile(scratch.File("plain.toml"), kCentre);
  for (const char* page : {"screening", "adequacy"}) {
    const CommandResult run =
        RunPlan(scratch.path(), {"plain.toml", "--page", page, "-o", "page.png"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, std::string("loadgraph-plan: --page ") + page + ": the plan has no " +
                           (page[0] == 's' ? "[[technology]] tables; expected two or more"
                                           : "[[unit]] tables; expected one or more") +
                           ", or another page\n");
    EXPECT_FALSE(std::filesystem::exists(scratch.File("page.png")));
  }
}

// The mix's sheets read back with openpyxl hold the CSV tables' cells.
TEST(PlanMixRun, TheWorkbooksMixSheetsAreTheirCsv) {
  const char* python = "/usr/bin/python3";
  if (loadgraph::testing::RunCommand({python, "-c", "import openpyxl"}).exitStatus != 0) {
    if (const char* ci = std::getenv("CI"); ci != nullptr && std::string(ci) == "true") {
      FAIL() << "openpyxl for /usr/bin/python3 is needed (CI=true)";
    }
    GTEST_SKIP() << "openpyxl for /usr/bin/python3 is not installed (Debian: python3-openpyxl)";
  }
  ASSERT_EQ(RunPlan(Example().path(), {"plan.toml", "-o", "plan.xlsx"}).exitStatus, 0);
  const char* script =
      "import sys, openpyxl\n"
      "book = openpyxl.load_workbook(sys.argv[1])\n"
      "sheet = book[sys.argv[2]]\n"
      "for row in sheet.iter_rows(values_only=True):\n"
      "    print(','.join('' if v is None else repr(v) if isinstance(v, float) else str(v)\n"
      "                   for v in row))\n";
  for (const char* table : {"screening", "adequacy", "outage table"}) {
    SCOPED_TRACE(table);
    const CommandResult read =
        loadgraph::testing::RunCommand({python, "-c", script, Example().File("plan.xlsx"), table});
    ASSERT_EQ(read.exitStatus, 0) << read.err;
    const Rows sheet = Records(read.out);
    const Rows csv = TableOf(Example(), table);
    ASSERT_EQ(sheet.size(), csv.size());
    for (std::size_t r = 0; r < csv.size(); ++r) {
      ASSERT_EQ(sheet[r].size(), csv[r].size()) << r;
      for (std::size_t c = 0; c < csv[r].size(); ++c) {
        if (r == 0 || c == 0 || csv[r][c].empty() || std::isalpha(csv[r][c][0])) {
          EXPECT_EQ(sheet[r][c], csv[r][c]) << r << "," << c;
        } else {
          EXPECT_EQ(std::stod(sheet[r][c]), std::stod(csv[r][c])) << r << "," << c;
        }
      }
    }
  }
}

}  // namespace
}  // namespace loadgraph::plot::testing
