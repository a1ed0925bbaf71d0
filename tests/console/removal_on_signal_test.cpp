// The files of a moment that a signal ending the process removes first: the
// process still ends by that signal, inherited ignores stay, and the
// dispositions found come back with the last note.
#include "console/removal_on_signal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/scratch.h"

namespace loadgraph {
namespace {

namespace fs = std::filesystem;

const RemovalCalls kCalls = {&::unlinkat, &::sigaction};

void (*HandlerOf(int signal))(int) {
  struct sigaction now {};
  sigaction(signal, nullptr, &now);
  return now.sa_handler;
}

class RemovalOnSignal : public ::testing::Test {
 protected:
  const testing::ScratchDir scratch;
  const fs::path folder = scratch.path() / "private";
  const fs::path file = folder / "file";
  void SetUp() override {
    fs::create_directory(folder);
    testing::WriteFile(file, "x");
  }
};

// The file first, the folder then, whatever the signal; the process ends by
// the signal (a core for SIGQUIT, which is the default action).
TEST_F(RemovalOnSignal, RemovesTheNotedAndEndsByTheSignal) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGUSR2, SIGALRM, SIGRTMAX}) {
    SCOPED_TRACE(signal);
    fs::create_directories(folder);
    testing::WriteFile(file, "x");
    EXPECT_EXIT(
        {
          RemoveOnSignal(kCalls, AT_FDCWD, folder.c_str(), AT_REMOVEDIR);
          RemoveOnSignal(kCalls, AT_FDCWD, file.c_str(), 0);
          raise(signal);
          std::exit(0);
        },
        ::testing::KilledBySignal(signal), "");
    EXPECT_FALSE(fs::exists(folder));
  }
}

// A name relative to an open folder.
TEST_F(RemovalOnSignal, TakesANameInAnOpenFolder) {
  EXPECT_EXIT(
      {
        const int open = ::open(folder.c_str(), O_PATH | O_DIRECTORY);
        RemoveOnSignal(kCalls, open, "file", 0);
        raise(SIGTERM);
        std::exit(0);
      },
      ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(fs::exists(folder));
}

TEST_F(RemovalOnSignal, InheritedIgnoreStaysAndForgottenFilesStay) {
  EXPECT_EXIT(
      {
        signal(SIGHUP, SIG_IGN);
        const int slot = RemoveOnSignal(kCalls, AT_FDCWD, file.c_str(), 0);
        raise(SIGHUP);  // ignored: the run goes on, the file stays
        if (!fs::exists(file) || HandlerOf(SIGHUP) != SIG_IGN) std::exit(3);
        ForgetRemoval(slot);
        raise(SIGTERM);
        std::exit(0);
      },
      ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(RemovalOnSignal, PutsTheDispositionsBackWithTheLastNote) {
  const int first = RemoveOnSignal(kCalls, AT_FDCWD, file.c_str(), 0);
  const int second = RemoveOnSignal(kCalls, AT_FDCWD, folder.c_str(), AT_REMOVEDIR);
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  EXPECT_NE(first, second);
  EXPECT_NE(HandlerOf(SIGTERM), SIG_DFL);
  ForgetRemoval(first);
  EXPECT_NE(HandlerOf(SIGTERM), SIG_DFL);
  ForgetRemoval(second);
  ForgetRemoval(second);  // a second forgetting changes nothing
  for (const int signal : {SIGTERM, SIGINT, SIGPIPE, SIGRTMIN}) {
    EXPECT_EQ(HandlerOf(signal), SIG_DFL) << signal;
  }
  EXPECT_TRUE(fs::exists(file));
}

// Before the end of the process the handlers stay: a signal then removes
// nothing and still ends the process by itself, as the default action
// would; an ignore found stays.
TEST_F(RemovalOnSignal, BeforeExitKeepsTheHandlersThatEndByTheSignal) {
  EXPECT_EXIT(
      {
        signal(SIGHUP, SIG_IGN);
        ForgetRemovalBeforeExit(RemoveOnSignal(kCalls, AT_FDCWD, file.c_str(), 0));
        if (HandlerOf(SIGTERM) == SIG_DFL || HandlerOf(SIGHUP) != SIG_IGN) std::exit(3);
        raise(SIGHUP);  // still ignored
        raise(SIGTERM);
        std::exit(0);
      },
      ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_TRUE(fs::exists(file));
}

// A note after that finds the handlers in place, and the last forgetting
// puts back what the first note found.
TEST_F(RemovalOnSignal, ANoteAfterTheHandlersStayedPutsTheFoundBack) {
  ForgetRemovalBeforeExit(RemoveOnSignal(kCalls, AT_FDCWD, file.c_str(), 0));
  EXPECT_NE(HandlerOf(SIGINT), SIG_DFL);
  const int slot = RemoveOnSignal(kCalls, AT_FDCWD, file.c_str(), 0);
  ASSERT_GE(slot, 0);
  ForgetRemoval(slot);
  for (const int signal : {SIGTERM, SIGINT, SIGRTMIN, SIGRTMAX}) {
    EXPECT_EQ(HandlerOf(signal), SIG_DFL) << signal;
  }
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(RemovalOnSignal, RefusesANameTooLongAndMoreNotesThanSlots) {
  const std::string tooLong(kRemovalNameRoom, 'a');
  EXPECT_EQ(RemoveOnSignal(kCalls, AT_FDCWD, tooLong.c_str(), 0), -1);
  int slots[kRemovalSlots];
  for (int& slot : slots) {
    slot = RemoveOnSignal(kCalls, AT_FDCWD, file.c_str(), 0);
    EXPECT_GE(slot, 0);
  }
  EXPECT_EQ(RemoveOnSignal(kCalls, AT_FDCWD, file.c_str(), 0), -1);
  for (const int slot : slots) ForgetRemoval(slot);
  EXPECT_EQ(HandlerOf(SIGTERM), SIG_DFL);
}

}  // namespace
}  // namespace loadgraph
