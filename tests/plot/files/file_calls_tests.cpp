// loadgraph-plot's file calls (plot/files/file_calls.h) replaced one at a
// time by a stand-in that fails as the system can: what each failure says,
// and that it leaves the old output whole and no temporary file behind;
// only a removal that fails leaves one, and the message names it. The
// failures of fchmod and fchown do not stop the write.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "plot/files/file_calls.h"
#include "plot/files/output_file.h"
#include "plot/files/private_file.h"
#include "plot/read/plot_error.h"
#include "support/plot/plot_run.h"

namespace loadgraph::plot {
namespace {

namespace fs = std::filesystem;
using testing::Mode;
using testing::Names;
using testing::ReadFile;
using testing::ScratchDir;
using testing::WriteFile;

int RefuseOpen(const char*, int, mode_t) {
  errno = EACCES;
  return -1;
}
int RefuseTemporaryFile(char*, int) {
  errno = EMFILE;
  return -1;
}
char* RefuseTemporaryFolder(char*) {
  errno = ENOSPC;
  return nullptr;
}
ssize_t FailRead(int, void*, std::size_t) {
  errno = EIO;
  return -1;
}
ssize_t FailWrite(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}
ssize_t WriteNothing(int, const void*, std::size_t) {
  return 0;
}
// One byte a call, each after an interrupted call.
ssize_t WriteByteByByte(int fd, const void* bytes, std::size_t) {
  static bool interrupt = false;
  interrupt = !interrupt;
  if (interrupt) {
    errno = EINTR;
    return -1;
  }
  return write(fd, bytes, 1);
}
int FailFsync(int) {
  errno = EIO;
  return -1;
}
// The descriptor is closed all the same, as Linux leaves it.
int FailClose(int fd) {
  close(fd);
  errno = EIO;
  return -1;
}
int FailRename(const char*, const char*) {
  errno = EXDEV;
  return -1;
}
int FailUnlink(const char*) {
  errno = EACCES;
  return -1;
}
int FailFchmod(int, mode_t) {
  errno = EPERM;
  return -1;
}
uid_t gAskedOwner = 0;
int FailFchown(int, uid_t owner, gid_t) {
  gAskedOwner = owner;
  errno = EPERM;
  return -1;
}

int FailStat(const char*, struct stat*) {
  errno = EACCES;
  return -1;
}
ssize_t FailReadlink(const char*, char*, std::size_t) {
  errno = EIO;
  return -1;
}
int RefuseAccess(int, const char*, int, int) {
  errno = EACCES;
  return -1;
}

// The message of the failure, or "" when there is none.
std::string Failure(const OutputTarget& target, const std::string& bytes) {
  try {
    WriteOutput(target, bytes);
  } catch (const PlotError& error) {
    return error.what();
  }
  return "";
}

class FileCallFailures : public ::testing::Test {
 protected:
  void TearDown() override { gFileCalls = kSystemFileCalls; }

  const ScratchDir scratch;
  const std::string folder = scratch.path().string();
  const std::string output = scratch.File("out.csv");
  const OutputTarget target{output, -1};
  const std::string bytes = std::string(100000, 'x') + "\n";
};

using Breakage = void (*)(FileCalls&);

TEST_F(FileCallFailures, EachStepOfAReplacementSaysItsFailureAndLeavesTheOldFile) {
  const struct {
    const char* step;
    Breakage breakIt;
    std::string message;  // behind the output's name
  } cases[] = {
      {"mkostemp", [](FileCalls& c) { c.makeTemporaryFile = RefuseTemporaryFile; },
       ": cannot create a temporary file in " + folder + ": Too many open files"},
      {"write", [](FileCalls& c) { c.write = FailWrite; },
       ": cannot write: No space left on device"},
      {"write of nothing", [](FileCalls& c) { c.write = WriteNothing; },
       ": cannot write: no byte was written"},
      {"fsync", [](FileCalls& c) { c.fsync = FailFsync; }, ": cannot write: Input/output error"},
      {"close", [](FileCalls& c) { c.close = FailClose; }, ": cannot write: Input/output error"},
      {"rename", [](FileCalls& c) { c.rename = FailRename; },
       ": cannot replace: Invalid cross-device link"},
  };
  for (const bool existing : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.step) + (existing ? " over an old file" : " of a new file"));
      if (existing) {
        WriteFile(output, "old\n");
        ASSERT_EQ(chmod(output.c_str(), 0640), 0);
      }
      c.breakIt(gFileCalls);
      EXPECT_EQ(Failure(target, bytes), output + c.message);
      gFileCalls = kSystemFileCalls;
      if (existing) {
        EXPECT_EQ(ReadFile(output), "old\n");
        EXPECT_EQ(Mode(output), 0640);
        EXPECT_EQ(Names(folder), std::vector<std::string>{"out.csv"});
        fs::remove(output);
      } else {
        EXPECT_TRUE(fs::is_empty(folder));
      }
    }
  }
}

