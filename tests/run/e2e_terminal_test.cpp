// The whole program on a terminal: standard input and output are one
// terminal, so the screen and the keyboard share one channel and its line
// state. The terminal echoes what is typed, so the typed lines are part of
// the expected screen, right where the user types them.

#include <gtest/gtest.h>

#include <set>

#include "run/e2e_harness.h"
#include "run/e2e_texts.h"

namespace loadgraph::e2e {
namespace {

const std::string kPrompt = OnDevice({RegionPrompt()}, Front::kNewLine);

// A read after a question that ended with a complete line starts a new line
// first, so the answer is typed at the start of the next one.
const std::string kNewAnswerLine = kCrLf;

// The screen bytes for a UTF-8 text: code page 866 in the C locale, and the
// text itself where the terminal is UTF-8 and the program converts.
std::string ForLocale(const std::string& utf8, const std::string& locale) {
  return locale == "C" ? Cp866(utf8) : utf8;
}

// The first menu of the run: nothing in front of its first record, which
// loses its blank; CR LF in front of each later record and of the prompt.
// The read behind the prompt writes nothing, since the prompt left the line
// to be continued: the answer is typed right behind "==>".
std::string FirstRegionQuestion() {
  return OnDevice(RegionMenu(), Front::kNothing) + kPrompt;
}

// The report of the centre (2) with 50000 MW used 6000 hours, as a file.
std::string ReferenceReport() {
  return TestData("report_centre_50000_6000.cp866");
}

TEST(E2eTerminal, DialogueWithRefusedUnreadableAndEmptyAnswers) {
  ScratchDir dir;
  TerminalRun terminal(dir, {}, "C");
  Script s;
  s.Show(Cp866(FirstRegionQuestion()));
  s.Type("5\n");
  // Refused. The value ended at its line end, which finished the line: the
  // user's Enter has moved the cursor to a new line, so the repeated menu
  // starts with nothing in front of it, directly under the answer.
  s.Show(Cp866(FirstRegionQuestion()));
  s.Type("x\n");  // unreadable, but its line was finished at the line end
  s.Show(Cp866(FirstRegionQuestion()));
  s.Type("abc def\n");
  // Unreadable "abc", ended by the blank: the line was never finished, so it
  // is still open and the menu's first record gets CR LF in front of it, an
  // empty line under the answer. The rest of the typed line is dropped.
  s.Show(Cp866(OnDevice(RegionMenu(), Front::kNewLine) + kPrompt));
  s.Type(",\n");  // an empty answer: the region is still the refused 5
  s.Show(Cp866(FirstRegionQuestion()));
  s.Type("2\n");
  // The load question's empty record finds no open line and sends nothing;
  // the next record's CR LF leaves one empty line under the answer.
  const std::string loadQuestion = OnDevice(LoadQuestion(), Front::kNothing) + kNewAnswerLine;
  s.Show(Cp866(loadQuestion));
  s.Type("500\n");
  s.Show(Cp866(loadQuestion));
  s.Type("1.2.3 50000\n");
  // Unreadable and its line left open: CR LF for the empty record as well,
  // two empty lines. The 50000 behind it was dropped with the line.
  s.Show(Cp866(OnDevice(LoadQuestion(), Front::kNewLine) + kNewAnswerLine));
  s.Type(",\n");
  s.Show(Cp866(loadQuestion));
  s.Type("\n");  // an empty line: nothing is written, the read waits on
  s.Type("50000\n");
  const std::string hoursQuestion = OnDevice(HoursQuestion(), Front::kNothing) + kNewAnswerLine;
  s.Show(Cp866(hoursQuestion));
  s.Type("3999\n");
  s.Show(Cp866(hoursQuestion));
  s.Type("(5000)\n");  // unreadable at its closing parenthesis, line end unread
  s.Show(Cp866(OnDevice(HoursQuestion(), Front::kNewLine) + kNewAnswerLine));
  s.Type("/\n");
  s.Show(Cp866(hoursQuestion));
  s.Type("6000\n");
  // No argument names the report: the question is written as it is; the
  // screen line was finished by the answer, so no CR LF comes first. A blank
  // answer asks again; blanks around the name are dropped.
  s.Show(NameQuestion());
  s.Type("   \n");
  s.Show(NameQuestion());
  s.Type("  report.txt  \n");
  const Outcome run = s.Play(terminal);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, "");
  // The report went to the file, and the screen's line was not open at the
  // end of the run: nothing follows the typed name.
  EXPECT_TRUE(SameBytes(run.screen, s.screen()));
  EXPECT_EQ(ReadFile(dir.File("report.txt")), ReferenceReport());
}

// The report on the screen: the name is a device name, so the tables are
// written with carriage control on the terminal, continuing its line state.
class ReportOnTheScreen : public ::testing::TestWithParam<const char*> {};

TEST_P(ReportOnTheScreen, SharesTheScreensLineState) {
  const std::string reference = ReferenceReport();
  ScratchDir dir;
  TerminalRun terminal(dir, {}, "C");
  Script s;
  s.Show(Cp866(FirstRegionQuestion()));
  s.Type("2\n");
  s.Show(Cp866(OnDevice(LoadQuestion(), Front::kNothing) + kNewAnswerLine));
  s.Type("50000\n");
  s.Show(Cp866(OnDevice(HoursQuestion(), Front::kNothing) + kNewAnswerLine));
  s.Type("6000\n");
  s.Show(NameQuestion());
  s.Type(std::string(GetParam()) + "\n");
  // The answer's Enter finished the line: the report's first record sends
  // nothing in front, each later one CR LF, each shown without its first
  // character; the run's end ends the last line, once.
  s.Show(OnDevice(Lines(reference), Front::kNothing) + kCrLf);
  const Outcome run = s.Play(terminal);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_TRUE(SameBytes(run.screen, s.screen()));
  EXPECT_FALSE(FileExists(dir.File(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(E2eNames, ReportOnTheScreen, ::testing::Values("con", "Con.lst", "USER"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (c == '.') c = '_';
                           }
                           return name;
                         });

// A study kept from an earlier run, which Ctrl-D in the dialogue must leave
// byte for byte.
const std::string kStoredStudy = "a stored study\r\n";

// A line typed at a question and the screen shown after it.
struct TypedStep {
  std::string line;
  std::string shownAfter;  // UTF-8
};

// Ctrl-D after the typed steps, with the report named on the command line
// and without: the run ends with the line for `question` on standard error,
// the end of the run ends the screen's open line, and the stored study is
// the only file, as it was.
void ExpectNoReportAfter(const std::string& locale, const std::vector<TypedStep>& steps,
                         const std::string& question) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"study.txt"}, {}}) {
    ScratchDir dir;
    WriteFile(dir.File("study.txt"), kStoredStudy);
    TerminalRun terminal(dir, args, locale);
    Script s;
    s.Show(ForLocale(FirstRegionQuestion(), locale));
    for (const TypedStep& step : steps) {
      s.Type(step.line);
      s.Show(ForLocale(step.shownAfter, locale));
    }
    s.TypeEndOfInput();
    s.Show(kCrLf);
    const Outcome run = s.Play(terminal);
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.errors, EndedAt(question));
    EXPECT_TRUE(SameBytes(run.screen, s.screen()));
    EXPECT_EQ(ReadFile(dir.File("study.txt")), kStoredStudy);
    EXPECT_EQ(FilesIn(dir), std::set<std::string>{"study.txt"});
  }
}

