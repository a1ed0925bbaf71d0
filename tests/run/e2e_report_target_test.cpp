// Report names that lead somewhere other than a fresh disk file: the very
// file the program's standard output or standard error already writes, and
// files that are not regular.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "run/e2e_harness.h"
#include "run/e2e_texts.h"

namespace loadgraph::e2e {
namespace {

const std::string kAnswers = "2\n50000\n6000\n";

// The screen of those answers on a separate screen channel, up to the open
// line the hours question leaves.
std::string Dialogue() {
  return Cp866(AcceptedDialogue());
}

std::string CentreReport() {
  return TestData("report_centre_50000_6000.cp866");
}

// The report named as the file behind standard output or standard error:
// it is written through that stream, behind what the stream has written and
// without cutting the file, so a log keeps its earlier lines, then holds
// the dialogue, its open line ended, then the whole report.
struct SharedStream {
  const char* name;
  std::string report;
  Plumbing plumbing;
  std::optional<std::string> screenBefore;
  std::optional<std::string> errorsBefore;
  bool onErrors;  // the report follows on standard error, not on the screen
};

void PrintTo(const SharedStream& c, std::ostream* out) {
  *out << c.name;
}

const std::string kEarlier = "earlier line 1\r\nearlier line 2\r\n";

const SharedStream kSharedStreams[] = {
    {"DevStdoutAppended", "/dev/stdout", Plumbing::kFiles, kEarlier, std::nullopt, false},
    {"DevFdOne", "/dev/fd/1", Plumbing::kFiles, std::nullopt, std::nullopt, false},
    {"ProcSelfFdOnAPipe", "/proc/self/fd/1", Plumbing::kPipes, std::nullopt, std::nullopt, false},
    // "loadgraph .screen > .screen": the plain path of the file on stdout.
    {"PlainPathOfTheScreenFile", ".screen", Plumbing::kFiles, std::nullopt, std::nullopt, false},
    {"DevStderrAppended", "/dev/stderr", Plumbing::kFiles, std::nullopt, kEarlier, true},
};

class ReportOnAStandardStream : public ::testing::TestWithParam<SharedStream> {};

TEST_P(ReportOnAStandardStream, FollowsWhatTheStreamHolds) {
  const SharedStream& c = GetParam();
  ScratchDir dir;
  RedirectedRun run{{c.report}, kAnswers, c.plumbing};
  run.screenBefore = c.screenBefore;
  run.errorsBefore = c.errorsBefore;
  const Outcome outcome = RunRedirected(dir, run);
  EXPECT_EQ(outcome.exitStatus, 0);
  const std::string screen = c.screenBefore.value_or("") + Dialogue() + kCrLf;
  const std::string errors = c.errorsBefore.value_or("");
  if (c.onErrors) {
    EXPECT_TRUE(SameBytes(outcome.screen, screen));
    EXPECT_TRUE(SameBytes(outcome.errors, errors + CentreReport()));
  } else {
    EXPECT_TRUE(SameBytes(outcome.screen, screen + CentreReport()));
    EXPECT_TRUE(SameBytes(outcome.errors, errors));
  }
}

INSTANTIATE_TEST_SUITE_P(E2eReportTargets, ReportOnAStandardStream,
                         ::testing::ValuesIn(kSharedStreams),
                         [](const auto& info) { return std::string(info.param.name); });

// On a terminal the report named /dev/stdout goes to the terminal through
// the program's own standard output: the answers' Enter has ended the
// screen's line, so the report's lines follow at once, as a file holds them,
// and nothing comes after them.
TEST(E2eReportTargets, DevStdoutOnATerminal) {
  ScratchDir dir;
  TerminalRun terminal(dir, {"/dev/stdout"}, "C");
  Script s;
  s.Show(
      Cp866(OnDevice(RegionMenu(), Front::kNothing) + OnDevice({RegionPrompt()}, Front::kNewLine)));
  s.Type("2\n");
  s.Show(Cp866(OnDevice(LoadQuestion(), Front::kNothing) + kCrLf));
  s.Type("50000\n");
  s.Show(Cp866(OnDevice(HoursQuestion(), Front::kNothing) + kCrLf));
  s.Type("6000\n");
  s.Show(CentreReport());
  const Outcome outcome = s.Play(terminal);
  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_EQ(outcome.errors, "");
  EXPECT_TRUE(SameBytes(outcome.screen, s.screen()));
}

// Everything a FIFO's reader gets until every writer has closed it; a
// writer that never comes gives nothing.
std::string ReadFifo(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return "cannot open the FIFO";
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::string got;
  char chunk[4096];
  pollfd ready{fd, POLLIN, 0};
  while (poll(&ready, 1, 10000) > 0) {
    const ssize_t size = read(fd, chunk, sizeof chunk);
    if (size <= 0) break;
    got.append(chunk, static_cast<std::size_t>(size));
  }
  close(fd);
  return got;
}

// A FIFO that nobody reads yet: the program waits for a reader, as the
// shell's ">" would, instead of reading its own report away and ending.
TEST(E2eReportTargets, FifoWaitsForItsReader) {
  ScratchDir dir;
  ASSERT_EQ(mkfifo(dir.File("ff").c_str(), 0666), 0);
  auto run = std::async(std::launch::async, [&dir] {
    return RunRedirected(dir, {{"ff"}, kAnswers});
  });
  EXPECT_EQ(run.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout)
      << "the run ended with no reader of its report";
  EXPECT_TRUE(SameBytes(ReadFifo(dir.File("ff")), CentreReport()));
  const Outcome outcome = run.get();
  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_EQ(outcome.errors, "");
  EXPECT_TRUE(SameBytes(outcome.screen, Dialogue() + kCrLf));
}

}  // namespace
}  // namespace loadgraph::e2e
