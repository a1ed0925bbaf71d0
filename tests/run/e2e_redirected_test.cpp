// The whole program with its input and output redirected: the screen and the
// keyboard are then two channels, so reading an answer never touches the
// screen's line state.

#include <gtest/gtest.h>

#include "run/e2e_harness.h"
#include "run/e2e_texts.h"

namespace loadgraph::e2e {
namespace {

// The report of the centre with a maximum of 50000 MW used 6000 hours, as the
// tables' texts and the calculations give it.
std::string CentreReport() {
  return TestData("report_centre_50000_6000.cp866");
}

// A full dialogue where every question meets a refused, an unreadable and an
// empty answer before the accepted one.
const std::string kAnswers =
    "5\n"            // region out of range: refused
    "abc def\n"      // unreadable twice: the rest behind "abc" stays for the next read
    ",\n"            // empty answer: region still the refused 5
    "\n"             // an empty line is skipped without a new question
    "2\n"            // accepted
    "500\n"          // load out of range
    ",\n"            // empty answer
    "1.2.3 50000\n"  // unreadable; the next read goes on behind it and takes 50000
    "3999\n"         // hours out of range
    "/\n"            // empty answer
    "(5000)\n"       // unreadable; its line end is a blank skipped by the next read
    "\n"
    "  6000  \n";  // accepted

// The screen of that dialogue on a separate screen channel.
std::string DialogueScreen() {
  const std::string prompt = OnDevice({RegionPrompt()}, Front::kNewLine);
  std::string screen;
  // The first record of the run: no line is open, so nothing goes in front
  // of it and its blank control is dropped; every later record of the menu
  // and the prompt has an open line in front of it, so CR LF.
  screen += OnDevice(RegionMenu(), Front::kNothing) + prompt;
  // The prompt ends without advance, so the next record goes out whole, its
  // blank included, right behind "==>": once after 5, twice for "abc def"
  // (6101 for "abc", then for "def"), once after the empty answer. The empty
  // line in front of the accepted 2 writes nothing.
  for (int asked = 0; asked < 4; ++asked) {
    screen += OnDevice(RegionMenu(), Front::kWhole) + prompt;
  }
  // The load question's empty first record follows the prompt as well: a
  // lone blank behind "==>".
  screen += OnDevice(LoadQuestion(), Front::kWhole);
  // The reads on their own channel leave the screen's line open, so every
  // later question starts with CR LF for its empty record: after 500, after
  // the empty answer and after 1.2.3, whose rest then gives 50000.
  for (int asked = 0; asked < 3; ++asked) screen += OnDevice(LoadQuestion(), Front::kNewLine);
  // The hours question: first, after 3999, after "/" and after "(5000)".
  for (int asked = 0; asked < 4; ++asked) screen += OnDevice(HoursQuestion(), Front::kNewLine);
  return Cp866(screen);
}

class RedirectedDialogue : public ::testing::TestWithParam<Plumbing> {};

TEST_P(RedirectedDialogue, ReportNamedByArgument) {
  ScratchDir dir;
  WriteFile(dir.File("report.txt"), std::string(5000, 'x'));  // replaced, not kept
  const Outcome run = RunRedirected(dir, {{"report.txt"}, kAnswers, GetParam()});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, "");
  // The end of the run ends the screen's open line.
  EXPECT_TRUE(SameBytes(run.screen, DialogueScreen() + kCrLf));
  EXPECT_TRUE(SameBytes(ReadFile(dir.File("report.txt")), CentreReport()));
}

TEST_P(RedirectedDialogue, ReportNamedInTheInput) {
  ScratchDir dir;
  // The name is the next line of the same input; a blank line asks again.
  const Outcome run = RunRedirected(dir, {{}, kAnswers + "   \n  named.lst  \n", GetParam()});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, "");
  // The screen's line is open, so CR LF puts the question on a line of its
  // own; asking again repeats only the question. The run's end then ends the
  // screen line that the last record left open.
  EXPECT_TRUE(
      SameBytes(run.screen, DialogueScreen() + kCrLf + NameQuestion() + NameQuestion() + kCrLf));
  EXPECT_TRUE(SameBytes(ReadFile(dir.File("named.lst")), CentreReport()));
}

INSTANTIATE_TEST_SUITE_P(E2ePlumbing, RedirectedDialogue,
                         ::testing::Values(Plumbing::kFiles, Plumbing::kPipes),
                         [](const auto& info) {
                           return info.param == Plumbing::kFiles ? std::string("Files")
                                                                 : std::string("Pipes");
                         });

// Accepted answers straight away, for each region: the report file holds the
// tables exactly, and the screen shows each question once. Standard error
// holds nothing, but for a warning when some load lies above the annual
// maximum.
struct Study {
  const char* answers;
  const char* report;
  const char* errors = "";
};

// The warning of the far south at 120000 MW and 8760 hours of use, whose
// winter day goes above the annual maximum.
constexpr const char* kFarSouthWarning =
    "loadgraph: warning: the winter day reaches 126427 MW at hour 4, above the annual maximum "
    "of 120000 MW; at 8760 hours of use the built-in coefficients are extended beyond the range "
    "they were set for\r\n";

void PrintTo(const Study& study, std::ostream* out) {
  *out << study.report;
}

class StraightDialogue : public ::testing::TestWithParam<Study> {};

