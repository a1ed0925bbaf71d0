// The workbook is made in a private temporary folder under TMPDIR that no
// run leaves behind, whether it succeeds, fails or is signalled, and reaches
// its file through the same safe writing as every other output; a failure
// is one message of the program's own and exit status 2. And the CSV's
// byte-order mark and the tab-separated extension.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "plot/output_fixture.h"

namespace loadgraph::plot::testing {
namespace {

namespace fs = std::filesystem;

bool IsWorkbook(const std::string& bytes) {
  return bytes.starts_with("PK\x03\x04") && bytes.find("xl/workbook.xml") != std::string::npos;
}

// The golden report as r.txt, beside an empty folder tmp that each run
// takes as its TMPDIR.
class WorkbookOutput : public OutputSafety {
 protected:
  void SetUp() override {
    OutputSafety::SetUp();
    fs::create_directory(tmp);
  }

  // The shell command with TMPDIR set to tmp.
  std::string InTmp(const std::string& command) const {
    return "TMPDIR='" + tmp.string() + "' " + command;
  }

  const fs::path tmp = dir / "tmp";
};

TEST_F(WorkbookOutput, MadeInAPrivateFolderThatIsRemoved) {
  const CommandResult file =
      RunShell(dir, "umask 027 && " + InTmp("exec \"$PLOT\" r.txt -o study.xlsx"));
  EXPECT_EQ(file.exitStatus, 0) << file.err;
  EXPECT_EQ(file.err, "");
  EXPECT_TRUE(IsWorkbook(ReadFile(dir / "study.xlsx")));
  EXPECT_EQ(Mode(dir / "study.xlsx"), 0640);
  const CommandResult piped = RunShell(dir, InTmp("\"$PLOT\" r.txt --format xlsx | cat > out.bin"));
  EXPECT_EQ(piped.exitStatus, 0) << piped.err;
  EXPECT_TRUE(IsWorkbook(ReadFile(dir / "out.bin")));
  EXPECT_TRUE(fs::is_empty(tmp));
  EXPECT_EQ(Names(dir), (Names_{"out.bin", "r.txt", "study.xlsx", "tmp"}));
}

TEST_F(WorkbookOutput, TerminalIsRefused) {
  const CommandResult run = RunShell(dir, "script -qec '\"$PLOT\" r.txt --format xlsx' /dev/null");
  EXPECT_NE(run.out.find("loadgraph-plot: standard output is a terminal: name the workbook's "
                         "file with -o FILE"),
            std::string::npos)
      << run.out;
}

// A TMPDIR that is missing, not a folder, or not writable: the run names
// it, and the old file stays.
TEST_F(WorkbookOutput, TemporaryFolderThatCannotBeMadeIsNamed) {
  fs::create_directory(dir / "ro");
  ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
  ASSERT_EQ(chmod((dir / "ro").c_str(), 0555), 0);
  ASSERT_EQ(chmod((dir / "r.txt").c_str(), 0644), 0);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(dir.c_str(), 65534, 65534), 0);
  }
  const std::string failed = "loadgraph-plot: study.xlsx: cannot make the workbook: ";
  const std::pair<std::string, std::string> cases[] = {
      {"TMPDIR=missing", "cannot create a temporary folder in missing: No such file or directory"},
      {"TMPDIR=r.txt", "cannot create a temporary folder in r.txt: Not a directory"},
      {"TMPDIR=ro", "cannot create a temporary folder in ro: Permission denied"},
  };
  for (const auto& [environment, message] : cases) {
    SCOPED_TRACE(environment);
    WriteFile(dir / "study.xlsx", "old\n");
    const CommandResult run =
        RunShell(dir, environment + " " + AsOrdinaryUser("\"$PLOT\" r.txt -o study.xlsx"));
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, failed + message + "\n");
    EXPECT_EQ(ReadFile(dir / "study.xlsx"), "old\n");
  }
  EXPECT_TRUE(fs::is_empty(dir / "ro"));
  EXPECT_EQ(Names(dir), (Names_{"r.txt", "ro", "study.xlsx", "tmp"}));
}

// The library fails when its file grows past the size limit, or when a
// write makes no progress: the run says so once, in its own words, and
// the library's own lines on standard error are not shown.
TEST_F(WorkbookOutput, LibraryFailureIsOneMessage) {
  const std::string failed = "loadgraph-plot: study.xlsx: cannot make the workbook: ";
  const struct {
    std::string limit;
    WriteShim shim;
    std::string message;
  } cases[] = {
      {"ulimit -f 4 && ", WriteShim::none,
       "Zip generic error ZIP_ERRNO while creating the xlsx file: File too large"},
      {"", WriteShim::zero, "Zip generic error ZIP_ERRNO while creating the xlsx file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    WriteFile(dir / "study.xlsx", "old\n");
    const CommandResult run =
        RunShell(dir, c.limit + InTmp("exec timeout 60 \"$PLOT\" r.txt -o study.xlsx"), c.shim);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, failed + c.message + "\n");
    EXPECT_EQ(ReadFile(dir / "study.xlsx"), "old\n");
    EXPECT_TRUE(fs::is_empty(tmp));
  }
}

