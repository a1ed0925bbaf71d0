// Failures of each call that puts a report in place of a file, which the
// system will not give on demand, through a stand-in for that call: each
// leaves the old report byte for byte and no new file behind, with the
// diagnostic of the failure; a call whose failure only means the file is
// written in place, or keeps the writer's own owner, lets the run end well.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "console/units/end_of_run.h"
#include "console/units/platform.h"
#include "console/units/units.h"
#include "support/scratch.h"

namespace loadgraph {
namespace {

namespace fs = std::filesystem;

int gError = 0;

int FailWith(int error) {
  errno = error;
  return -1;
}

int FsyncFailing(int) {
  return FailWith(gError);
}
int RenameatFailing(int, const char*, int, const char*) {
  return FailWith(gError);
}
int RenameNoReplaceFailing(int, const char*, const char*) {
  return FailWith(gError);
}
int OpenatFailing(int, const char*, int, mode_t) {
  return FailWith(gError);
}
int FchownFailing(int, uid_t, gid_t) {
  return FailWith(gError);
}
char* RealpathFailing(const char*, char*) {
  errno = gError;
  return nullptr;
}
ssize_t GetrandomFailing(void*, std::size_t) {
  return FailWith(gError);
}
ssize_t WriteFailing(int fd, const void* buffer, std::size_t length) {
  if (fd <= kStderr) return ::write(fd, buffer, length);
  return FailWith(gError);
}
// Closes, and then says that a regular file's closing failed.
int CloseFailing(int fd) {
  struct stat status;
  const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  ::close(fd);
  return regular ? FailWith(gError) : 0;
}

struct SeamCase {
  const char* name;
  void (*standIn)();
  int error;
  bool existing;
  int status;
  const char* diagnostic;    // a pattern of standard error
  bool inPlace;              // the run ends well, the report written in place
  bool throughLink = false;  // r.txt is a symbolic link to t.txt
};

void PrintTo(const SeamCase& c, std::ostream* out) {
  *out << c.name;
}

const SeamCase kCases[] = {
    {"WriteNoSpace", [] { gPlatform.write = &WriteFailing; }, ENOSPC, true, 1,
     "F6422: WRITE\\(r.txt\\)\r\n- no space left on the device\r\n", false},
    {"FsyncIoError", [] { gPlatform.fsync = &FsyncFailing; }, EIO, true, 1,
     "F6421: CLOSE\\(r.txt\\)\r\n- input/output error on the device\r\n", false},
    {"CloseNoSpace", [] { gPlatform.close = &CloseFailing; }, ENOSPC, true, 1,
     "F6422: CLOSE\\(r.txt\\)\r\n- no space left on the device\r\n", false},
    {"RenameRefused", [] { gPlatform.renameat = &RenameatFailing; }, EACCES, true, 1,
     "F6421: CLOSE\\(r.txt\\)\r\n- access refused\r\n", false},
    {"NameTakenMeanwhile", [] { gPlatform.renameNoReplace = &RenameNoReplaceFailing; }, EEXIST,
     false, 1,
     "F6415: CLOSE\\(r.txt\\)\r\n- the file was created by another program between the test "
     "and its creation\r\n",
     false},
    {"NameNotTaken", [] { gPlatform.renameNoReplace = &RenameNoReplaceFailing; }, EXDEV, false, 1,
     "F6421: CLOSE\\(r.txt\\)\r\n- the system refused the write, error 18\r\n", false},
    {"NewFileNotMadeForAnExistingOne", [] { gPlatform.openat = &OpenatFailing; }, EACCES, true, 0,
     "^$", true},
    {"NewFileNotMadeForAMissingOne", [] { gPlatform.openat = &OpenatFailing; }, EACCES, false, 0,
     "^$", true},
    {"NoPathForTheLinksFile", [] { gPlatform.realpath = &RealpathFailing; }, ENOMEM, true, 0, "^$",
     true, true},
    {"NoLettersForTheName", [] { gPlatform.getrandom = &GetrandomFailing; }, ENOSYS, true, 0, "^$",
     true},
    {"OwnerNotGiven", [] { gPlatform.fchown = &FchownFailing; }, EPERM, true, 0, "^$", false},
};

class ReplacementSeam : public ::testing::TestWithParam<SeamCase> {
 protected:
  void SetUp() override {
    ASSERT_EQ(chdir(scratch.path().c_str()), 0);
    gPlatform = kSystemCalls;
  }
  void TearDown() override {
    gPlatform = kSystemCalls;
    EXPECT_EQ(chdir("/"), 0);
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(scratch.path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  const testing::ScratchDir scratch;
};

const std::string kOld = "the old report\r\n";

// Three blocks and a bit: the new file has some when the last fails.
[[noreturn]] void WriteReportAndEnd(void (*standIn)()) {
  char program[] = "probe", name[] = "r.txt";
  char* argv[] = {program, name, nullptr};
  StartConsole(2, argv);
  standIn();
  for (int i = 0; i < 3; ++i) {
    const RecordSink sink = BeginOutput(ReportUnit);
    AppendText(sink, std::string(1100, 'a' + i));
    EndRecord(sink, true);
  }
  std::exit(EndOfRun());
}

std::string Report() {
  std::string report;
  for (int i = 0; i < 3; ++i) report += std::string(1100, static_cast<char>('a' + i)) + "\r\n";
  return report;
}

TEST_P(ReplacementSeam, LeavesTheOldReportOrWritesInPlace) {
  const SeamCase& c = GetParam();
  const std::set<std::string> names =
      c.throughLink ? std::set<std::string>{"r.txt", "t.txt"} : std::set<std::string>{"r.txt"};
  if (c.existing) {
    testing::WriteFile(c.throughLink ? "t.txt" : "r.txt", kOld);
    if (c.throughLink) fs::create_symlink("t.txt", "r.txt");
    ASSERT_EQ(chown("r.txt", 65534, 65534), 0);
  }
  struct stat before {};
  stat("r.txt", &before);
  gError = c.error;
  EXPECT_EXIT(WriteReportAndEnd(c.standIn), ::testing::ExitedWithCode(c.status), c.diagnostic);
  if (c.status != 0) {
    EXPECT_EQ(testing::ReadFile("r.txt"), c.existing ? kOld : "");
    EXPECT_EQ(Names(), c.existing ? names : std::set<std::string>{});
    return;
  }
  EXPECT_EQ(testing::ReadFile("r.txt"), Report());
  EXPECT_EQ(Names(), names);
  struct stat after {};
  stat("r.txt", &after);
  if (c.existing) {
    EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace);
  }
}

ssize_t ScreenFailing(int fd, const void* bytes, std::size_t length) {
  if (fd == kStdout) return FailWith(gError);
  return ::write(fd, bytes, length);
}

[[noreturn]] void WriteReportThenTheScreen() {
  char program[] = "probe", name[] = "r.txt";
  char* argv[] = {program, name, nullptr};
  StartConsole(2, argv);
  for (int i = 0; i < 3; ++i) {
    const RecordSink sink = BeginOutput(ReportUnit);
    AppendText(sink, std::string(1100, 'a'));
    EndRecord(sink, true);
  }
  gError = EIO;
  gPlatform.write = &ScreenFailing;
  const RecordSink screen = BeginOutput(ConsoleUnit);
  AppendText(screen, " menu");
  EndRecord(screen, true);
  std::exit(EndOfRun());
}

// A failure on another unit while the report is under way (here the
// screen's) stops the run, which then has no complete report: the old one
// stays.
TEST_F(ReplacementSeam, RunStoppedElsewhereLeavesTheOldReport) {
  testing::WriteFile("r.txt", kOld);
  EXPECT_EXIT(WriteReportThenTheScreen(), ::testing::ExitedWithCode(1),
              "F6421: WRITE\\(CON\\)\r\n- input/output error");
  EXPECT_EQ(testing::ReadFile("r.txt"), kOld);
  EXPECT_EQ(Names(), std::set<std::string>{"r.txt"});
}

INSTANTIATE_TEST_SUITE_P(ReplacementSeam, ReplacementSeam, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace loadgraph
