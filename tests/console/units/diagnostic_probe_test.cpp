#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "console/units/units_probe_run.h"

namespace loadgraph {
namespace {

// Failures caused for real: each ends the run with its diagnostic on
// standard error and exit status 1, and the question is not asked again.
class RealFailures : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir + "/" + name; }
  ProbeResult Run(const std::string& name, const std::string& script,
                  std::vector<std::string> wrapper = {},
                  std::vector<std::string> environment = {}) const {
    ProbeRun run;
    run.arguments = {name};
    run.script = script;
    run.directory = dir;
    run.wrapper = std::move(wrapper);
    run.environment = std::move(environment);
    return RunProbe(run);
  }
  static std::string Diagnostic(const std::string& head, const std::string& text) {
    return "\r\nrun-time error " + head + ")\r\n- " + text + "\r\n";
  }
  // Some of the runs are made as another user, who must write here too.
  const ScratchDir scratch{ScratchAccess::everyone};
  const std::string dir = scratch.path().string();
};

TEST_F(RealFailures, MissingDirectoryIsF6416) {
  const ProbeResult result = Run("nodir/x.txt", "w 0  a\nw 1  x");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, Diagnostic("F6416: OPEN(nodir/x.txt", "no such file or directory"));
  EXPECT_EQ(result.screen, "a\r\n");  // the end of the run still ends the screen line
}

TEST_F(RealFailures, FileAsADirectoryOfThePathIsF6416) {
  WriteFile(Path("plain"), "");
  const ProbeResult result = Run("plain/x.txt", "w 1  x");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors,
            Diagnostic("F6416: OPEN(plain/x.txt", "a part of the path is not a directory"));
}

// A symbolic link whose target does not exist is not followed to create
// the target, and is named as what it is.
TEST_F(RealFailures, DanglingSymbolicLinkIsF6416) {
  ASSERT_EQ(symlink("missing.txt", Path("link").c_str()), 0);
  ASSERT_EQ(symlink("nodir/x.txt", Path("deep").c_str()), 0);
  for (const char* name : {"link", "deep"}) {
    const ProbeResult result = Run(name, "w 1  x");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors,
              Diagnostic(std::string("F6416: OPEN(") + name,
                         "the name is a symbolic link to a file that does not exist"));
  }
  EXPECT_NE(access(Path("missing.txt").c_str(), F_OK), 0);
}

TEST_F(RealFailures, DirectoryAsTheNameIsF6414) {
  ASSERT_EQ(mkdir(Path("sub").c_str(), 0777), 0);
  const ProbeResult result = Run("sub", "w 1  x");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, Diagnostic("F6414: OPEN(sub", "the name is a directory"));
}

// Run as root, a read-only mode refuses nothing, so the probe runs as an
// unprivileged user.
TEST_F(RealFailures, ReadOnlyFileIsF6414ForAnOrdinaryUser) {
  WriteFile(Path("ro.txt"), "kept");
  ASSERT_EQ(chmod(Path("ro.txt").c_str(), 0444), 0);
  const ProbeResult result = Run(
      "ro.txt", "w 1  x", {"setpriv", "--reuid", "65534", "--regid", "65534", "--clear-groups"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, Diagnostic("F6414: OPEN(ro.txt", "permission denied"));
  EXPECT_EQ(ReadFile(Path("ro.txt")), "kept");
}

TEST_F(RealFailures, NoFileHandleLeftIsF6417) {
  const ProbeResult result = Run("x.txt", "w 1  x", {}, {"PROBE_NO_MORE_FILES=1"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors,
            Diagnostic("F6417: OPEN(x.txt", "too many files are open in this program"));
}

TEST_F(RealFailures, InputEndingAtTheQuestionIsF6501WithAnEmptyName) {
  ProbeRun run;
  run.script = "w 1  x";
  run.directory = dir;
  run.input = "   \n";
  const ProbeResult result = RunProbe(run);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors,
            Diagnostic("F6501: OPEN(", "the input ended while the file name was awaited"));
  EXPECT_EQ(result.screen, kUnit1Question + kUnit1Question);
}

// A full device refuses the first block while the report is written, or
// the last one when the run ends.
TEST_F(RealFailures, FullDeviceIsF6422WhileWritingAndClosing) {
  const ProbeResult writing = Run("/dev/full", "l 1 600\nl 1 600\nw 0  after");
  EXPECT_EQ(writing.status, 1);
  EXPECT_EQ(writing.errors, Diagnostic("F6422: WRITE(/dev/full", "no space left on the device"));
  EXPECT_EQ(writing.screen, "");  // the run stopped before the screen record
  const ProbeResult closing = Run("/dev/full", "w 1  short\nw 0  after");
  EXPECT_EQ(closing.status, 1);
  EXPECT_EQ(closing.errors, Diagnostic("F6422: CLOSE(/dev/full", "no space left on the device"));
  EXPECT_EQ(closing.screen, "after\r\n");
}

// Files may grow to 512 bytes only (the file-size limit, whose signal the
// console ignores from its start), so a block of the report cannot be
// written while the short diagnostic still can. A file this run created and
// could not write is removed; a file that was there before is left.
TEST_F(RealFailures, FileThatCannotBeWrittenIsRemovedWhenTheRunCreatedIt) {
  const std::vector<std::string> limit = {"sh", "-c", "ulimit -f 1; exec \"$0\" \"$@\""};
  const char* kTooLarge = "the file is too large: it has reached the largest size allowed";
  const ProbeResult writing = Run("new.txt", "l 1 1100", limit);
  EXPECT_EQ(writing.status, 1);
  EXPECT_EQ(writing.errors, Diagnostic("F6422: WRITE(new.txt", kTooLarge));
  EXPECT_NE(access(Path("new.txt").c_str(), F_OK), 0) << "left behind while writing";
  const ProbeResult closing = Run("new.txt", "l 1 600", limit);
  EXPECT_EQ(closing.status, 1);
  EXPECT_EQ(closing.errors, Diagnostic("F6422: CLOSE(new.txt", kTooLarge));
  EXPECT_NE(access(Path("new.txt").c_str(), F_OK), 0) << "left behind while closing";
  WriteFile(Path("old.txt"), "before");
  const ProbeResult existing = Run("old.txt", "l 1 1100", limit);
  EXPECT_EQ(existing.status, 1);
  EXPECT_EQ(existing.errors, Diagnostic("F6422: WRITE(old.txt", kTooLarge));
  EXPECT_EQ(access(Path("old.txt").c_str(), F_OK), 0) << "a file of the user's removed";
}

TEST_F(RealFailures, FullScreenIsF6422) {
  ProbeRun run;
  run.arguments = {"x.txt"};
  run.script = "w 0  menu";
  run.directory = dir;
  run.screenPath = "/dev/full";
  const ProbeResult result = RunProbe(run);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, Diagnostic("F6422: WRITE(CON", "no space left on the device"));
}

}  // namespace
}  // namespace loadgraph
