// loadgraph-plan run as a program: the example plan as it stands, the year
// of the centre at 60000 MW and 6000 hours of use with its figures, the same
// output from a study's inputs and from its report, and failures that write
// nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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

constexpr const char* kCentre =
    "year = 2027\n[[study]]\nregion = \"centre\"\nmaximum = 60000\nhours = 6000\n";

CommandResult Table(const ScratchDir& scratch, const std::string& plan, const char* table) {
  return RunPlan(scratch.path(), {plan, "--table", table});
}

TEST(PlanRun, TheExamplePlanRunsAsItStands) {
  ScratchDir scratch;
  const CommandResult example = RunPlan(scratch.path(), {"--example"});
  ASSERT_EQ(example.exitStatus, 0) << example.err;
  EXPECT_EQ(example.out, plan_cli::kExamplePlan);
  WriteFile(scratch.File("plan.toml"), example.out);
  const CommandResult summary = RunPlan(scratch.path(), {"plan.toml", "--summary"});
  EXPECT_EQ(summary.exitStatus, 0) << summary.err;
  EXPECT_EQ(summary.err, "");
  // The second study is named by its inputs, as the example's comment says.
  EXPECT_TRUE(summary.out.starts_with("figure")) << summary.out;
  EXPECT_NE(summary.out.find("Центр · 66000 МВт · 6200 ч"), std::string::npos) << summary.out;
  const std::pair<const char*, const char*> headers[] = {
      {"months",
       "study,month,days,working days,maximum MW,mean MW,energy thousand MWh,working day mean "
       "MW,non-working factor"},
      {"balance",
       "study,month,maximum MW,reserve MW,plants working MW,plants spare MW,thermal working "
       "MW,maintenance MW,thermal needed MW,thermal installed MW,surplus MW"},
      {"energy",
       "study,month,name,kind,energy thousand MWh,spill thousand MWh,pumped thousand MWh,losses "
       "thousand MWh"},
      {"year", "study,date,hour,day type,load MW,thermal MW"},
      {"ldc", "study,hour,load MW,thermal MW"},
  };
  for (const auto& [table, header] : headers) {
    SCOPED_TRACE(table);
    const CommandResult run = Table(scratch, "plan.toml", table);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with(std::string(header) + "\r\n")) << run.out.substr(0, 200);
  }
  const CommandResult workbook = RunPlan(scratch.path(), {"plan.toml", "-o", "plan.xlsx"});
  EXPECT_EQ(workbook.exitStatus, 0) << workbook.err;
  EXPECT_TRUE(ReadFile(scratch.File("plan.xlsx")).starts_with("PK\x03\x04"));
}

