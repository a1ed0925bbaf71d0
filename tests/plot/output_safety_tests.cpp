// The output is written only when every report has been read, and so that a
// failure or a signal leaves an existing file as it was: regular files
// through a temporary file renamed into place, with their permissions and
// through their links; devices and FIFOs directly. Every failure is exit
// status 2 with a message naming the file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "plot/plot_run.h"

namespace loadgraph::plot::testing {
namespace {

namespace fs = std::filesystem;

using Names_ = std::vector<std::string>;

class OutputSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir / "r.txt", GoldenReport("far_south_120000_8760"));
    const CommandResult run = RunPlot(dir, {"r.txt", "--table", "day"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    csv = run.out;
  }

  ScratchDir scratch;
  const fs::path dir = scratch.path();
  std::string csv;  // the day table of r.txt as written to standard output
};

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
// replaced or made there.
TEST_F(OutputSafety, SymbolicLinksStayLinks) {
  fs::create_directories(dir / "here");
  fs::create_directories(dir / "there");
  WriteFile(dir / "there/real.csv", "old\n");
  fs::create_symlink("../there/real.csv", dir / "here/link.csv");
  fs::create_symlink("../there/new.csv", dir / "here/dangling.csv");
  for (const char* link : {"here/link.csv", "here/dangling.csv"}) {
    const CommandResult run = RunPlot(dir, {"r.txt", "-o", link});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
  }
  EXPECT_EQ(ReadFile(dir / "there/real.csv"), csv);
  EXPECT_EQ(ReadFile(dir / "there/new.csv"), csv);
  EXPECT_EQ(Names(dir / "here"), (Names_{"dangling.csv", "link.csv"}));
  EXPECT_EQ(Names(dir / "there"), (Names_{"new.csv", "real.csv"}));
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

// /dev/stdout on a pipe is the pipe; on a file that has no name any more
// (the test's capture) it is that file, written in place.
TEST_F(OutputSafety, StandardOutputByNameIsWrittenDirectly) {
  const CommandResult piped =
      RunShell(dir, "\"$PLOT\" r.txt -o /dev/stdout --format csv | cat; test -f r.txt");
  EXPECT_EQ(piped.exitStatus, 0) << piped.err;
  EXPECT_EQ(piped.out, csv);
  const CommandResult captured = RunPlot(dir, {"r.txt", "-o", "/dev/stdout", "--format", "csv"});
  EXPECT_EQ(captured.exitStatus, 0) << captured.err;
  EXPECT_EQ(captured.out, csv);
}

// A signal while the file is written (here the one for a file past the
// size limit) ends the run; the old file stays and no temporary is left.
TEST_F(OutputSafety, SignalWhileWritingLeavesTheOldFile) {
  WriteFile(dir / "big.csv", "old\n");
  std::string reports;
  for (int i = 0; i < 10; ++i) reports += " r.txt";
  const CommandResult run =
      RunShell(dir, "ulimit -f 4 && exec \"$PLOT\"" + reports + " --table integral -o big.csv");
  EXPECT_EQ(run.exitStatus, 128 + SIGXFSZ) << run.err;
  EXPECT_EQ(ReadFile(dir / "big.csv"), "old\n");
  EXPECT_EQ(Names(dir), (Names_{"big.csv", "r.txt"}));
}

// Permissions are tried as an ordinary user: root may write anywhere.
std::string AsOrdinaryUser(const std::string& command) {
  return geteuid() == 0 ? "setpriv --reuid 65534 --regid 65534 --clear-groups " + command : command;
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
  EXPECT_NE(table.out.find("hour,winter MW,summer MW"), std::string::npos) << table.out;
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

// The size in the PNG's header chunk, which follows the 8-byte signature and
// the chunk's length and type.
std::pair<int, int> PngSize(const std::string& bytes) {
  const auto word = [&](std::size_t at) {
    int value = 0;
    for (std::size_t i = 0; i < 4; ++i)
      value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {word(16), word(20)};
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
