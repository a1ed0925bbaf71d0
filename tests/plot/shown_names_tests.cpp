// File names in messages are shown as loadgraph shows them, with control
// bytes, C1 controls, direction marks and stray bytes escaped; in the
// legend, the CSV tables and the summary a name that is no UTF-8 shows
// U+FFFD, with no warning of the text library.
#include <gtest/gtest.h>

#include "plot/plot_run.h"

namespace loadgraph::plot::testing {
namespace {

namespace fs = std::filesystem;

// The ordinary study with June's mean changed by 1 MW, as if edited by
// hand: no inputs reproduce it, so its file's name names it.
std::string Edited() {
  std::string report = Ordinary();
  report.replace(report.find("  34375."), 8, "  34376.");
  return report;
}

// loadgraph and loadgraph-plot show the same name of a file they cannot
// open alike.
TEST(PlotShownNames, AsLoadgraphShowsThem) {
  ScratchDir scratch;
  const std::string name = "no/such\tdir\x1B\x7F/r\r.txt";
  const CommandResult loadgraph = loadgraph::testing::RunCommand(
      {(loadgraph::testing::BuildDir() / "loadgraph").string(), name}, "4\n120000\n8760\n");
  const std::string shown = "no/such\\tdir\\033\\177/r\\r.txt";
  EXPECT_NE(loadgraph.err.find("OPEN(" + shown + ")"), std::string::npos) << loadgraph.err;
  const CommandResult plot = RunPlot(scratch.path(), {name, "--table", "day"});
  EXPECT_EQ(plot.exitStatus, 2);
  EXPECT_EQ(plot.err, "loadgraph-plot: " + shown + ": cannot open: No such file or directory\n");
}

// Every message that names a report: cannot open, a fault, a warning.
TEST(PlotShownNames, InEveryMessageOfAReport) {
  ScratchDir scratch;
  const fs::path dir = scratch.path();
  const std::string missing =
      "\x1B]0;x\x07\xE2\x80\xAE"
      "fdp.\xFF";
  const std::string cut = "cut\n\xC2\x9B.txt";
  const std::string wide = "wide\t\xE2\x81\xA6.txt";
  WriteFile(dir / cut, FirstLines(12));
  std::vector<std::string> lines = Lines(FarSouth());
  lines[44].replace(lines[44].find("  122875."), 9, "*********");
  WriteFile(dir / wide, Joined(lines));
  const CommandResult absent = RunPlot(dir, {missing, "-o", "out.csv"});
  EXPECT_EQ(absent.err,
            "loadgraph-plot: \\033]0;x\\007\\342\\200\\256fdp.\\377: cannot open: No such file or "
            "directory\n");
  const CommandResult fault = RunPlot(dir, {cut, "-o", "out.csv"});
  EXPECT_EQ(fault.err,
            "loadgraph-plot: cut\\n\\302\\233.txt:13: expected the row of month 5, found the end "
            "of the file\n");
  const CommandResult warned = RunPlot(dir, {wide, "-o", "out.csv"});
  EXPECT_EQ(warned.exitStatus, 0);
  EXPECT_EQ(warned.err,
            "loadgraph-plot: wide\\t\\342\\201\\246.txt:45:10: warning: the winter load of row 13 "
            "is a field of asterisks (a value too wide for its field), read as a missing point\n"
            "loadgraph-plot: wide\\t\\342\\201\\246.txt: warning: the winter day reaches 126427 "
            "MW at hour 4, above the annual maximum of 120000 MW\n");
}

// The output's name in the messages of its writing: a folder that does not
// exist, and an output that is one of the reports.
TEST(PlotShownNames, InTheMessagesOfTheOutput) {
  ScratchDir scratch;
  const fs::path dir = scratch.path();
  WriteFile(dir / "r\x1B.txt", Ordinary());
  const CommandResult absent = RunPlot(dir, {"r\x1B.txt", "-o", "no\x1B/out.csv"});
  EXPECT_EQ(absent.exitStatus, 2);
  EXPECT_EQ(absent.err,
            "loadgraph-plot: no\\033/out.csv: cannot create a temporary file in no\\033: No such "
            "file or directory\n");
  const CommandResult over = RunPlot(dir, {"r\x1B.txt", "--format", "csv", "-o", "r\x1B.txt"});
  EXPECT_EQ(over.exitStatus, 2);
  EXPECT_EQ(over.err,
            "loadgraph-plot: r\\033.txt: cannot write over the report r\\033.txt (the same "
            "file)\n");
  EXPECT_EQ(ReadFile(dir / "r\x1B.txt"), Ordinary());
}

// A name in code page 866 (no UTF-8): U+FFFD for each of its stray bytes
// in the legend, the CSV heading and the summary, where it tells apart two
// studies of the same inputs; the picture is drawn without a warning.
TEST(PlotShownNames, ANameThatIsNoUtf8ShowsReplacementCharacters) {
  ScratchDir scratch;
  const fs::path dir = scratch.path();
  const std::string name = "\x9E\xA3.txt";  // "юг" in code page 866
  WriteFile(dir / name, Ordinary());
  WriteFile(dir / "r.txt", Ordinary());
  for (const char* picture : {"page.png", "page.svg", "page.pdf"}) {
    const CommandResult run = RunPlot(dir, {name, "r.txt", "-o", picture});
    EXPECT_EQ(run.exitStatus, 0) << picture;
    EXPECT_EQ(run.err, "") << picture;
  }
  const CommandResult table = RunPlot(dir, {name, "r.txt", "--table", "annual"});
  const std::string inputs = "Центр · 50000 МВт · 6000 ч";
  EXPECT_EQ(Lines(table.out).at(0), "month," + inputs + " (\uFFFD\uFFFD.txt) maximum MW," + inputs +
                                        " (\uFFFD\uFFFD.txt) average MW," + inputs +
                                        " (r.txt) maximum MW," + inputs + " (r.txt) average MW");
  const CommandResult summary = RunPlot(dir, {"--summary", name, "r.txt"});
  const std::string heading = summary.out.substr(0, summary.out.find('\n'));
  EXPECT_NE(heading.find("  " + inputs + " (\uFFFD\uFFFD.txt)  "), std::string::npos) << heading;
  EXPECT_TRUE(heading.ends_with("  " + inputs + " (r.txt)")) << heading;
}

// The summary heads its columns with the names on a terminal, and heads its
// notes with them: a control byte in a file's name that names a study is
// shown escaped, so it can neither move the cursor nor break the alignment.
TEST(PlotShownNames, TheSummaryEscapesControlsInNames) {
  ScratchDir scratch;
  const std::string name = "tab\t\x1B[2J.txt";
  WriteFile(scratch.path() / name, Edited());
  const CommandResult summary = RunPlot(scratch.path(), {"--summary", name});
  EXPECT_EQ(summary.exitStatus, 0);
  const std::string heading = summary.out.substr(0, summary.out.find('\n'));
  EXPECT_TRUE(heading.ends_with("  tab\\t\\033[2J.txt")) << heading;
  EXPECT_TRUE(summary.out.ends_with("\n\ntab\\t\\033[2J.txt: inputs not recovered\n"))
      << summary.out;
  EXPECT_EQ(summary.out.find('\x1B'), std::string::npos);
}

}  // namespace
}  // namespace loadgraph::plot::testing