TEST_F(FileCallFailures, ARemovalThatFailsNamesTheTemporaryFileLeftBehind) {
  const Breakage breakages[] = {[](FileCalls& c) { c.write = FailWrite; },
                                [](FileCalls& c) { c.rename = FailRename; }};
  const std::string messages[] = {": cannot write: No space left on device",
                                  ": cannot replace: Invalid cross-device link"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(messages[i]);
    WriteFile(output, "old\n");
    breakages[i](gFileCalls);
    gFileCalls.unlink = FailUnlink;
    const std::string message = Failure(target, bytes);
    gFileCalls = kSystemFileCalls;
    EXPECT_EQ(ReadFile(output), "old\n");
    const std::vector<std::string> names = Names(folder);
    ASSERT_EQ(names.size(), 2u);
    const std::string left = folder + "/" + names[0];
    EXPECT_TRUE(names[0].starts_with(".loadgraph-plot.")) << names[0];
    EXPECT_EQ(message, output + messages[i] + "; cannot remove the temporary file " + left +
                           ": Permission denied");
    fs::remove(left);
  }
}

// The looks at the output's name before a byte is written: a failure of
// any of them (a folder on the way that root may search, a link that cannot
// be read) stops the run with the old file as it was and nothing beside it.
TEST_F(FileCallFailures, AFailingLookAtTheNameLeavesTheOldFile) {
  const std::string link = scratch.File("link.csv");
  fs::create_symlink("out.csv", link);
  const struct {
    const char* step;
    Breakage breakIt;
    std::string name;
    std::string message;  // behind the name
  } cases[] = {
      {"stat", [](FileCalls& c) { c.stat = FailStat; }, output,
       ": cannot write: Permission denied"},
      {"readlink", [](FileCalls& c) { c.readlink = FailReadlink; }, link,
       ": cannot follow the link: Input/output error"},
      {"faccessat", [](FileCalls& c) { c.faccessat = RefuseAccess; }, output,
       ": cannot write: Permission denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    WriteFile(output, "old\n");
    c.breakIt(gFileCalls);
    EXPECT_EQ(Failure({c.name, -1}, bytes), c.name + c.message);
    gFileCalls = kSystemFileCalls;
    EXPECT_EQ(ReadFile(output), "old\n");
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"link.csv", "out.csv"}));
  }
}

// A device is written where it is: its open, write and close.
TEST_F(FileCallFailures, AFileWrittenInPlaceSaysWhichCallFailed) {
  const struct {
    Breakage breakIt;
    const char* message;
  } cases[] = {
      {[](FileCalls& c) { c.open = RefuseOpen; }, "/dev/null: cannot open: Permission denied"},
      {[](FileCalls& c) { c.write = FailWrite; },
       "/dev/null: cannot write: No space left on device"},
      {[](FileCalls& c) { c.close = FailClose; }, "/dev/null: cannot write: Input/output error"},
  };
  for (const auto& c : cases) {
    c.breakIt(gFileCalls);
    EXPECT_EQ(Failure({"/dev/null", -1}, bytes), c.message);
    gFileCalls = kSystemFileCalls;
  }
}

