// The names of the studies, their labels and the warnings of loads beyond the
// model's limits, on the program itself: what standard error, the tables
// and the summary say, and the labels refused before anything is written.
#include <gtest/gtest.h>

#include "support/plot/plot_run.h"

namespace loadgraph::plot::testing {
namespace {

namespace fs = std::filesystem;

// Centre at 100000 MW and 8760 h, as loadgraph writes it, and loadgraph's
// warning of it without its program's name and its line end.
struct Beyond {
  std::string report;
  std::string warning;
};

Beyond BeyondTheRange(const ScratchDir& scratch) {
  const std::string file = scratch.File("beyond.txt");
  const CommandResult run = RunLoadgraph(file, "2\n100000\n8760\n");
  EXPECT_EQ(run.exitStatus, 0);
  const std::string prefix = "loadgraph: warning: ";
  EXPECT_TRUE(run.err.starts_with(prefix) && run.err.ends_with("\r\n")) << run.err;
  return {ReadFile(file), run.err.substr(prefix.size(), run.err.size() - prefix.size() - 2)};
}

TEST(PlotNaming, LoadsAboveTheMaximumAreWarnedOfAndNoted) {
  ScratchDir scratch;
  const Beyond beyond = BeyondTheRange(scratch);
  const std::string name = "Центр · 100000 МВт · 8760 ч";
  EXPECT_EQ(beyond.warning,
            "the summer day reaches 111856 MW at hour 4, above the annual maximum of 100000 MW; at "
            "8760 hours of use the built-in coefficients are extended beyond the range they were "
            "set for");
  const CommandResult table = RunPlot(scratch.path(), {"beyond.txt", "--table", "annual"});
  EXPECT_EQ(table.exitStatus, 0);
  EXPECT_EQ(table.err, "loadgraph-plot: " + name + ": warning: " + beyond.warning + "\n");
  EXPECT_TRUE(table.out.starts_with("month," + name + " maximum MW," + name + " average MW\r\n"))
      << table.out;
  const CommandResult summary = RunPlot(scratch.path(), {"--summary", "beyond.txt"});
  EXPECT_EQ(summary.err, table.err);
  EXPECT_TRUE(summary.out.ends_with(
      "\n\n" + name +
      ": the summer day reaches 111856 MW at hour 4, above the annual maximum of 100000 MW "
      "(coefficients extended beyond their range)\n"))
      << summary.out;
}

// A copy edited by hand: a negative winter hour. Its file names it, and it
// is warned of and noted beside its inputs not being recovered.
TEST(PlotNaming, NegativeLoadsOfAnEditedReportAreWarnedOfAndNoted) {
  ScratchDir scratch;
  std::string report = Ordinary();
  report.replace(report.find("   27950. "), 10, "      -5. ");
  WriteFile(scratch.path() / "edited.txt", report);
  const CommandResult run = RunPlot(scratch.path(), {"--summary", "edited.txt"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.err,
            "loadgraph-plot: edited.txt: warning: the winter day falls to -5 MW at hour 3, below "
            "zero: no load can be negative\n");
  EXPECT_TRUE(
      run.out.ends_with("\n\nedited.txt: inputs not recovered\n"
                        "edited.txt: the winter day falls to -5 MW at hour 3, below zero\n"))
      << run.out;
  for (const char* asked : {"annual maximum asked", "hours of use asked"}) {
    const std::size_t at = run.out.find(asked);
    ASSERT_NE(at, std::string::npos) << asked;
    const std::string line = run.out.substr(at, run.out.find('\n', at) - at);
    EXPECT_TRUE(line.ends_with(" —") && line.find_first_of("0123456789") == std::string::npos)
        << line;
  }
}

// Labels name the reports in their order; reports past the labels keep
// their names. A label's warning is headed by the label.
TEST(PlotNaming, LabelsNameTheReportsInTheirOrder) {
  ScratchDir scratch;
  const fs::path dir = scratch.path();
  WriteFile(dir / "a.txt", Ordinary());
  WriteFile(dir / "b.txt", Ordinary());
  BeyondTheRange(scratch);
  const CommandResult run = RunPlot(dir, {"--label", "Вариант «А»", "a.txt", "b.txt",
                                          "--label=beyond, 2", "beyond.txt", "--table", "day"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_TRUE(
      run.out.starts_with("hour,Вариант «А» winter MW,Вариант «А» summer MW,"
                          "\"beyond, 2 winter MW\",\"beyond, 2 summer MW\","
                          "Центр · 100000 МВт · 8760 ч winter MW,"
                          "Центр · 100000 МВт · 8760 ч summer MW\r\n"))
      << run.out;
  EXPECT_TRUE(run.err.starts_with("loadgraph-plot: Центр · 100000 МВт · 8760 ч: warning: "))
      << run.err;
  const CommandResult summary =
      RunPlot(dir, {"--summary", "a.txt", "b.txt", "--label", "x", "--label", "x"});
  EXPECT_EQ(summary.exitStatus, 0);
  const std::string heading = summary.out.substr(0, summary.out.find('\n'));
  EXPECT_TRUE(heading.ends_with("  x (a.txt)  x (b.txt)")) << heading;
}

// Labels that cannot name a study: a clear message, exit status 2, and
// nothing written, not even the output's temporary file.
TEST(PlotNaming, BadLabelsAreRefusedAndNothingIsWritten) {
  ScratchDir scratch;
  const fs::path dir = scratch.path();
  WriteFile(dir / "r.txt", Ordinary());
  const std::string perReport =
      ": each --label names the study of one report, in the order of "
      "the reports";
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--label", "A", "-o", "out.csv"}, "1 label given for no report" + perReport},
      {{"r.txt", "--label", "A", "--label", "B", "-o", "out.csv"},
       "2 labels given for 1 report" + perReport},
      {{"r.txt", "-o", "out.pdf", "--label"}, "option --label needs a value"},
      {{"r.txt", "--label", "", "-o", "out.csv"},
       "--label: expected the name of a study, found \"\""},
      {{"r.txt", "--label=", "-o", "out.svg"}, "--label: expected the name of a study, found \"\""},
      {{"r.txt", "--label", "   ", "--summary"},
       "--label: expected the name of a study, found \"   \""},
      {{"r.txt", "--label", "\u00A0\u3000", "-o", "out.csv"},
       "--label: expected the name of a study, found \"\u00A0\u3000\""},
      {{"r.txt", "--label=\u200B\uFEFF", "--summary"},
       "--label: expected the name of a study, found \"\u200B\uFEFF\""},
      {{"r.txt", "--label", "\x9E\xA3", "-o", "out.csv"},
       "--label: expected UTF-8 text, found \"\\236\\243\""},
      {{"r.txt", "--label", "a\tb", "-o", "out.png"},
       "--label: expected text without control characters or direction marks, found "
       "\"a\\tb\""},
      {{"r.txt", "--label=\x1B[2J", "--summary"},
       "--label: expected text without control characters or direction marks, found "
       "\"\\033[2J\""},
      {{"r.txt", "--label", "\u202Eabc", "-o", "out.csv"},
       "--label: expected text without control characters or direction marks, found "
       "\"\\342\\200\\256abc\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandResult run = RunPlot(dir, c.args);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, "loadgraph-plot: " + c.message + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Names(dir), std::vector<std::string>{"r.txt"});
  }
}

}  // namespace
}  // namespace loadgraph::plot::testing
