// A stored report survives a run that fails while its replacement is
// written: beyond the limit on file sizes and on a small file system that
// is full, the old report stays byte for byte and nothing new is left
// beside it. And a screen the caller closed is named as such.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <set>
#include <string>

#include "run/e2e_harness.h"
#include "run/e2e_texts.h"

namespace loadgraph::e2e {
namespace {

const std::string kAnswers = "2\n50000\n6000\n";
const std::string kStored = "PRECIOUS stored report\r\n";

std::string CentreReport() {
  return TestData("report_centre_50000_6000.cp866");
}

// ulimit -f 1: files may grow to 1024 bytes, less than the report. The
// screen and standard error are pipes, to which no limit applies.
TEST(E2eReportReplacement, OldReportSurvivesTheFileSizeLimit) {
  ScratchDir dir;
  WriteFile(dir.File("old.txt"), kStored);
  ASSERT_EQ(chmod(dir.File("old.txt").c_str(), 0640), 0);
  RedirectedRun run{{"old.txt"}, kAnswers, Plumbing::kPipes};
  run.fileSizeLimit = 1024;
  const Outcome limited = RunRedirected(dir, run);
  EXPECT_EQ(limited.exitStatus, 1);
  EXPECT_EQ(limited.errors, kCrLf + "run-time error F6422: WRITE(old.txt)" + kCrLf +
                                "- the file is too large: it has reached the largest size allowed" +
                                kCrLf);
  EXPECT_TRUE(SameBytes(ReadFile(dir.File("old.txt")), kStored));
  EXPECT_EQ(FilesIn(dir), std::set<std::string>{"old.txt"});
  // Without the limit the same run replaces it, with its mode.
  run.fileSizeLimit = std::nullopt;
  const Outcome whole = RunRedirected(dir, run);
  EXPECT_EQ(whole.exitStatus, 0) << whole.errors;
  EXPECT_TRUE(SameBytes(ReadFile(dir.File("old.txt")), CentreReport()));
  struct stat status {};
  stat(dir.File("old.txt").c_str(), &status);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(FilesIn(dir), std::set<std::string>{"old.txt"});
}

// A file system of 64 KiB of its own (a tmpfs in a mount namespace of the
// shell's, so that nothing outlives the shell), filled after the stored
// report was put on it: the run fails, and the shell shows what it left.
TEST(E2eReportReplacement, OldReportSurvivesAFullFileSystem) {
  ScratchDir dir;
  const std::string script =
      "mkdir \"$1/fs\" && mount -t tmpfs -o size=64k loadgraph-test \"$1/fs\" || exit 77\n"
      "cd \"$1/fs\" && printf 'PRECIOUS stored report\\r\\n' > old.txt\n"
      "dd if=/dev/zero of=filler bs=1024 2>/dev/null\n"
      "for name in old.txt new.txt; do\n"
      "  printf '2\\n50000\\n6000\\n' | \"$0\" $name > /dev/null 2> ../errors\n"
      "  echo \"status $?\"; cat ../errors\n"
      "done\n"
      "ls -A; cat old.txt\n";
  const testing::CommandResult run = testing::RunCommand(
      {"unshare", "--mount", "sh", "-c", script, ProgramPath(), dir.path().string()});
  // Nothing shown: the shell never ran, or could not mount.
  if (run.out.empty()) {
    const char* ci = std::getenv("CI");
    if (ci != nullptr && std::string(ci) == "true") FAIL() << "no tmpfs could be mounted";
    GTEST_SKIP() << "no tmpfs could be mounted here (root in a mount namespace is needed): "
                 << run.err;
  }
  const std::string full = "- no space left on the device" + kCrLf;
  EXPECT_EQ(run.out, "status 1\n" + kCrLf + "run-time error F6422: WRITE(old.txt)" + kCrLf + full +
                         "status 1\n" + kCrLf + "run-time error F6422: WRITE(new.txt)" + kCrLf +
                         full + "filler\nold.txt\n" + kStored);
}

// "loadgraph r.txt >&-": the first record on the screen fails, and the
// diagnostic says why; no report is begun.
TEST(E2eReportReplacement, ClosedScreenIsNamed) {
  ScratchDir dir;
  const testing::CommandResult run = testing::RunCommand(
      {"sh", "-c", "cd \"$1\" && exec \"$0\" r.txt >&-", ProgramPath(), dir.path().string()},
      kAnswers);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.err, kCrLf + "run-time error F6421: WRITE(CON)" + kCrLf +
                         "- the stream is closed, or not open for writing" + kCrLf);
  EXPECT_TRUE(FilesIn(dir).empty());
}

}  // namespace
}  // namespace loadgraph::e2e