// Ctrl-D at the region prompt ends the dialogue: no report unit is
// connected, so neither the file-name question nor a report comes, and the
// end of the run ends the prompt's line. Checked in both locales: a UTF-8
// terminal shows the same screen converted.
class EndAtTheRegionPrompt : public ::testing::TestWithParam<const char*> {};

TEST_P(EndAtTheRegionPrompt, WritesNoReport) {
  ExpectNoReportAfter(GetParam(), {}, "the region");
}

// A UTF-8 locale that this machine has not generated is still UTF-8.
INSTANTIATE_TEST_SUITE_P(E2eLocales, EndAtTheRegionPrompt,
                         ::testing::Values("C", "C.UTF-8", "xx_XX.UTF-8"), [](const auto& info) {
                           const std::string locale = info.param;
                           if (locale == "C") return std::string("CodePage866");
                           return locale == "C.UTF-8" ? std::string("Utf8")
                                                      : std::string("MissingUtf8Locale");
                         });

// Ctrl-D at a later question, after answers typed and shown: the read had
// opened a new line for the answer, and the end of the run ends it.
struct LaterEnd {
  const char* name;
  std::vector<TypedStep> steps;
  const char* question;
};

void PrintTo(const LaterEnd& end, std::ostream* out) {
  *out << end.name;
}

