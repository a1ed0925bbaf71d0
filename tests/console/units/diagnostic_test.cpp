/*
 * Checks how a failing run ends: error codes become numbered failures, failures become text, and
 * whole runs stop with status 1. The first tests call the mapping and the writer directly. The
 * later ones start the console and write records, some with an entry of gPlatform replaced by a
 * function that fails with gFailingError. These runs happen inside EXPECT_EXIT, in a child
 * process, so neither the exit nor the replaced call reaches the test program itself.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "console/units/end_of_run.h"
#include "console/units/run_diagnostic.h"
#include "console/units/units.h"
#include "console/units/units_capture.h"

namespace loadgraph {
namespace {

struct ErrnoCase {
  int error;
  int number;
};

// The number depends on the statement as well as the error: EACCES is 6414 here but 6421 for a
// write, while ENOSPC is 6422 for both.
TEST(ErrnoMap, GroupsOpenFailuresUnderTheirNumbers) {
  const ErrnoCase cases[] = {
      {ENOENT, 6416}, {ENOTDIR, 6416}, {EACCES, 6414}, {EPERM, 6414},  {EISDIR, 6414},
      {EROFS, 6414},  {EMFILE, 6417},  {ENFILE, 6417}, {EEXIST, 6415}, {EINVAL, 6412},
      {ENOMEM, 6700}, {ENOSPC, 6422},  {EDQUOT, 6422}, {EXDEV, 6412},
  };
  for (const ErrnoCase& c : cases) EXPECT_EQ(OpenFailure(c.error).number, c.number) << c.error;
}

// EXDEV comes under 6421 with a text that carries the raw error number, as the layout test below
// shows.
TEST(ErrnoMap, GroupsWriteFailuresUnderTheirNumbers) {
  const ErrnoCase cases[] = {
      {ENOSPC, 6422}, {EDQUOT, 6422}, {EFBIG, 6422}, {EACCES, 6421},
      {EPERM, 6421},  {EAGAIN, 6421}, {EIO, 6421},   {EXDEV, 6421},
  };
  for (const ErrnoCase& c : cases) EXPECT_EQ(WriteFailure(c.error).number, c.number) << c.error;
}

TEST(RunDiagnostics, HaveTheirExactLayoutOnStandardError) {
  CaptureScope capture;
  WriteRunDiagnostic(Statement::open, "a/b.txt", 7, OpenFailure(ENOENT));
  WriteRunDiagnostic(Statement::write, "CON", 3, WriteFailure(ENOSPC));
  WriteRunDiagnostic(Statement::close, "x", 1, WriteFailure(EXDEV));
  EXPECT_EQ(gCaptured[kStderr].bytes,
            "\r\nrun-time error F6416: OPEN(a/b.txt)\r\n- no such file or directory\r\n"
            "\r\nrun-time error F6422: WRITE(CON)\r\n- no space left on the device\r\n"
            "\r\nrun-time error F6421: CLOSE(x)\r\n- the system refused the write, error " +
                std::to_string(EXDEV) + "\r\n");
  EXPECT_EQ(gCaptured[kStderr].sizes.size(), 3u);  // each diagnostic in one write
}

// A name cannot send control bytes to the terminal that shows the
// diagnostic: they are shown escaped; every other byte as it is.
TEST(RunDiagnostics, ShowControlBytesOfTheNameEscaped) {
  // The name is passed with its length, so the zero byte in the third case belongs to it and is
  // shown as \000. Control bytes without a short escape take three octal digits: 0x7f becomes
  // \177.
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {"a\033[2Jb", "a\\033[2Jb"},
      {"line\nnext\r\tend", "line\\nnext\\r\\tend"},
      {std::string("a\0b\x01\x7f", 5), "a\\000b\\001\\177"},
      {"Жx\\y ~", "Жx\\y ~"},
      {std::string(81, '\x1b'),
       [] {
         std::string all;
         // Each escape byte grows to four characters, so 81 bytes must come out as 324, with none
         // cut off.
         for (int i = 0; i < 81; ++i) all += "\\033";
         return all;
       }()},
  };
  for (const auto& c : cases) {
    CaptureScope capture;
    WriteRunDiagnostic(Statement::open, c.name.data(), c.name.size(), OpenFailure(ENOENT));
    EXPECT_EQ(gCaptured[kStderr].bytes,
              "\r\nrun-time error F6416: OPEN(" + c.shown + ")\r\n- no such file or directory\r\n");
  }
}

// Failures the system will not produce on demand, through a stand-in for
// one system call; and the unit table's own refusals, caused for real.
int gFailingError = 0;
int gCreatingOpens = 0;

// Plays a file that appears between two opens: an open without O_CREAT is told the file is
// missing, and the one that would create it then fails with gFailingError.
int OpenFailingCreation(const char* path, int flags, mode_t mode) {
  if ((flags & O_CREAT) == 0) {
    errno = ENOENT;
    return -1;
  }
  ++gCreatingOpens;
  errno = gFailingError;
  (void)path;
  (void)mode;
  return -1;
}

int OpenFailing(const char*, int, mode_t) {
  errno = gFailingError;
  return -1;
}

// Standard error still gets the real write; otherwise the diagnostic that EXPECT_EXIT matches
// would be lost too.
ssize_t WriteFailing(int fd, const void* buffer, std::size_t length) {
  if (fd == kStderr) return ::write(fd, buffer, length);
  errno = gFailingError;
  return -1;
}

int PipeFailing(int*, int) {
  errno = gFailingError;
  return -1;
}

class SeamFailures : public ::testing::Test {
 protected:
  // The file names are relative, so the build directory is made current before a child process
  // starts and inherits it.
  void SetUp() override {
    ASSERT_EQ(chdir(std::getenv("LOADGRAPH_BUILD")), 0);
    gPlatform = kSystemCalls;
  }
  void TearDown() override {
    gPlatform = kSystemCalls;
    unlink(name);
  }
  char program[8] = "probe";
  char name[40] = "diagnostic-seam.txt";
  char* argv[4] = {program, name, name, nullptr};
  // Points into argv itself, so twice[0] is argv[1], the first name after the program.
  char** twice = argv + 1;
  // Cuts the shared argv after its first name; callers pass a count of 2 with it.
  char** OneName() {
    argv[2] = nullptr;
    return argv;
  }
};

// The report file is opened when its unit is first used, so a failing open strikes here and not in
// StartConsole.
void WriteReport() {
  const RecordSink sink = BeginOutput(ReportUnit);
  AppendText(sink, " line");
  EndRecord(sink, true);
  std::exit(EndOfRun());
}

TEST_F(SeamFailures, CreationRaceIsF6415) {
  EXPECT_EXIT(
      {
        gFailingError = EEXIST;
        gPlatform.open = &OpenFailingCreation;
        StartConsole(2, OneName());
        WriteReport();
      },
      ::testing::ExitedWithCode(1),
      "\r\nrun-time error F6415: OPEN\\(diagnostic-seam.txt\\)\r\n- the file was created by "
      "another program between the test and its creation\r\n");
}

// The pattern stops after the dash, so the number is checked but the wording of the reason is left
// free.
TEST_F(SeamFailures, OpenRefusalsHaveTheirNumbers) {
  const ErrnoCase cases[] = {{EINVAL, 6412}, {ENOMEM, 6700}};
  for (const ErrnoCase& c : cases) {
    EXPECT_EXIT(
        {
          gFailingError = c.error;
          gPlatform.open = &OpenFailing;
          StartConsole(2, OneName());
          WriteReport();
        },
        ::testing::ExitedWithCode(1),
        "run-time error F" + std::to_string(c.number) + ": OPEN\\(diagnostic-seam.txt\\)\r\n- ");
  }
}

TEST_F(SeamFailures, NoPipeForThePrintCommandIsF6417) {
  EXPECT_EXIT(
      {
        gFailingError = EMFILE;
        gPlatform.pipe2 = &PipeFailing;
        char printer[] = "PRN";
        char** args = OneName();
        args[1] = printer;
        StartConsole(2, args);
        WriteReport();
      },
      ::testing::ExitedWithCode(1), "run-time error F6417: OPEN\\(PRN\\)\r\n- ");
}

// The write is replaced after StartConsole, which therefore still runs with the real call.
TEST_F(SeamFailures, RefusedWriteIsF6421) {
  EXPECT_EXIT(
      {
        StartConsole(2, OneName());
        gFailingError = EACCES;
        gPlatform.write = &WriteFailing;
        const RecordSink screen = BeginOutput(ConsoleUnit);
        AppendText(screen, " menu");
        EndRecord(screen, true);
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "run-time error F6421: WRITE\\(CON\\)\r\n- access refused\r\n");
}

// There are 21 names for the 21 units 10 to 30, and the zeroed last element of many ends the list.
// Repeating NUL is no obstacle: the run must stop for want of a table entry, not because the
// device is already connected.
TEST_F(SeamFailures, FullUnitTableIsF6418) {
  EXPECT_EXIT(
      {
        char nul[] = "NUL";
        char* many[23] = {program};
        for (int i = 1; i <= 21; ++i) many[i] = nul;
        StartConsole(22, many);
        for (std::int16_t unit = 10; unit <= 30; ++unit) EndRecord(BeginOutput(unit), true);
        std::exit(0);
      },
      ::testing::ExitedWithCode(1),
      "run-time error F6418: OPEN\\(NUL\\)\r\n- no free entry is left in the unit table\r\n");
}

// Both arguments are the same regular file, so unit 1 connects it and unit 2 must be refused. The
// first connection may leave the file behind, which TearDown removes.
TEST_F(SeamFailures, OneFileOnTwoUnitsIsF6413) {
  EXPECT_EXIT(
      {
        twice[0] = twice[1] = name;
        twice[2] = nullptr;
        StartConsole(3, argv);
        EndRecord(BeginOutput(1), true);
        EndRecord(BeginOutput(2), true);
        std::exit(0);
      },
      ::testing::ExitedWithCode(1),
      "run-time error F6413: OPEN\\(diagnostic-seam.txt\\)\r\n- the file is already connected");
}

}  // namespace
}  // namespace loadgraph