TEST_F(FileCallFailures, WritesGoOnAfterInterruptedAndPartialCalls) {
  WriteFile(output, "old\n");
  gFileCalls.write = WriteByteByByte;
  EXPECT_EQ(Failure(target, "a table\n"), "");
  gFileCalls = kSystemFileCalls;
  EXPECT_EQ(ReadFile(output), "a table\n");
  EXPECT_EQ(Names(folder), std::vector<std::string>{"out.csv"});
}

// The file keeps the mode mkostemp gave it; the write goes on.
TEST_F(FileCallFailures, AFailingFchmodDoesNotStopTheWrite) {
  for (const bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "over an old file" : "a new file");
    if (existing) WriteFile(output, "old\n");
    gFileCalls.fchmod = FailFchmod;
    EXPECT_EQ(Failure(target, bytes), "");
    gFileCalls = kSystemFileCalls;
    EXPECT_EQ(ReadFile(output), bytes);
    EXPECT_EQ(Mode(output), 0600);
    EXPECT_EQ(Names(folder), std::vector<std::string>{"out.csv"});
    fs::remove(output);
  }
}

// Only a privileged user can give the new file the old one's owner; for
// anyone else the attempt fails, and the file is theirs.
TEST_F(FileCallFailures, AFailingFchownDoesNotStopTheWrite) {
  if (geteuid() != 0) GTEST_SKIP() << "a file of another owner needs root to be made";
  WriteFile(output, "old\n");
  ASSERT_EQ(chown(output.c_str(), 65534, 65534), 0);
  gAskedOwner = 0;
  gFileCalls.fchown = FailFchown;
  EXPECT_EQ(Failure(target, bytes), "");
  gFileCalls = kSystemFileCalls;
  EXPECT_EQ(gAskedOwner, 65534u);
  EXPECT_EQ(ReadFile(output), bytes);
  struct stat status {};
  ASSERT_EQ(stat(output.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, geteuid());
  EXPECT_EQ(Names(folder), std::vector<std::string>{"out.csv"});
}

// The workbook's private file: its folder and file made, and read back.
class PrivateFileFailures : public FileCallFailures {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TMPDIR");
    if (old != nullptr) saved_ = old;
    setenv("TMPDIR", folder.c_str(), 1);
  }
  void TearDown() override {
    FileCallFailures::TearDown();
    if (saved_.empty()) {
      unsetenv("TMPDIR");
    } else {
      setenv("TMPDIR", saved_.c_str(), 1);
    }
    EXPECT_TRUE(fs::is_empty(folder));
  }

  // The message of the failure to make the file, or "".
  static std::string MakeFailure() {
    try {
      const PrivateFile file;
    } catch (const WorkbookError& error) {
      return error.what();
    }
    return "";
  }

 private:
  std::string saved_;
};

TEST_F(PrivateFileFailures, MakingItSaysWhereAndLeavesNothing) {
  gFileCalls.makeTemporaryFolder = RefuseTemporaryFolder;
  EXPECT_EQ(MakeFailure(),
            "cannot create a temporary folder in " + folder + ": No space left on device");
  gFileCalls = kSystemFileCalls;

  gFileCalls.makeTemporaryFile = RefuseTemporaryFile;
  const std::string message = MakeFailure();
  gFileCalls = kSystemFileCalls;
  EXPECT_TRUE(
      message.starts_with("cannot create a temporary file in " + folder + "/loadgraph-plot."))
      << message;
  EXPECT_TRUE(message.ends_with(": Too many open files")) << message;
}

TEST_F(PrivateFileFailures, ReadingItBackSaysWhichFile) {
  const Breakage breakages[] = {[](FileCalls& c) { c.open = RefuseOpen; },
                                [](FileCalls& c) { c.read = FailRead; }};
  const char* reasons[] = {": Permission denied", ": Input/output error"};
  for (int i = 0; i < 2; ++i) {
    const PrivateFile file;
    breakages[i](gFileCalls);
    try {
      file.Bytes();
      ADD_FAILURE() << "read";
    } catch (const WorkbookError& error) {
      EXPECT_EQ(error.what(), "cannot read the temporary file " + file.path() + reasons[i]);
    }
    gFileCalls = kSystemFileCalls;
  }
}

}  // namespace
}  // namespace loadgraph::plot
