// Where the output goes: a name of an open stream (/dev/stdout, /dev/fd/N,
// or any name of the file that standard output or error is) is written
// through that stream at its offset, never replaced; an output that is the
// file of a report is refused before anything is read or written.
#include <gtest/gtest.h>

#include "plot/run/output_fixture.h"

namespace loadgraph::plot::testing {
namespace {

namespace fs = std::filesystem;

// Removes what a case made beside r.txt: the folder must then hold r.txt
// alone, so that a temporary file left behind is seen.
void ExpectOnlyTheReportLeft(const fs::path& dir) {
  for (const char* made : {"log.txt", "hard.txt", "soft.txt", "b.txt", "pipe"}) {
    fs::remove(dir / made);
  }
  EXPECT_EQ(Names(dir), Names_{"r.txt"});
}

// The appended and the shared-offset cases: the file keeps what the shell
// wrote before and after.
TEST_F(OutputSafety, StreamsAreWrittenAtTheirOffset) {
  const struct {
    const char* script;
    const char* before;
    const char* after;
  } cases[] = {
      {"echo KEEP >log.txt; \"$PLOT\" r.txt --format csv -o /dev/stdout >>log.txt", "KEEP\n", ""},
      {"echo KEEP >log.txt; \"$PLOT\" r.txt --format csv -o /dev/fd/1 >>log.txt", "KEEP\n", ""},
      {"echo KEEP >log.txt; \"$PLOT\" r.txt --format csv -o /proc/self/fd/1 >>log.txt", "KEEP\n",
       ""},
      {"echo KEEP >log.txt; \"$PLOT\" r.txt --format csv -o /dev/stderr 2>>log.txt", "KEEP\n", ""},
      {"echo KEEP >log.txt; \"$PLOT\" r.txt --format csv -o /dev/fd/3 3>>log.txt", "KEEP\n", ""},
      {"echo KEEP >log.txt; \"$PLOT\" r.txt --table day -o - >>log.txt", "KEEP\n", ""},
      {"{ echo H; \"$PLOT\" r.txt --format csv -o /dev/stdout; echo F; } >log.txt", "H\n", "F\n"},
      {"{ echo H >&4; \"$PLOT\" r.txt --format csv -o /dev/fd/4; echo F >&4; } 4>log.txt", "H\n",
       "F\n"},
      // Other names of the file that a stream is: itself, links to it.
      {"echo KEEP >log.txt; \"$PLOT\" r.txt --format csv -o log.txt >>log.txt", "KEEP\n", ""},
      {"echo KEEP >log.txt; \"$PLOT\" r.txt --format csv -o ./log.txt 2>>log.txt", "KEEP\n", ""},
      {"echo KEEP >log.txt; ln log.txt hard.txt; \"$PLOT\" r.txt --format csv -o hard.txt "
       ">>log.txt",
       "KEEP\n", ""},
      {"echo KEEP >log.txt; ln -s log.txt soft.txt; { echo H; \"$PLOT\" r.txt --format csv -o "
       "soft.txt; echo F; } >>log.txt",
       "KEEP\nH\n", "F\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const CommandResult run = RunShell(dir, c.script);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(ReadFile(dir / "log.txt"), c.before + csv + c.after);
    ExpectOnlyTheReportLeft(dir);
  }
}

// A pipe, and the test's capture (a file without a name), by name and as
// "-", pictures too.
TEST_F(OutputSafety, StandardOutputByNameAndAsDash) {
  for (const char* script : {"\"$PLOT\" r.txt -o /dev/stdout --format csv | cat",
                             "cat r.txt | \"$PLOT\" - -o /dev/stdout --format csv | cat",
                             "exec \"$PLOT\" r.txt -o /dev/stdout --format csv",
                             "exec \"$PLOT\" - --table day -o - <r.txt"}) {
    const CommandResult run = RunShell(dir, script);
    EXPECT_EQ(run.exitStatus, 0) << script << ": " << run.err;
    EXPECT_EQ(run.out, csv) << script;
  }
  const CommandResult svg = RunPlot(dir, {"r.txt", "-o", "-"});
  EXPECT_EQ(svg.exitStatus, 0) << svg.err;
  EXPECT_TRUE(svg.out.starts_with("<?xml")) << svg.out.substr(0, 80);
  const CommandResult pdf = RunPlot(dir, {"r.txt", "-o-", "--format", "pdf"});
  EXPECT_EQ(pdf.exitStatus, 0) << pdf.err;
  EXPECT_TRUE(pdf.out.starts_with("%PDF-")) << pdf.out.substr(0, 80);
  ExpectOnlyTheReportLeft(dir);
}

// A descriptor that is not open for writing is refused before the reports
// are read; the file it is open on (here the report) is not replaced.
TEST_F(OutputSafety, DescriptorNotOpenForWritingIsRefused) {
  const std::string report = ReadFile(dir / "r.txt");
  const std::pair<const char*, const char*> cases[] = {
      {"exec \"$PLOT\" r.txt --format csv -o /dev/fd/7", "/dev/fd/7"},
      {"exec \"$PLOT\" r.txt --format csv -o /dev/fd/3 3<r.txt", "/dev/fd/3"},
      {"exec \"$PLOT\" r.txt --format csv -o /dev/stdout >&-", "/dev/stdout"},
  };
  for (const auto& [script, name] : cases) {
    SCOPED_TRACE(script);
    const CommandResult run = RunShell(dir, script);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err,
              "loadgraph-plot: " + std::string(name) + ": cannot write: Bad file descriptor\n");
    EXPECT_EQ(ReadFile(dir / "r.txt"), report);
    ExpectOnlyTheReportLeft(dir);
  }
}

// An output that is the file of a report, by its name, a hard or symbolic
// link, standard input or standard output, is refused; the report stays.
TEST_F(OutputSafety, OutputOverAReportIsRefused) {
  const std::string report = ReadFile(dir / "r.txt");
  const std::pair<const char*, const char*> cases[] = {
      {"exec \"$PLOT\" r.txt --format csv -o r.txt", "r.txt: cannot write over the report r.txt"},
      {"exec \"$PLOT\" r.txt --format pdf -o ./r.txt",
       "./r.txt: cannot write over the report r.txt"},
      {"ln r.txt hard.txt && cp r.txt b.txt && exec \"$PLOT\" b.txt r.txt --format csv -o hard.txt",
       "hard.txt: cannot write over the report r.txt"},
      {"ln -s r.txt soft.txt && exec \"$PLOT\" r.txt --format csv -o soft.txt",
       "soft.txt: cannot write over the report r.txt"},
      {"ln -s r.txt soft.txt && exec \"$PLOT\" soft.txt --format csv -o r.txt",
       "r.txt: cannot write over the report soft.txt"},
      {"exec \"$PLOT\" - --format csv -o r.txt <r.txt",
       "r.txt: cannot write over the report on standard input"},
      {"exec \"$PLOT\" r.txt --table day >>r.txt",
       "standard output: cannot write over the report r.txt"},
      {"exec \"$PLOT\" --summary r.txt >>r.txt",
       "standard output: cannot write over the report r.txt"},
      {"exec \"$PLOT\" r.txt --format csv -o /dev/stdout >>r.txt",
       "/dev/stdout: cannot write over the report r.txt"},
      {"exec \"$PLOT\" - --table day <r.txt >>r.txt",
       "standard output: cannot write over the report on standard input"},
      // Refused before the FIFO is opened, which would wait for a writer.
      {"mkfifo pipe && exec timeout 60 \"$PLOT\" pipe --format csv -o pipe",
       "pipe: cannot write over the report pipe"},
  };
  for (const auto& [script, message] : cases) {
    SCOPED_TRACE(script);
    const CommandResult run = RunShell(dir, script);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, "loadgraph-plot: " + std::string(message) + " (the same file)\n");
    EXPECT_EQ(ReadFile(dir / "r.txt"), report);
    ExpectOnlyTheReportLeft(dir);
  }
}

}  // namespace
}  // namespace loadgraph::plot::testing
