#include "console/units/platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "console/internal_error.h"
#include "console/units/run_diagnostic.h"

namespace loadgraph {
namespace {

// Stand-ins that show which way the process left: the platform's exit
// shifts the status, so that a status of the system's own _exit tells that
// the call went round the table.
void ExitShifted(int status) {
  ::_exit(40 + status);
}

void ExitComingBack(int) {}

TEST(PlatformDeathTest, TheRunStopsThroughTheExitOfThePlatform) {
  EXPECT_EXIT(
      {
        gPlatform.exitProcess = &ExitShifted;
        StopRun(Statement::open, "x", 1, kUnitTableFull);
      },
      ::testing::ExitedWithCode(41), "run-time error F6418: OPEN\\(x\\)");
}

TEST(PlatformDeathTest, AnInternalErrorStopsThroughThePlatform) {
  EXPECT_EXIT(
      {
        gPlatform.exitProcess = &ExitShifted;
        StopAtInternalError("a fault of the test's own");
      },
      ::testing::ExitedWithCode(42), "^loadgraph: internal error: a fault of the test's own\n$");
}

// A standard error that cannot be written (a full device) changes nothing
// of the stop.
TEST(PlatformDeathTest, AnInternalErrorStopsWhenStandardErrorFails) {
  EXPECT_EXIT(
      {
        const int full = open("/dev/full", O_WRONLY);
        if (full < 0 || dup2(full, kStderr) < 0) ::_exit(100);
        StopAtInternalError("unheard");
      },
      ::testing::ExitedWithCode(2), "^$");
}

// A stand-in for the exit that comes back does not let the caller go on.
TEST(PlatformDeathTest, AnExitThatComesBackStillLeaves) {
  EXPECT_EXIT(
      {
        gPlatform.exitProcess = &ExitComingBack;
        LeaveProcess(3);
      },
      ::testing::ExitedWithCode(3), "^$");
}

}  // namespace
}  // namespace loadgraph
