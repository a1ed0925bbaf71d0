// Every number of the placement's options either gives figures that are
// finite and printable in every output, or is refused at the option: the
// values at and past the ends of each range, on the far south report, a
// report of zeros and one whose hours hold the largest load a field can.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plot/plot_run.h"
#include "plot/required_tool.h"
#include "support/child_process.h"

namespace loadgraph::plot::testing {
namespace {

constexpr std::size_t kFirstHourLine = 33;  // the report's line of hour 1

// The far south report with every hour of both days at 99999999 MW, the
// most a report's field of a load holds.
std::string LargestLoads() {
  return WithFields([](std::size_t line, std::size_t field, const std::string& held) {
    return line >= kFirstHourLine && field <= 2 ? std::string("99999999.") : held;
  });
}

const std::vector<std::string> kReports = {"far.txt", "zero.txt", "largest.txt"};

void WriteReports(const ScratchDir& scratch) {
  WriteFile(scratch.path() / "far.txt", FarSouth());
  WriteFile(scratch.path() / "zero.txt", GoldenReport("zero"));
  WriteFile(scratch.path() / "largest.txt", LargestLoads());
}

// Options of the placement and what becomes of them: refused with this
// reason after the value, or (no reason) written.
struct OptionCase {
  std::vector<std::string> options;
  const char* reason;
};

const OptionCase kOptionCases[] = {
    // What once gave infinities or a 309-digit reserve.
    {{"--plant", "h:1000:10", "--thermal-minimum", "1e-320"},
     "K must be at least 0.000001 and below 1"},
    {{"--shave", "1e308"}, "L must be from 0.000001 to 10000000 MW"},
    {{"--shave", "1:4.9e-324"}, "η must be from 0.000001 to 1"},
    {{"--plant", "h:1e308:10"}, "N must be 0 or from 0.000001 to 10000000 MW"},
    // Just past each end of each range.
    {{"--plant", "h:0.00000099:1"}, "N must be 0 or from 0.000001 to 10000000 MW"},
    {{"--plant", "h:10000000.01:1"}, "N must be 0 or from 0.000001 to 10000000 MW"},
    {{"--plant", "h:1:1000000.01"}, "A must be 0 or from 0.000001 to 1000000 thousand MWh"},
    {{"--plant", "h:1:1/4.9e-324"}, "ASUMMER must be 0 or from 0.000001 to 1000000 thousand MWh"},
    {{"--plant", "h:1:1e7/1"}, "AWINTER must be 0 or from 0.000001 to 1000000 thousand MWh"},
    {{"--pumped", "s:1e-7:1:0.5"}, "NG must be 0 or from 0.000001 to 10000000 MW"},
    {{"--pumped", "s:1:1e8:0.5"}, "NP must be 0 or from 0.000001 to 10000000 MW"},
    {{"--pumped", "s:1:1:0.00000099"}, "η must be from 0.000001 to 1"},
    {{"--pumped", "s:1:1:0.5:2e6"}, "AMAX must be 0 or from 0.000001 to 1000000 thousand MWh"},
    {{"--plant", "h:1000.001%:1"}, "N% must be 0 or from 0.000001 to 1000 %"},
    {{"--pumped", "s:9.9e-7%:1:0.5"}, "NG% must be 0 or from 0.000001 to 1000 %"},
    {{"--pumped", "s:1:1e4%:0.5"}, "NP% must be 0 or from 0.000001 to 1000 %"},
    {{"--thermal-minimum", "9.9e-7"}, "K must be at least 0.000001 and below 1"},
    {{"--shave", "0.00000099"}, "L must be from 0.000001 to 10000000 MW"},
    {{"--shave", "1e7:1.0000001"}, "η must be from 0.000001 to 1"},
    // The ends themselves, and 0 where it is taken.
    {{"--plant", "h:10000000:1000000", "--pumped", "s:10000000:10000000:0.000001:1000000",
      "--thermal-minimum", "0.000001", "--shave", "10000000:0.000001"},
     nullptr},
    {{"--plant", "h:0.000001:0.000001", "--pumped", "s:0.000001:0.000001:0.000001",
      "--thermal-minimum", "0.999999999999", "--shave", "0.000001:0.000001"},
     nullptr},
    {{"--plant", "h:0:0", "--plant", "i:0:1000000/0", "--pumped", "s:0:0:1:0", "--pumped",
      "t:10000000:0:1", "--thermal-minimum", "0.5", "--shave", "0.000001"},
     nullptr},
    // Capacities as shares of the studies' maxima, at the ends of their range.
    {{"--plant", "h:1000%:1000000", "--pumped", "s:0.000001%:1000%:0.000001:1000000",
      "--thermal-minimum", "0.000001"},
     nullptr},
    // Pumped storage that the valley holds, its efficiency the least.
    {{"--pumped", "s:10000000:10000000:0.000001", "--plant", "h:5000:1e6", "--shave", "1000:1"},
     nullptr},
};

std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

bool HasShave(const std::vector<std::string>& options) {
  for (const std::string& option : options) {
    if (option == "--shave") return true;
  }
  return false;
}

// The options that change the table: --shave alone for the shave table,
// the others for the rest.
std::vector<std::string> ForTable(const std::string& table,
                                  const std::vector<std::string>& options) {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i + 1 < options.size(); i += 2) {
    if ((options[i] == "--shave") == (table == "shave")) {
      kept.insert(kept.end(), {options[i], options[i + 1]});
    }
  }
  return kept;
}

// A field of a table as a number: plain digits with a point, at most 17 of
// them significant (the shortest text of any double), and finite.
void ExpectPrintableNumber(const std::string& field, const std::string& where) {
  std::size_t significant = 0;
  bool leading = true;
  for (std::size_t i = field.starts_with('-') ? 1 : 0; i < field.size(); ++i) {
    if (field[i] == '.') continue;
    if (field[i] != '0') leading = false;
    if (!leading) ++significant;
  }
  EXPECT_LE(significant, 17u) << where << ": " << field;
  EXPECT_TRUE(std::isfinite(std::stod(field))) << where << ": " << field;
}

bool IsNumber(const std::string& field) {
  return !field.empty() && field.find_first_not_of("-.0123456789") == std::string::npos &&
         field.find_first_of("0123456789") != std::string::npos;
}

// Every field of every record of the CSV is a printable number or a text
// that is neither "inf" nor "nan".
void ExpectPrintable(const std::string& csv, const std::string& where) {
  for (const std::string& line : Lines(csv)) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = line.find(',', start);
      const std::string field = line.substr(start, end - start);
      if (IsNumber(field)) {
        ExpectPrintableNumber(field, where);
      } else {
        EXPECT_EQ(field.find("inf"), std::string::npos) << where << ": " << line;
        EXPECT_EQ(field.find("nan"), std::string::npos) << where << ": " << line;
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
}

TEST(FiniteFigures, EachOptionValueIsRefusedOrGivesPrintableFigures) {
  ScratchDir scratch;
  WriteReports(scratch);
  for (const OptionCase& option : kOptionCases) {
    SCOPED_TRACE(::testing::PrintToString(option.options));
    if (option.reason != nullptr) {
      const CommandResult result =
          RunPlot(scratch.path(), Joined(Joined(kReports, {"-o", "k.xlsx"}), option.options));
      EXPECT_EQ(result.exitStatus, 2);
      EXPECT_TRUE(result.err.ends_with(std::string(": ") + option.reason + "\n")) << result.err;
      EXPECT_EQ(Names(scratch.path()),
                (std::vector<std::string>{"far.txt", "largest.txt", "zero.txt"}));
      continue;
    }
    std::vector<std::string> tables = {"plants", "zones", "schedule"};
    if (HasShave(option.options)) tables.push_back("shave");
    for (const std::string& table : tables) {
      const CommandResult result =
          RunPlot(scratch.path(),
                  Joined(Joined(kReports, {"--table", table}), ForTable(table, option.options)));
      ASSERT_EQ(result.exitStatus, 0) << table << ": " << result.err;
      ExpectPrintable(result.out, table);
    }
    const CommandResult summary =
        RunPlot(scratch.path(), Joined(Joined({"--summary"}, kReports), option.options));
    ASSERT_EQ(summary.exitStatus, 0) << summary.err;
    EXPECT_EQ(summary.out.find("inf"), std::string::npos) << summary.out;
    EXPECT_EQ(summary.out.find("nan"), std::string::npos) << summary.out;
  }
}

// openpyxl is Debian's python3-openpyxl, of Debian's own interpreter.
constexpr const char* kDebianPython = "/usr/bin/python3";

// Loads the workbook and prints how many numbers its cells hold; fails on a
// number that is not finite, and when the workbook cannot be loaded (as one
// with a cell of INF cannot).
constexpr const char* kReadBack =
    "import math, sys, openpyxl\n"
    "book = openpyxl.load_workbook(sys.argv[1])\n"
    "numbers = [cell.value for sheet in book for row in sheet.iter_rows() for cell in row\n"
    "           if isinstance(cell.value, (int, float))]\n"
    "bad = [value for value in numbers if not math.isfinite(value)]\n"
    "print(len(book.sheetnames), len(numbers), bad)\n"
    "sys.exit(1 if bad else 0)\n";

TEST(FiniteFigures, TheWorkbookOfEveryValueTakenLoads) {
  const CommandResult probe =
      loadgraph::testing::RunCommand({kDebianPython, "-c", "import openpyxl"});
  if (probe.exitStatus != 0) {
    if (test::InCi()) FAIL() << "/usr/bin/python3 with openpyxl is needed (CI=true)";
    GTEST_SKIP() << "/usr/bin/python3 with openpyxl is needed (Debian: python3-openpyxl)";
  }
  ScratchDir scratch;
  WriteReports(scratch);
  for (const OptionCase& option : kOptionCases) {
    if (option.reason != nullptr) continue;
    SCOPED_TRACE(::testing::PrintToString(option.options));
    const CommandResult written =
        RunPlot(scratch.path(), Joined(Joined(kReports, {"-o", "k.xlsx"}), option.options));
    ASSERT_EQ(written.exitStatus, 0) << written.err;
    const CommandResult read = loadgraph::testing::RunCommand(
        {kDebianPython, "-c", kReadBack, (scratch.path() / "k.xlsx").string()});
    EXPECT_EQ(read.exitStatus, 0) << read.out << read.err;
    // The four sheets of the reports, plants, zones, schedule and shave.
    const std::string sheets = HasShave(option.options) ? "8 " : "7 ";
    EXPECT_TRUE(read.out.starts_with(sheets)) << read.out;
  }
}

}  // namespace
}  // namespace loadgraph::plot::testing