// The year of the centre at 60000 MW and 6000 hours in 2027 without
// holidays: the figures the manual quotes, from the program's tables.
TEST(PlanRun, TheCentreAtSixtyThousandGivesTheManualsFigures) {
  ScratchDir scratch;
  WriteFile(scratch.File("plan.toml"), kCentre);
  const auto months = Records(Table(scratch, "plan.toml", "months").out);
  const auto curve = Records(Table(scratch, "plan.toml", "ldc").out);
  const std::string summary = RunPlan(scratch.path(), {"plan.toml", "--summary"}).out;
  ASSERT_EQ(months.size(), 13u);
  ASSERT_EQ(curve.size(), 8761u);
  struct Case {
    const char* what;
    std::string found;
    const char* expected;
  };
  const Case cases[] = {
      {"f of January", months[1][8], "0.876223544"},
      {"f of February", months[2][8], "0.857756254"},
      {"f of June", months[6][8], "0.837635919"},
      {"the curve at hour 1", curve[1][2], "60000"},
      {"the curve at hour 1000", curve[1000][2], "53398.113114"},
      {"the curve at hour 4380", curve[4380][2], "44488.100593"},
      {"the curve at hour 8760", curve[8760][2], "25519.91004"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.what;
  EXPECT_NE(summary.find("annual energy                  thousand MWh                  379084.848"),
            std::string::npos)
      << summary;
  // Shown rounded in the text summary; every digit in the workbook's sheet.
  EXPECT_NE(summary.find("hours of use implied           h                                 6318.1"),
            std::string::npos)
      << summary;
}

// A year of 8760 hours and a leap year of 8784, every hour of every day
// once; the curve of the load and of thermal from the highest down; and
// each month's energies balanced: load + pumping = plants + thermal.
TEST(PlanRun, EveryHourOnceTheCurvesFallAndTheEnergiesBalance) {
  ScratchDir scratch;
  for (const int year : {2027, 2028}) {
    SCOPED_TRACE(year);
    const std::string plan =
        "year = " + std::to_string(year) + "\nholidays = [\"" + std::to_string(year) +
        "-01-07\"]\n"
        "[[study]]\nregion = \"north\"\nmaximum = 1000\nhours = 7000\n"
        "[[study]]\nregion = \"far south\"\nmaximum = 120000\nhours = 4000\n"
        "[[plant]]\nname = \"hydro\"\nshare = 0.2\nenergy = [9, 8, 7, 6, 5, 4, 3, 4, 5, 6, 7, 99]\n"
        "[[plant]]\nname = \"store\"\nkind = \"pumped\"\ngenerating = 100\npumping = 120\n"
        "efficiency = 0.7\n";
    WriteFile(scratch.File("plan.toml"), plan);
    const auto hours = Records(Table(scratch, "plan.toml", "year").out);
    const std::size_t perStudy = year == 2028 ? 8784 : 8760;
    ASSERT_EQ(hours.size(), 1 + 2 * perStudy);
    EXPECT_EQ(hours[1][1], std::to_string(year) + "-01-01");
    EXPECT_EQ(hours[24][2], "24");
    EXPECT_EQ(hours[perStudy][1], std::to_string(year) + "-12-31");
    EXPECT_EQ(hours[7 * 24][3], "non-working");  // the holiday, 7 January, hour 24
    const auto curve = Records(Table(scratch, "plan.toml", "ldc").out);
    ASSERT_EQ(curve.size(), 1 + 2 * perStudy);
    for (std::size_t row = 2; row < curve.size(); ++row) {
      if (curve[row][0] != curve[row - 1][0]) continue;
      for (const std::size_t column : {2u, 3u}) {
        ASSERT_LE(std::stod(curve[row][column]), std::stod(curve[row - 1][column])) << row;
      }
    }
    // Per study and month: load, each plant's energy and pumping, thermal.
    std::map<std::pair<std::string, std::string>, std::vector<double>> sums;
    for (const auto& record : Records(Table(scratch, "plan.toml", "energy").out)) {
      if (record[0] == "study") continue;
      std::vector<double>& sum = sums[{record[0], record[1]}];
      sum.resize(3);
      const double energy = std::stod(record[4]);
      if (record[3] == "load") {
        sum[0] += energy;
      } else {
        sum[1] += energy;
        if (record[3] == "pumped") sum[2] += std::stod(record[6]);
      }
    }
    ASSERT_EQ(sums.size(), 2u * 13);
    for (const auto& [key, sum] : sums) {
      EXPECT_NEAR(sum[0] + sum[2], sum[1], 1e-9 * sum[0] * 4) << key.first << " " << key.second;
    }
  }
}

// A plan naming a study's inputs and one naming the report that loadgraph
// writes for them give the same bytes in every table and the summary, and
// the same warnings.
TEST(PlanRun, TheSameOutputFromInputsAndFromTheReport) {
  ScratchDir scratch;
  const std::pair<const char*, const char*> studies[] = {
      {"region = \"centre\"\nmaximum = 60000\nhours = 6000\n", "2\n60000\n6000\n"},
      {"region = 4\nmaximum = 120000\nhours = 8760\n", "4\n120000\n8760\n"},
      {"region = \"north\"\nmaximum = 1234\nhours = 4321\n", "1\n1234\n4321\n"},
  };
  for (const auto& [inputs, answers] : studies) {
    SCOPED_TRACE(inputs);
    const CommandResult written = RunLoadgraph(scratch.File("study.txt"), answers);
    ASSERT_EQ(written.exitStatus, 0) << written.err;
    const std::string plants =
        "[[plant]]\nname = \"h\"\nshare = 0.1\nenergy = { winter = 5, summer = 3 }\n"
        "[thermal]\ninstalled = 100000\n";
    WriteFile(scratch.File("inputs.toml"),
              "year = 2027\nreserve = 0.1\n[[study]]\n" + std::string(inputs) + plants);
    WriteFile(scratch.File("report.toml"),
              "year = 2027\nreserve = 0.1\n[[study]]\nreport = \"study.txt\"\n" + plants);
    for (const char* table : {"months", "balance", "energy", "year", "ldc"}) {
      const CommandResult byInputs = Table(scratch, "inputs.toml", table);
      const CommandResult byReport = Table(scratch, "report.toml", table);
      EXPECT_EQ(byInputs.exitStatus, 0) << byInputs.err;
      EXPECT_EQ(byInputs.out, byReport.out) << table;
      EXPECT_EQ(byInputs.err, byReport.err) << table;
    }
    const CommandResult byInputs = RunPlan(scratch.path(), {"inputs.toml", "--summary"});
    const CommandResult byReport = RunPlan(scratch.path(), {"report.toml", "--summary"});
    EXPECT_EQ(byInputs.out, byReport.out);
  }
}

// Beyond the hours of use the coefficients were set for, the year is built
// as defined and warned of on standard error and in the summary's notes.
TEST(PlanRun, WarnsOfAYearBeyondTheConstructionsRange) {
  ScratchDir scratch;
  WriteFile(scratch.File("plan.toml"),
            "year = 2027\n[[study]]\nregion = \"north\"\nmaximum = 60000\nhours = 8760\n");
  const CommandResult run = RunPlan(scratch.path(), {"plan.toml", "--summary"});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  // June's factor as the months table has it, shown with two decimals.
  const auto months = Records(Table(scratch, "plan.toml", "months").out);
  ASSERT_EQ(months.size(), 13u);
  const double factor = std::stod(months[6][8]);
  ASSERT_GT(factor, 1.0);
  char shown[16];
  std::snprintf(shown, sizeof shown, "%.2f", factor);
  const std::string june = "in June the month's mean needs non-working days at " +
                           std::string(shown) +
                           " of a working day; at 8760 hours of use the built-in coefficients "
                           "are extended beyond the range they were set for";
  EXPECT_NE(run.err.find("loadgraph-plan: Север · 60000 МВт · 8760 ч: warning: " + june + "\n"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.out.find("\nСевер · 60000 МВт · 8760 ч: " + june + "\n"), std::string::npos)
      << run.out;
}

// Every refusal exits with status 2, names what is wrong and writes
// nothing: an existing output stays as it was, none is made.
TEST(PlanRun, FailuresWriteNothing) {
  ScratchDir scratch;
  WriteFile(scratch.File("good.toml"), kCentre);
  WriteFile(scratch.File("bad.toml"), std::string(kCentre) + "[thermal]\ninstaled = 1\n");
  WriteFile(scratch.File("missing.toml"), "year = 2027\n[[study]]\nreport = \"none.txt\"\n");
  WriteFile(scratch.File("old.csv"), "old");
  WriteFile(scratch.File("two.toml"), std::string(kCentre) + "label = \"a\"\n" +
                                          "[[study]]\nregion = 1\nmaximum = 1000\nhours = 4000\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"bad.toml", "-o", "old.csv"},
       "loadgraph-plan: bad.toml:7:1: thermal.instaled: unknown key; did you mean installed?\n"},
      {{"missing.toml", "-o", "new.csv"},
       "loadgraph-plan: missing.toml:3:10: study[1].report: none.txt: cannot open: No such "
       "file or directory\n"},
      {{"nothing.toml", "-o", "new.csv"},
       "loadgraph-plan: nothing.toml: cannot open: No such file or directory\n"},
      {{"good.toml", "-o", "new.pdf", "--page", "year"},
       "loadgraph-plan: --page names the one page of a PNG or an SVG (a PDF has every page)\n"},
      {{"two.toml", "-o", "new.png"},
       "loadgraph-plan: new.png: cannot draw: a PNG or an SVG shows one study's page; write a PDF "
       "for several studies\n"},
      {{"good.toml", "-o", "good.toml", "--format", "csv"},
       "loadgraph-plan: good.toml: cannot write over the plan good.toml (the same file)\n"},
      {{"good.toml", "--table", "days", "-o", "new.csv"},
       "loadgraph-plan: --table: expected months, balance, energy, year, ldc, screening, adequacy "
       "or outage table, found \"days\"\n"},
      {{"good.toml", "-o", "old.csv", "--summary"},
       "loadgraph-plan: --summary prints its table on standard output and takes no -o (a file of "
       "the figures: -o FILE.xlsx, whose sheet summary has them)\n"},
      {{"good.toml", "bad.toml"},
       "loadgraph-plan: one plan at a time: found 2, \"good.toml\" and \"bad.toml\"\n"},
      {{"good.toml", "-o", "/dev/full", "--format", "csv"},
       "loadgraph-plan: /dev/full: cannot write: No space left on device\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandResult run = RunPlan(scratch.path(), c.args);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile(scratch.File("old.csv")), "old");
    EXPECT_EQ(ReadFile(scratch.File("good.toml")), kCentre);
    EXPECT_EQ(
        Names(scratch.path()),
        (std::vector<std::string>{"bad.toml", "good.toml", "missing.toml", "old.csv", "two.toml"}));
  }
}

// Where the output goes and in which form: -o - and no -o on standard
// output, .tsv with tabs, ";" with decimal commas, the byte-order mark, and
// a plan on standard input (a pipe) or in a FIFO.
TEST(PlanRun, WritesEachFormOfCsvWhereItIsAsked) {
  ScratchDir scratch;
  WriteFile(scratch.File("plan.toml"), kCentre);
  const CommandResult plain = RunPlan(scratch.path(), {"plan.toml"});
  EXPECT_EQ(plain.exitStatus, 0) << plain.err;
  EXPECT_TRUE(plain.out.starts_with("study,month,maximum MW,reserve MW,")) << plain.out;
  EXPECT_EQ(RunPlan(scratch.path(), {"plan.toml", "-o", "-"}).out, plain.out);
  EXPECT_EQ(RunPlan(scratch.path(), {"-"}, kCentre).out, plain.out);
  const CommandResult fifo = RunShell(
      scratch.path(), "mkfifo plan.fifo && { cat plan.toml > plan.fifo & } && \"" + PlanProgram() +
                          "\" plan.fifo; status=$?; rm plan.fifo; exit $status");
  EXPECT_EQ(fifo.exitStatus, 0) << fifo.err;
  EXPECT_EQ(fifo.out, plain.out);
  ASSERT_EQ(RunPlan(scratch.path(), {"plan.toml", "-o", "out.tsv"}).exitStatus, 0);
  std::string tabbed = plain.out;
  for (char& c : tabbed) c = c == ',' ? '\t' : c;
  EXPECT_EQ(ReadFile(scratch.File("out.tsv")), tabbed);
  const CommandResult semicolons =
      RunPlan(scratch.path(), {"plan.toml", "--separator", ";", "--bom", "--table", "months"});
  EXPECT_TRUE(semicolons.out.starts_with("\xEF\xBB\xBFstudy;month;days;")) << semicolons.out;
  EXPECT_NE(semicolons.out.find(";0,876223544\r\n"), std::string::npos);
}

// The pages: a PDF with the year's and the balance's page of each study,
// titled by the studies' names; a PNG or an SVG of one study's page, the
// year's unless --page names the balance; never on a terminal.
TEST(PlanRun, DrawsThePagesOfEveryStudyInAPdfAndOnePageInAPngOrAnSvg) {
  ScratchDir scratch;
  WriteFile(scratch.File("plan.toml"), kCentre);
  WriteFile(scratch.File("two.toml"), std::string(kCentre) + "label = \"a\"\n" +
                                          "[[study]]\nregion = 1\nmaximum = 1000\nhours = 4000\n");
  const CommandResult pdf = RunPlan(scratch.path(), {"two.toml", "-o", "plan.pdf"});
  ASSERT_EQ(pdf.exitStatus, 0) << pdf.err;
  EXPECT_TRUE(ReadFile(scratch.File("plan.pdf")).starts_with("%PDF-"));
  ASSERT_EQ(RunPlan(scratch.path(), {"plan.toml", "-o", "year.png"}).exitStatus, 0);
  EXPECT_TRUE(ReadFile(scratch.File("year.png")).starts_with("\x89PNG\r\n\x1A\n"));
  const CommandResult year = RunPlan(scratch.path(), {"plan.toml", "--format", "svg"});
  const CommandResult balance =
      RunPlan(scratch.path(), {"plan.toml", "--format", "svg", "--page", "balance"});
  ASSERT_EQ(year.exitStatus, 0) << year.err;
  ASSERT_EQ(balance.exitStatus, 0) << balance.err;
  EXPECT_NE(year.out.find("<svg"), std::string::npos);
  EXPECT_NE(balance.out.find("<svg"), std::string::npos);
  EXPECT_NE(year.out, balance.out);
  EXPECT_EQ(RunPlan(scratch.path(), {"plan.toml", "--format", "svg", "--page", "year"}).out,
            year.out);
}

// A picture has no place on a terminal: refused with exit status 2 and
// nothing drawn on it; a file named with -o is written.
TEST(PlanRun, APictureToATerminalAsksForAFile) {
  ScratchDir scratch;
  WriteFile(scratch.File("plan.toml"), kCentre);
  for (const char* format : {"pdf", "png", "svg"}) {
    SCOPED_TRACE(format);
    loadgraph::testing::ChildProcess child;
    child.argv = {PlanProgram(), "plan.toml", "--format", format};
    child.directory = scratch.path().string();
    loadgraph::testing::TerminalProcess terminal(child, {});
    const CommandResult run = terminal.Finish();
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "loadgraph-plan: standard output is a terminal: name the picture's file with -o "
              "FILE\n");
  }
}

// The PDF of a plan of two studies has four pages, titled by the studies'
// names.
TEST(PlanRun, APdfHasTwoPagesForEachStudy) {
  REQUIRE_TOOL("pdfinfo");
  ScratchDir scratch;
  WriteFile(scratch.File("two.toml"), std::string(kCentre) + "label = \"a\"\n" +
                                          "[[study]]\nregion = 1\nmaximum = 1000\nhours = 4000\n");
  ASSERT_EQ(RunPlan(scratch.path(), {"two.toml", "-o", "plan.pdf"}).exitStatus, 0);
  const CommandResult info = loadgraph::testing::RunCommand({"pdfinfo", scratch.File("plan.pdf")});
  ASSERT_EQ(info.exitStatus, 0) << info.err;
  EXPECT_NE(info.out.find("Pages:           4\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("Title:           a; Север · 1000 МВт · 4000 ч"), std::string::npos)
      << info.out;
}

// The workbook read back with openpyxl: a sheet for each table and the
// summary, each table's header frozen, and the balance's cells the CSV's
// numbers, as numbers.
TEST(PlanRun, TheWorkbookHoldsEveryTableAsItsCsv) {
  const char* python = "/usr/bin/python3";
  if (loadgraph::testing::RunCommand({python, "-c", "import openpyxl"}).exitStatus != 0) {
    if (const char* ci = std::getenv("CI"); ci != nullptr && std::string(ci) == "true") {
      FAIL() << "openpyxl for /usr/bin/python3 is needed (CI=true)";
    }
    GTEST_SKIP() << "openpyxl for /usr/bin/python3 is not installed (Debian: python3-openpyxl)";
  }
  ScratchDir scratch;
  WriteFile(scratch.File("plan.toml"), std::string(plan_cli::kExamplePlan));
  ASSERT_EQ(RunPlan(scratch.path(), {"plan.toml", "-o", "plan.xlsx"}).exitStatus, 0);
  const char* script =
      "import sys, openpyxl\n"
      "book = openpyxl.load_workbook(sys.argv[1])\n"
      "print(','.join(book.sheetnames))\n"
      "sheet = book['balance']\n"
      "print(sheet.freeze_panes)\n"
      "for row in sheet.iter_rows(values_only=True):\n"
      "    print(','.join('' if v is None else repr(v) if isinstance(v, float) else str(v)\n"
      "                   for v in row))\n";
  const CommandResult read =
      loadgraph::testing::RunCommand({python, "-c", script, scratch.File("plan.xlsx")});
  ASSERT_EQ(read.exitStatus, 0) << read.err;
  std::istringstream lines(read.out);
  std::string names;
  std::string frozen;
  std::getline(lines, names);
  std::getline(lines, frozen);
  EXPECT_EQ(names, "months,balance,energy,year,ldc,screening,adequacy,outage table,summary");
  EXPECT_EQ(frozen, "C2");
  const auto csv = Records(RunPlan(scratch.path(), {"plan.toml"}).out);
  std::size_t row = 0;
  for (std::string line; std::getline(lines, line); ++row) {
    ASSERT_LT(row, csv.size());
    std::vector<std::string> cells;
    std::istringstream parts(line);
    for (std::string cell; std::getline(parts, cell, ',');) cells.push_back(cell);
    if (line.ends_with(',')) cells.emplace_back();
    ASSERT_EQ(cells.size(), csv[row].size()) << line;
    for (std::size_t column = 0; column < cells.size(); ++column) {
      if (row == 0 || column == 0 || cells[column].empty()) {
        EXPECT_EQ(cells[column], csv[row][column]) << line;
      } else {
        EXPECT_EQ(std::stod(cells[column]), std::stod(csv[row][column])) << line;
      }
    }
  }
  EXPECT_EQ(row, csv.size());
}

// On a terminal a table is shown, and a workbook refused before anything is
// read: its bytes are no text.
TEST(PlanRun, AWorkbookIsNotWrittenToATerminal) {
  ScratchDir scratch;
  WriteFile(scratch.File("plan.toml"), kCentre);
  for (const bool workbook : {false, true}) {
    SCOPED_TRACE(workbook);
    loadgraph::testing::ChildProcess child{{PlanProgram(), "plan.toml"}};
    if (workbook) child.argv.insert(child.argv.end(), {"--format", "xlsx"});
    child.directory = scratch.path().string();
    loadgraph::testing::TerminalProcess terminal(child, {});
    const CommandResult run = terminal.Finish();
    if (workbook) {
      EXPECT_EQ(run.exitStatus, 2);
      EXPECT_EQ(run.err,
                "loadgraph-plan: standard output is a terminal: name the workbook's file with -o "
                "FILE\n");
      EXPECT_EQ(run.out, "");
    } else {
      EXPECT_EQ(run.exitStatus, 0) << run.err;
      EXPECT_TRUE(run.out.starts_with("study,month,maximum MW,")) << run.out;
    }
  }
}

// The README shows the example plan and its summary as the program prints
// them, each line indented by four blanks.
TEST(PlanRun, TheReadmeShowsTheExamplePlanAndItsSummary) {
  const auto indented = [](const std::string& text) {
    std::string out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
      out += line.empty() ? "\n" : "    " + line + "\n";
    return out;
  };
  const std::string readme = ReadFile(loadgraph::testing::SourceDir() / "README.md");
  EXPECT_NE(readme.find(indented(std::string(plan_cli::kExamplePlan))), std::string::npos);
  ScratchDir scratch;
  WriteFile(scratch.File("plan.toml"), std::string(plan_cli::kExamplePlan));
  const CommandResult summary = RunPlan(scratch.path(), {"plan.toml", "--summary"});
  ASSERT_EQ(summary.exitStatus, 0) << summary.err;
  EXPECT_NE(readme.find(indented("$ loadgraph-plan plan.toml --summary\n" + summary.out)),
            std::string::npos)
      << summary.out;
}

}  // namespace
}  // namespace loadgraph::plot::testing