// The shim stops the run at the library's first write, in the private
// folder (mode 0700) holding the workbook's file (mode 0600). A signal that
// would end the run removes both first and ends it; one that the caller
// left ignored stays ignored and the run completes.
TEST_F(WorkbookOutput, SignalWhileTheLibraryWritesLeavesNothing) {
  const struct {
    int signal;
    bool ignore;
    std::vector<std::string> launcher;
    int status;
  } cases[] = {
      {SIGTERM, false, {}, 128 + SIGTERM},
      {SIGINT, false, {}, 128 + SIGINT},
      {SIGALRM, false, {}, 128 + SIGALRM},
      {SIGHUP, false, {"nohup"}, 0},
      {SIGINT, true, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "signal " << c.signal << " launcher " << ::testing::PrintToString(c.launcher));
    WriteFile(dir / "study.xlsx", "old\n");
    std::vector<std::string> launcher{"env", "TMPDIR=" + tmp.string()};
    launcher.insert(launcher.end(), c.launcher.begin(), c.launcher.end());
    const auto privateFolder = [&] {
      const Names_ folders = Names(tmp);
      ASSERT_EQ(folders.size(), 1u);
      EXPECT_TRUE(folders[0].starts_with("loadgraph-plot.")) << folders[0];
      EXPECT_EQ(Mode(tmp / folders[0]), 0700);
      const Names_ files = Names(tmp / folders[0]);
      ASSERT_EQ(files.size(), 1u);
      EXPECT_EQ(Mode(tmp / folders[0] / files[0]), 0600);
    };
    const SignalledRun run = RunPlotSignalledAtWrite(dir, {"r.txt", "-o", "study.xlsx"}, c.signal,
                                                     c.ignore, launcher, privateFolder);
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(run.result.exitStatus, c.status) << run.result.err;
    const std::string written = ReadFile(dir / "study.xlsx");
    EXPECT_TRUE(c.status == 0 ? IsWorkbook(written) : written == "old\n");
    EXPECT_TRUE(fs::is_empty(tmp));
    EXPECT_EQ(Names(dir), (Names_{"r.txt", "study.xlsx", "tmp"}));
  }
}

// The workbook writer's module, and libxlsxwriter with what it needs, are
// loaded by a run that writes a workbook and by no other: the dynamic
// loader's record of the files it loads (LD_DEBUG=files) names them in the
// one run alone.
TEST_F(WorkbookOutput, OnlyAWorkbookLoadsItsWriter) {
  const struct {
    std::string output;
    bool loads;
  } cases[] = {
      {"study.pdf", false}, {"study.png", false}, {"study.svg", false},
      {"study.csv", false}, {"study.xlsx", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    const CommandResult run = RunShell(dir, InTmp("LD_DEBUG=files \"$PLOT\" r.txt -o " + c.output));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    for (const char* file : {"/xlsx.so [", "file=libxlsxwriter.so", "file=libcrypto.so"}) {
      EXPECT_EQ(run.err.find(file) != std::string::npos, c.loads) << file << '\n' << run.err;
    }
  }
  EXPECT_TRUE(IsWorkbook(ReadFile(dir / "study.xlsx")));
}

// --bom puts U+FEFF before the same table; .tsv is the table with tabs.
TEST_F(OutputSafety, ByteOrderMarkAndTabSeparatedExtension) {
  const CommandResult marked = RunPlot(dir, {"r.txt", "--table", "day", "--bom"});
  EXPECT_EQ(marked.exitStatus, 0) << marked.err;
  EXPECT_EQ(marked.out, "\xEF\xBB\xBF" + csv);
  const CommandResult tabs = RunPlot(dir, {"r.txt", "--separator", "tab"});
  ASSERT_EQ(tabs.exitStatus, 0) << tabs.err;
  ASSERT_TRUE(tabs.out.starts_with("hour\tЦентр · 50000 МВт · 6000 ч winter MW\t")) << tabs.out;
  const std::pair<Names_, std::string> cases[] = {
      {{"r.txt", "-o", "day.tsv"}, tabs.out},
      {{"r.txt", "-o", "day.TSV", "--bom"}, "\xEF\xBB\xBF" + tabs.out},
      {{"r.txt", "-o", "day.tsv", "--separator", ","}, csv},
  };
  for (const auto& [args, expected] : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CommandResult run = RunPlot(dir, args);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(ReadFile(dir / args[2]), expected);
    fs::remove(dir / args[2]);
  }
}

}  // namespace
}  // namespace loadgraph::plot::testing
