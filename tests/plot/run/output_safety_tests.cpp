// The output is written only when every report has been read, and so that a
// failure or a signal leaves an existing file as it was: regular files
// through a temporary file renamed into place, with their permissions and
// through their links; devices and FIFOs directly. Every failure is exit
// status 2 with a message naming the file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "plot/run/output_fixture.h"
#include "support/plot/required_tool.h"

namespace loadgraph::plot::testing {
namespace {

namespace fs = std::filesystem;

TEST_F(OutputSafety, NewFileTakesTheUmaskAndLeavesNoTemporaryFile) {
  const CommandResult run = RunShell(dir, "umask 027 && exec \"$PLOT\" r.txt -o day.csv");
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(ReadFile(dir / "day.csv"), csv);
  EXPECT_EQ(Mode(dir / "day.csv"), 0640);
  EXPECT_EQ(Names(dir), (Names_{"day.csv", "r.txt"}));
}

TEST_F(OutputSafety, ExistingFileKeepsItsPermissions) {
  WriteFile(dir / "day.csv", "old\n");
  ASSERT_EQ(chmod((dir / "day.csv").c_str(), 0604), 0);
  const CommandResult run = RunPlot(dir, {"r.txt", "-o", "day.csv"});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(ReadFile(dir / "day.csv"), csv);
  EXPECT_EQ(Mode(dir / "day.csv"), 0604);
  EXPECT_EQ(Names(dir), (Names_{"day.csv", "r.txt"}));
}

// The link stays a link; the file it points to, in another folder, is
// replaced there. A link to nothing is refused, as loadgraph refuses one,
// and nothing is made where it points.
TEST_F(OutputSafety, SymbolicLinksStayLinks) {
  fs::create_directories(dir / "here");
  fs::create_directories(dir / "there");
  WriteFile(dir / "there/real.csv", "old\n");
  fs::create_symlink("../there/real.csv", dir / "here/link.csv");
  fs::create_symlink("../there/new.csv", dir / "here/dangling.csv");
  fs::create_symlink("dangling.csv", dir / "here/chain.csv");
  const CommandResult run = RunPlot(dir, {"r.txt", "-o", "here/link.csv"});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  for (const char* link : {"here/dangling.csv", "here/chain.csv"}) {
    const CommandResult refused = RunPlot(dir, {"r.txt", "-o", link});
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_EQ(refused.err, "loadgraph-plot: " + std::string(link) +
                               ": cannot write: the name is a symbolic link to a file that does "
                               "not exist\n");
  }
  for (const char* link : {"here/link.csv", "here/dangling.csv", "here/chain.csv"}) {
    EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
  }
  EXPECT_EQ(ReadFile(dir / "there/real.csv"), csv);
  EXPECT_EQ(Names(dir / "here"), (Names_{"chain.csv", "dangling.csv", "link.csv"}));
  EXPECT_EQ(Names(dir / "there"), (Names_{"real.csv"}));
}

TEST_F(OutputSafety, FullDeviceIsWrittenAndNotReplaced) {
  const CommandResult named = RunPlot(dir, {"r.txt", "-o", "/dev/full", "--format", "csv"});
  EXPECT_EQ(named.exitStatus, 2);
  EXPECT_EQ(named.err, "loadgraph-plot: /dev/full: cannot write: No space left on device\n");
  struct stat device;
  ASSERT_EQ(stat("/dev/full", &device), 0);
  EXPECT_TRUE(S_ISCHR(device.st_mode));

  const CommandResult redirected = RunShell(dir, "exec \"$PLOT\" r.txt --table day >/dev/full");
  EXPECT_EQ(redirected.exitStatus, 2);
  EXPECT_EQ(redirected.err,
            "loadgraph-plot: standard output: cannot write: No space left on device\n");
}

TEST_F(OutputSafety, FifoIsWrittenDirectly) {
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = ReadFile(dir / "pipe"); });
  const CommandResult run = RunPlot(dir, {"r.txt", "-o", "pipe", "--format", "csv"});
  reader.join();
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(received, csv);
  EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
}

