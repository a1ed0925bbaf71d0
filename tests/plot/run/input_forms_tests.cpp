// Reports as people have them: a UTF-8 copy saved with a byte-order mark or
// spoilt by one byte, a FIFO, a pipe passed as /dev/fd/N or by process
// substitution, standard input; and the number of reports a page takes.
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/plot/plot_run.h"

namespace loadgraph::plot::testing {
namespace {

namespace fs = std::filesystem;

// A scratch folder with the golden report as r.txt, its UTF-8 copy made by
// iconv as u.txt, and the day table of the report as loadgraph-plot writes
// it.
struct Reports {
  ScratchDir scratch;
  fs::path dir = scratch.path();
  std::string day;

  Reports() {
    WriteFile(dir / "r.txt", Ordinary());
    const CommandResult copy = RunShell(dir, "iconv -f CP866 -t UTF-8 r.txt > u.txt");
    EXPECT_EQ(copy.exitStatus, 0) << copy.err;
    const CommandResult table = RunPlot(dir, {"r.txt", "--table", "day"});
    EXPECT_EQ(table.exitStatus, 0) << table.err;
    day = table.out;
  }

  // The UTF-8 copy with its byte `at` of line `line` (from 1) replaced.
  std::string Utf8WithByte(std::size_t line, std::size_t at, const std::string& byte) const {
    std::vector<std::string> lines = Lines(ReadFile(dir / "u.txt"));
    lines[line - 1].replace(at, 1, byte);
    return Joined(lines);
  }
};

TEST(PlotInputs, AUtf8CopyWithAByteOrderMarkIsRead) {
  Reports reports;
  const std::string copy = ReadFile(reports.dir / "u.txt");
  WriteFile(reports.dir / "bom.txt", "\xEF\xBB\xBF" + copy);
  const CommandResult lf = RunShell(reports.dir, "sed 's/\\r$//' bom.txt > bom-lf.txt");
  ASSERT_EQ(lf.exitStatus, 0);
  for (const char* name : {"bom.txt", "bom-lf.txt"}) {
    const CommandResult run = RunPlot(reports.dir, {name, "--table", "day"});
    EXPECT_EQ(run.exitStatus, 0) << name;
    EXPECT_EQ(run.err, "") << name;
    EXPECT_EQ(run.out, reports.day) << name;
  }
}

// One byte spoilt in a UTF-8 copy is named at its own line and column,
// not taken for a report in code page 866 that fails far from it.
TEST(PlotInputs, AStrayByteOfAUtf8CopyIsNamedAtItsLineAndColumn) {
  Reports reports;
  const struct {
    std::size_t line, at;
    const char* byte;
    const char* place;
  } cases[] = {
      {33, 15, "\xFF",
       "33:12: expected UTF-8 text as in the rest of the report, found the byte 0xFF"},
      // The first byte of the line's first "│" (E2 94 82) cut off: a stray
      // continuation byte in column 3.
      {40, 2, "", "40:3: expected UTF-8 text as in the rest of the report, found the byte 0x94"},
      // The second byte of "Г" (D0 93) made a lead byte.
      {4, 9, "\xD0", "4:9: expected UTF-8 text as in the rest of the report, found the byte 0xD0"},
  };
  for (const auto& c : cases) {
    WriteFile(reports.dir / "bad.txt", reports.Utf8WithByte(c.line, c.at, c.byte));
    const CommandResult run = RunPlot(reports.dir, {"bad.txt", "-o", "out.pdf"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, std::string("loadgraph-plot: bad.txt:") + c.place + "\n");
  }
  EXPECT_FALSE(fs::exists(reports.dir / "out.pdf"));
}

// A FIFO is read to the end of what its writer writes, also when the
// writer comes late and writes in pieces.
TEST(PlotInputs, AFifoIsReadToItsEnd) {
  Reports reports;
  const CommandResult run = RunShell(
      reports.dir,
      "mkfifo f.txt && { { sleep 0.2; head -c 1000 r.txt; sleep 0.2; tail -c +1001 r.txt; } "
      "> f.txt & } && \"$PLOT\" f.txt --table day");
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(run.out, reports.day);
}

// A pipe named as /dev/fd/N, as process substitution passes it.
TEST(PlotInputs, APipeNamedByItsDescriptorIsRead) {
  Reports reports;
  const CommandResult fd =
      RunShell(reports.dir, "cat r.txt | \"$PLOT\" /dev/fd/3 --table day 3<&0 </dev/null");
  EXPECT_EQ(fd.exitStatus, 0) << fd.err;
  EXPECT_EQ(fd.out, reports.day);
  if (access("/bin/bash", X_OK) != 0) GTEST_SKIP() << "bash is missing for <(...)";
  const CommandResult substituted = RunShell(
      reports.dir, "bash -c '\"$PLOT\" <(cat r.txt) <(cat u.txt) -o x.pdf' && head -c 5 x.pdf");
  EXPECT_EQ(substituted.exitStatus, 0) << substituted.err;
  EXPECT_EQ(substituted.out, "%PDF-");
}

TEST(PlotInputs, StandardInputNamedTwiceIsRefused) {
  Reports reports;
  const CommandResult run = RunPlot(reports.dir, {"-", "-", "--table", "day"}, Ordinary());
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.err,
            "loadgraph-plot: standard input (-) is named twice: it can be read only once\n");
  EXPECT_EQ(run.out, "");
}

TEST(PlotInputs, AnEmptyNameIsRefusedAsSuch) {
  Reports reports;
  const CommandResult run = RunPlot(reports.dir, {"r.txt", "", "-o", "out.csv"});
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.err, "loadgraph-plot: \"\": an empty name names no report\n");
  EXPECT_FALSE(fs::exists(reports.dir / "out.csv"));
}

TEST(PlotInputs, TheFormatIsNamedInEitherCase) {
  Reports reports;
  const CommandResult run =
      RunShell(reports.dir, "\"$PLOT\" r.txt --format PDF -o out.bin && head -c 5 out.bin");
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(run.out, "%PDF-");
}

// A page takes at most 50 reports, and the message says so; a table and
// the summary take any number.
TEST(PlotInputs, APageTakesAtMostFiftyReports) {
  Reports reports;
  std::vector<std::string> args(50, "r.txt");
  args.insert(args.end(), {"-o", "page.pdf"});
  const CommandResult fifty = RunPlot(reports.dir, args);
  EXPECT_EQ(fifty.exitStatus, 0) << fifty.err;
  EXPECT_TRUE(ReadFile(reports.dir / "page.pdf").starts_with("%PDF-"));
  fs::remove(reports.dir / "page.pdf");
  args.push_back("r.txt");
  const CommandResult over = RunPlot(reports.dir, args);
  EXPECT_EQ(over.exitStatus, 2);
  EXPECT_EQ(over.err,
            "loadgraph-plot: a page shows at most 50 reports, found 51 (a CSV table, a workbook "
            "or the summary takes any number)\n");
  EXPECT_FALSE(fs::exists(reports.dir / "page.pdf"));
  std::vector<std::string> many(300, "r.txt");
  many.insert(many.end(), {"--table", "day"});
  const CommandResult table = RunPlot(reports.dir, many);
  EXPECT_EQ(table.exitStatus, 0) << table.err;
  ASSERT_FALSE(Lines(table.out).empty());
  const std::string heading = Lines(table.out)[0];
  EXPECT_EQ(std::count(heading.begin(), heading.end(), ','), 600);
  many.resize(300);
  many.push_back("--summary");
  const CommandResult summary = RunPlot(reports.dir, many);
  EXPECT_EQ(summary.exitStatus, 0) << summary.err;
}

}  // namespace
}  // namespace loadgraph::plot::testing