const std::string kLoadQuestion = OnDevice(LoadQuestion(), Front::kNothing) + kNewAnswerLine;
const std::string kHoursQuestion = OnDevice(HoursQuestion(), Front::kNothing) + kNewAnswerLine;

const LaterEnd kLaterEnds[] = {
    {"AtTheLoadQuestion", {{"1\n", kLoadQuestion}}, "the annual maximum load"},
    {"AfterARefusedLoad",
     {{"1\n", kLoadQuestion}, {"500\n", kLoadQuestion}},
     "the annual maximum load"},
    {"AtTheHoursQuestion",
     {{"1\n", kLoadQuestion}, {"50000\n", kHoursQuestion}},
     "the hours of use"},
};

class EndAtALaterQuestion : public ::testing::TestWithParam<LaterEnd> {};

TEST_P(EndAtALaterQuestion, WritesNoReport) {
  ExpectNoReportAfter("C", GetParam().steps, GetParam().question);
}

INSTANTIATE_TEST_SUITE_P(E2eTerminal, EndAtALaterQuestion, ::testing::ValuesIn(kLaterEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the screen is the terminal, the answers come from a file: two
// channels again, so the record after the prompt goes on in the prompt's line
// with its blank, although the screen is a terminal.
TEST(E2eTerminal, AnswersFromAFile) {
  ScratchDir dir;
  TerminalRun terminal(dir, {"r.txt"}, "C", "5\n3\n");
  Script s;
  s.Show(Cp866(FirstRegionQuestion() + OnDevice(RegionMenu(), Front::kWhole) + kPrompt +
               OnDevice(LoadQuestion(), Front::kWhole)));
  // The input ends at the load question; the run's end ends the open line.
  s.Show(kCrLf);
  const Outcome run = s.Play(terminal);
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_EQ(run.errors, EndedAt("the annual maximum load"));
  EXPECT_TRUE(SameBytes(run.screen, s.screen()));
  EXPECT_FALSE(FileExists(dir.File("r.txt")));
}

// Answers given as options are not asked on the terminal either: the
// question left is the first thing on the screen, and with all three given
// the screen stays empty.
TEST(E2eTerminal, AnswersGivenAsOptionsAreNotAsked) {
  ScratchDir dir;
  TerminalRun terminal(dir, {"--region", "centre", "--maximum=50000", "r.txt"}, "C");
  Script s;
  s.Show(Cp866(OnDevice(HoursQuestion(), Front::kNothing)) + kNewAnswerLine);
  s.Type("6000\n");
  const Outcome run = s.Play(terminal);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_TRUE(SameBytes(run.screen, s.screen()));
  EXPECT_TRUE(SameBytes(ReadFile(dir.File("r.txt")), ReferenceReport()));

  ScratchDir allGiven;
  TerminalRun silent(allGiven, {"--region", "2", "--maximum", "50000", "--hours", "6000", "r.txt"},
                     "C");
  const Outcome quiet = Script().Play(silent);
  EXPECT_EQ(quiet.exitStatus, 0);
  EXPECT_EQ(quiet.screen, "");
  EXPECT_TRUE(SameBytes(ReadFile(allGiven.File("r.txt")), ReferenceReport()));
}

// A typed line longer than one keyboard read (132 bytes) is unreadable as a
// whole: the region menu comes once, and the next answer is a new line.
TEST(E2eTerminal, LineLongerThanOneRead) {
  ScratchDir dir;
  TerminalRun terminal(dir, {"r.txt"}, "C");
  Script s;
  s.Show(Cp866(FirstRegionQuestion()));
  s.Type(std::string(140, '1') + "\n");
  // The read filled its 132 bytes without a line end: the line never got
  // finished, so it is still open and the menu starts with CR LF.
  s.Show(Cp866(OnDevice(RegionMenu(), Front::kNewLine) + kPrompt));
  s.TypeEndOfInput();
  s.Show(kCrLf);
  const Outcome run = s.Play(terminal);
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_EQ(run.errors, EndedAt("the region"));
  EXPECT_TRUE(SameBytes(run.screen, s.screen()));
  EXPECT_FALSE(FileExists(dir.File("r.txt")));
}

}  // namespace
}  // namespace loadgraph::e2e