// A file past the size limit (ulimit -f) fails with a message instead of
// the signal that would end the run unannounced; the old file stays and no
// temporary file is left. The same for standard output, and for a name too
// long to have eight more bytes.
TEST_F(OutputSafety, SizeLimitIsAFailureWithAMessage) {
  std::string reports;
  for (int i = 0; i < 10; ++i) reports += " r.txt";
  const std::string longest(251, 'n');
  const struct {
    std::string output;  // redirection or -o of the run
    std::string file;
    std::string message;
  } cases[] = {
      {"-o big.csv", "big.csv", "big.csv: cannot write: File too large"},
      {"> big.csv", "big.csv", "standard output: cannot write: File too large"},
      {"-o " + longest + ".csv", longest + ".csv", longest + ".csv: cannot write: File too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    WriteFile(dir / c.file, "old\n");
    const CommandResult run =
        RunShell(dir, "ulimit -f 4 && exec \"$PLOT\"" + reports + " --table integral " + c.output);
    EXPECT_EQ(run.exitStatus, 2) << run.err;
    EXPECT_EQ(run.err, "loadgraph-plot: " + c.message + "\n");
    if (c.output.starts_with("-o")) {
      EXPECT_EQ(ReadFile(dir / c.file), "old\n");
    }
    EXPECT_EQ(Names(dir), (Names_{c.file, "r.txt"}));
    fs::remove(dir / c.file);
  }
}

// Names of up to 255 bytes, the longest a folder holds, are written: the
// temporary file has a short name of its own.
TEST_F(OutputSafety, LongestNamesAreWritten) {
  for (const std::size_t length : {248, 251, 255}) {
    const std::string name = std::string(length - 4, 'n') + ".csv";
    const CommandResult fresh = RunPlot(dir, {"r.txt", "-o", name});
    EXPECT_EQ(fresh.exitStatus, 0) << fresh.err;
    WriteFile(dir / name, "old\n");
    const CommandResult replaced = RunPlot(dir, {"r.txt", "-o", name});
    EXPECT_EQ(replaced.exitStatus, 0) << replaced.err;
    EXPECT_EQ(ReadFile(dir / name), csv);
    EXPECT_EQ(Names(dir), (Names_{name, "r.txt"}));
    fs::remove(dir / name);
  }
}

// A write that returns 0 (a file that takes nothing and reports no error)
// is a failure, not a loop without end.
TEST_F(OutputSafety, WriteWithoutProgressFails) {
  WriteFile(dir / "day.csv", "old\n");
  const CommandResult run =
      RunShell(dir, "exec timeout 60 \"$PLOT\" r.txt -o day.csv", WriteShim::zero);
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.err, "loadgraph-plot: day.csv: cannot write: no byte was written\n");
  EXPECT_EQ(ReadFile(dir / "day.csv"), "old\n");
  EXPECT_EQ(Names(dir), (Names_{"day.csv", "r.txt"}));
}

// A signal that arrives while the temporary file is written: one the caller
// left ignored (nohup for SIGHUP, a background job for SIGINT) stays
// ignored and the run completes; any other ends the run, leaving the old
// file and no temporary file.
TEST_F(OutputSafety, SignalWhileWritingKeepsInheritedIgnores) {
  const struct {
    int signal;
    bool ignore;
    std::vector<std::string> launcher;
    int status;
  } cases[] = {
      {SIGHUP, false, {"nohup"}, 0},       {SIGINT, true, {}, 0},
      {SIGHUP, false, {}, 128 + SIGHUP},   {SIGTERM, false, {}, 128 + SIGTERM},
      {SIGUSR1, false, {}, 128 + SIGUSR1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "signal " << c.signal << " launcher " << ::testing::PrintToString(c.launcher));
    WriteFile(dir / "day.csv", "old\n");
    const SignalledRun run =
        RunPlotSignalledAtWrite(dir, {"r.txt", "-o", "day.csv"}, c.signal, c.ignore, c.launcher);
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(run.result.exitStatus, c.status) << run.result.err;
    EXPECT_EQ(ReadFile(dir / "day.csv"), c.status == 0 ? csv : "old\n");
    EXPECT_EQ(Names(dir), (Names_{"day.csv", "r.txt"}));
  }
}

