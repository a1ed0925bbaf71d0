/*
 * Runs a console through its units and checks what EndOfRun sends and closes. The ordering test
 * replaces the platform's write with a recorder, so output for all handles lands in one sequence.
 * The closing test puts the real calls back and asks the system about each descriptor. Around
 * every test the fixture changes to the build directory, then restores gPlatform and deletes the
 * report files.
 */
#include "console/units/end_of_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "console/units/unit_table.h"
#include "console/units/units.h"
#include "console/units/units_capture.h"

namespace loadgraph {
namespace {

std::vector<std::pair<int, std::string>> gSequence;

// Claims the full length, so the caller sees a complete write; the bytes are copied because the
// buffer may be reused.
ssize_t SequenceWrite(int fd, const void* buffer, std::size_t length) {
  gSequence.emplace_back(fd, std::string(static_cast<const char*>(buffer), length));
  return static_cast<ssize_t>(length);
}

class EndOfRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(chdir(std::getenv("LOADGRAPH_BUILD")), 0);
    gSequence.clear();
    gPlatform.write = &SequenceWrite;
  }
  void TearDown() override {
    gPlatform = kSystemCalls;
    unlink("end-of-run-a.txt");
    unlink("end-of-run-b.txt");
  }
  // Gives -1 when no used entry has the unit.
  static int HandleOf(std::int16_t unit) {
    for (const UnitEntry& entry : Console().table) {
      if (entry.used && entry.unit == unit) return entry.channel.handle;
    }
    return -1;
  }
  static void Write(std::int16_t unit, const char* text) {
    const RecordSink sink = BeginOutput(unit);
    AppendText(sink, text);
    EndRecord(sink, true);
  }
};

// Entries close in table order (the order of connection), the screen last;
// the unit routed to the screen ends the screen's line once.
TEST_F(EndOfRunTest, ClosesInTableOrderAndEndsTheScreenLineOnce) {
  char program[] = "probe", a[] = "end-of-run-a.txt", b[] = "end-of-run-b.txt", con[] = "CON",
       err[] = "ERR";
  char* argv[] = {program, a, con, err, b, nullptr};
  StartConsole(5, argv);
  // Arguments go to units in order of first write, not by number: unit 4 takes the first file, 2
  // takes CON, 9 takes ERR and 3 the second file.
  Write(4, " to a");
  Write(2, " to screen");
  Write(9, " to error");
  Write(3, " to b");
  const int fileA = HandleOf(4), fileB = HandleOf(3);
  // Device text has already gone out, while file text still waits in its block; clearing leaves
  // just what EndOfRun sends.
  gSequence.clear();
  EXPECT_EQ(EndOfRun(), 0);
  const std::vector<std::pair<int, std::string>> expected = {
      {fileA, " to a\r\n"}, {kStdout, "\r\n"}, {kStderr, "\r\n"}, {fileB, " to b\r\n"}};
  EXPECT_EQ(gSequence, expected);
  EXPECT_FALSE(Console().screen.lineOpen);
}

// Devices and files opened by name are closed; the standard streams stay.
TEST_F(EndOfRunTest, ClosesWhatItOpenedAndLeavesTheStandardStreams) {
  gPlatform = kSystemCalls;
  char program[] = "probe", nul[] = "NUL", err[] = "ERR", a[] = "end-of-run-a.txt";
  char* argv[] = {program, nul, err, a, nullptr};
  StartConsole(4, argv);
  Write(1, " x");
  Write(2, "+");
  Write(3, " y");
  const int nulHandle = HandleOf(1), fileHandle = HandleOf(3);
  // A handle above standard error shows that NUL was really opened, and rules out the -1 of a
  // missing unit, for which fcntl would fail as well.
  ASSERT_GT(nulHandle, kStderr);
  EXPECT_EQ(EndOfRun(), 0);
  EXPECT_EQ(fcntl(nulHandle, F_GETFD), -1);
  EXPECT_EQ(fcntl(fileHandle, F_GETFD), -1);
  EXPECT_NE(fcntl(kStderr, F_GETFD), -1);
  EXPECT_NE(fcntl(kStdout, F_GETFD), -1);
}

}  // namespace
}  // namespace loadgraph