TEST_P(StraightDialogue, ReportFileHoldsBothTables) {
  ScratchDir dir;
  const Outcome run = RunRedirected(dir, {{"out.txt"}, GetParam().answers});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, GetParam().errors);
  const std::string screen =
      OnDevice(RegionMenu(), Front::kNothing) + OnDevice({RegionPrompt()}, Front::kNewLine) +
      OnDevice(LoadQuestion(), Front::kWhole) + OnDevice(HoursQuestion(), Front::kNewLine) + kCrLf;
  EXPECT_TRUE(SameBytes(run.screen, Cp866(screen)));
  EXPECT_TRUE(SameBytes(ReadFile(dir.File("out.txt")), TestData(GetParam().report)));
}

INSTANTIATE_TEST_SUITE_P(
    E2eRegions, StraightDialogue,
    ::testing::Values(Study{"1\n1000\n4000\n", "report_north_1000_4000.cp866"},
                      Study{"2 \n 50000\n6000\n", "report_centre_50000_6000.cp866"},
                      Study{"3,\n87654.3\n7777.7\n", "report_south_87654.3_7777.7.cp866"},
                      Study{"4\n1.2E5\n8760\n", "report_far_south_120000_8760.cp866",
                            kFarSouthWarning}),
    [](const auto& info) { return std::to_string(info.index + 1); });

// The report named as a device: it gets carriage control like the screen. On
// "CON" it shares the screen's channel, whose line the hours question left
// open, so its first record gets CR LF in front; "ERR" is a channel of its
// own, fresh, so its first record has nothing in front; "NUL" swallows it.
// Each open device line is ended once at the end of the run.
TEST(E2eDeviceReport, OnTheScreenOnStandardErrorAndNowhere) {
  const std::string dialogue =
      Cp866(OnDevice(RegionMenu(), Front::kNothing) + OnDevice({RegionPrompt()}, Front::kNewLine) +
            OnDevice(LoadQuestion(), Front::kWhole) + OnDevice(HoursQuestion(), Front::kNewLine));
  const Records report = Lines(CentreReport());
  const std::string answers = "2\n50000\n6000\n";
  ScratchDir dir;
  Outcome run = RunRedirected(dir, {{"con"}, answers});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_TRUE(SameBytes(run.screen, dialogue + OnDevice(report, Front::kNewLine) + kCrLf));
  run = RunRedirected(dir, {{"ERR"}, answers});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_TRUE(SameBytes(run.screen, dialogue + kCrLf));
  EXPECT_TRUE(SameBytes(run.errors, OnDevice(report, Front::kNothing) + kCrLf));
  run = RunRedirected(dir, {{"nul.txt"}, answers});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_TRUE(SameBytes(run.screen, dialogue + kCrLf));
  EXPECT_FALSE(FileExists(dir.File("nul.txt")));
  EXPECT_FALSE(FileExists(dir.File("con")));
  EXPECT_FALSE(FileExists(dir.File("ERR")));
}

// The warning comes after the report is closed: a report on standard error
// ends, with its open line, before the warning begins. It names the largest
// load, the first of equal ones, rounded as the report prints it; and the
// hours of use as they were answered.
TEST(E2eLoadWarning, FollowsTheReportAndNamesTheLargestLoad) {
  ScratchDir dir;
  Outcome run = RunRedirected(dir, {{"ERR"}, "4\n120000\n8760\n"});
  EXPECT_EQ(run.exitStatus, 0);
  const Records report = Lines(TestData("report_far_south_120000_8760.cp866"));
  EXPECT_TRUE(SameBytes(run.errors, OnDevice(report, Front::kNothing) + kCrLf + kFarSouthWarning));
  run = RunRedirected(dir, {{"out.txt"}, "2\n100000\n8760\n"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors,
            "loadgraph: warning: the summer day reaches 111856 MW at hour 4, above the annual "
            "maximum of 100000 MW; at 8760 hours of use the built-in coefficients are extended "
            "beyond the range they were set for\r\n");
  run = RunRedirected(dir, {{"out.txt"}, "3\n50000\n8190.5\n"});
  // The report's row of hour 21 shows the same rounded load.
  EXPECT_NE(ReadFile(dir.File("out.txt")).find("\xb3 21  \xb3   50001."), std::string::npos);
  EXPECT_EQ(run.errors,
            "loadgraph: warning: the winter day reaches 50001 MW at hour 21, above the annual "
            "maximum of 50000 MW; at 8190.5 hours of use the built-in coefficients are extended "
            "beyond the range they were set for\r\n");
}

// Answers from a file whose lines end in CR LF, and from one whose last line
// has no line end: the same dialogue, the name read from the same input.
class LineEnds : public ::testing::TestWithParam<const char*> {};

TEST_P(LineEnds, GiveTheSameRun) {
  ScratchDir dir;
  const Outcome run = RunRedirected(dir, {{}, GetParam()});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, "");
  const std::string dialogue =
      Cp866(OnDevice(RegionMenu(), Front::kNothing) + OnDevice({RegionPrompt()}, Front::kNewLine) +
            OnDevice(LoadQuestion(), Front::kWhole) + OnDevice(HoursQuestion(), Front::kNewLine));
  EXPECT_TRUE(SameBytes(run.screen, dialogue + kCrLf + NameQuestion() + kCrLf));
  EXPECT_TRUE(SameBytes(ReadFile(dir.File("out.txt")), CentreReport()));
}

INSTANTIATE_TEST_SUITE_P(E2eInput, LineEnds,
                         ::testing::Values("2\r\n50000\r\n6000\r\nout.txt\r\n",
                                           "2\n50000\n6000\nout.txt"),
                         [](const auto& info) {
                           return info.index == 0 ? std::string("CrLf")
                                                  : std::string("LastLineUnended");
                         });

}  // namespace
}  // namespace loadgraph::e2e