TEST_F(OutputSafety, ReadOnlyFolderAndFileAreRefused) {
  fs::create_directory(dir / "ro");
  WriteFile(dir / "kept.csv", "old\n");
  ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
  ASSERT_EQ(chmod((dir / "ro").c_str(), 0555), 0);
  ASSERT_EQ(chmod((dir / "kept.csv").c_str(), 0444), 0);
  ASSERT_EQ(chmod((dir / "r.txt").c_str(), 0644), 0);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(dir.c_str(), 65534, 65534), 0);
  }

  const CommandResult folder = RunShell(dir, AsOrdinaryUser("\"$PLOT\" r.txt -o ro/day.csv"));
  EXPECT_EQ(folder.exitStatus, 2);
  EXPECT_EQ(folder.err,
            "loadgraph-plot: ro/day.csv: cannot create a temporary file in ro: Permission "
            "denied\n");
  EXPECT_TRUE(fs::is_empty(dir / "ro"));

  const CommandResult file = RunShell(dir, AsOrdinaryUser("\"$PLOT\" r.txt -o kept.csv"));
  EXPECT_EQ(file.exitStatus, 2);
  EXPECT_EQ(file.err, "loadgraph-plot: kept.csv: cannot write: Permission denied\n");
  EXPECT_EQ(ReadFile(dir / "kept.csv"), "old\n");
  EXPECT_EQ(Names(dir), (Names_{"kept.csv", "r.txt", "ro"}));
}

TEST_F(OutputSafety, MissingFolderIsNamed) {
  const CommandResult run = RunPlot(dir, {"r.txt", "-o", "no/such/day.csv"});
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.err,
            "loadgraph-plot: no/such/day.csv: cannot create a temporary file in no/such: No "
            "such file or directory\n");
}

// Refused command lines write nothing.
TEST_F(OutputSafety, RefusedCommandLineCreatesNothing) {
  for (const Names_& args :
       {Names_{"r.txt", "-o", "day.txt"}, Names_{"r.txt", "-o", "day.csv", "--colour"}}) {
    const CommandResult run = RunPlot(dir, args);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find(args.back()), std::string::npos) << run.err;
  }
  EXPECT_EQ(Names(dir), Names_{"r.txt"});
}

// --help and --version write to standard output like any output, and
// read no report.
TEST_F(OutputSafety, HelpAndVersionGoToStandardOutput) {
  const CommandResult version = RunPlot(dir, {"--version"});
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.out, "loadgraph-plot " LOADGRAPH_VERSION "\n");
  const CommandResult help = RunPlot(dir, {"--help", "missing.txt"});
  EXPECT_EQ(help.exitStatus, 0) << help.err;
  EXPECT_TRUE(help.out.starts_with("Usage: loadgraph-plot [OPTION]... REPORT...\n")) << help.out;
  const CommandResult full = RunShell(dir, "exec \"$PLOT\" --help >/dev/full");
  EXPECT_EQ(full.exitStatus, 2);
  EXPECT_EQ(full.err, "loadgraph-plot: standard output: cannot write: No space left on device\n");
}

// A picture has no place on a terminal; a table has.
TEST_F(OutputSafety, PictureToATerminalAsksForAFile) {
  const CommandResult picture = RunShell(dir, "script -qec '\"$PLOT\" r.txt' /dev/null");
  EXPECT_EQ(picture.exitStatus, 2);
  EXPECT_NE(picture.out.find("loadgraph-plot: standard output is a terminal: name the picture's "
                             "file with -o FILE"),
            std::string::npos)
      << picture.out;
  const CommandResult table = RunShell(dir, "script -qec '\"$PLOT\" r.txt --table day' /dev/null");
  EXPECT_EQ(table.exitStatus, 0);
  EXPECT_NE(table.out.find("hour,Центр · 50000 МВт · 6000 ч winter MW,"), std::string::npos)
      << table.out;
}

// The first bytes of each kind of file.
bool IsPdf(const std::string& bytes) {
  return bytes.starts_with("%PDF-");
}
bool IsPng(const std::string& bytes) {
  return bytes.starts_with("\x89PNG\r\n\x1a\n");
}
bool IsSvg(const std::string& bytes) {
  return bytes.starts_with("<?xml") && bytes.find("<svg") != std::string::npos;
}

TEST_F(OutputSafety, PictureFormatFollowsTheExtensionOrTheOption) {
  const struct {
    std::vector<std::string> args;
    const char* file;  // nullptr: standard output
    bool (*is)(const std::string&);
  } cases[] = {
      {{"-o", "page.PDF"}, "page.PDF", IsPdf},
      {{"-o", "page.png"}, "page.png", IsPng},
      {{"-o", "page.svg"}, "page.svg", IsSvg},
      {{"-o", "page.dat", "--format", "png"}, "page.dat", IsPng},
      {{"-o", "page.svg", "--format", "pdf"}, "page.svg", IsPdf},
      {{}, nullptr, IsSvg},
      {{"--format", "pdf"}, nullptr, IsPdf},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"r.txt"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(::testing::PrintToString(args));
    const CommandResult run = RunPlot(dir, args);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(c.is(c.file ? ReadFile(dir / c.file) : run.out));
  }
  const CommandResult sized = RunPlot(dir, {"r.txt", "-o", "small.png", "--size", "800x500"});
  EXPECT_EQ(sized.exitStatus, 0) << sized.err;
  EXPECT_EQ(PngSize(ReadFile(dir / "small.png")), std::make_pair(800, 500));
  EXPECT_EQ(PngSize(ReadFile(dir / "page.png")), std::make_pair(1600, 1000));
}

// A picture replaces an existing file as a table does: through a temporary
// file, with the old file's permissions.
TEST_F(OutputSafety, PictureReplacesAnExistingFileKeepingItsPermissions) {
  WriteFile(dir / "page.pdf", "old\n");
  ASSERT_EQ(chmod((dir / "page.pdf").c_str(), 0600), 0);
  const CommandResult run = RunPlot(dir, {"r.txt", "r.txt", "-o", "page.pdf"});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_TRUE(IsPdf(ReadFile(dir / "page.pdf")));
  EXPECT_EQ(Mode(dir / "page.pdf"), 0600);
  EXPECT_EQ(Names(dir), (Names_{"page.pdf", "r.txt"}));
}

}  // namespace
}  // namespace loadgraph::plot::testing

namespace loadgraph::plot::testing {
namespace {

// Standard output a pipe whose reader has gone before the first write (as
// "| head -c 100" leaves it once head has its bytes): the run ends by
// SIGPIPE, as any filter's; with SIGPIPE ignored by the caller the write
// fails, exit status 2 with the message.
TEST_F(OutputSafety, ClosedPipeEndsTheRunBySigpipeUnlessIgnored) {
  REQUIRE_TOOL("python3");
  const std::string closedPipe =
      "python3 -c 'import os, signal, sys\n"
      "signal.signal(signal.SIGPIPE, getattr(signal, sys.argv[1]))\n"
      "reader, writer = os.pipe()\n"
      "os.close(reader)\n"
      "os.dup2(writer, 1)\n"
      "os.execv(sys.argv[2], sys.argv[2:])' ";
  const CommandResult byDefault = RunShell(dir, closedPipe + "SIG_DFL \"$PLOT\" r.txt");
  EXPECT_EQ(byDefault.exitStatus, 128 + SIGPIPE) << byDefault.err;
  EXPECT_EQ(byDefault.err, "");
  const CommandResult ignored = RunShell(dir, closedPipe + "SIG_IGN \"$PLOT\" r.txt");
  EXPECT_EQ(ignored.exitStatus, 2);
  EXPECT_EQ(ignored.err, "loadgraph-plot: standard output: cannot write: Broken pipe\n");
}

}  // namespace
}  // namespace loadgraph::plot::testing
