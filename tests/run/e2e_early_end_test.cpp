// Runs whose redirected input ends before the dialogue is done: the run goes
// on with the answers as they stand, or stops at the file-name question, and
// ends with the matching exit status.

#include <gtest/gtest.h>

#include <filesystem>

#include "run/e2e_harness.h"
#include "run/e2e_report_shape.h"
#include "run/e2e_texts.h"

namespace loadgraph::e2e {
namespace {

const std::string kPrompt = OnDevice({RegionPrompt()}, Front::kNewLine);

// The screen up to the first read: the run's first record has nothing in
// front of it and loses its blank, every later one gets CR LF in front.
const std::string kFirstQuestion = OnDevice(RegionMenu(), Front::kNothing) + kPrompt;

// The diagnostic for a failure of the report unit: its number, the statement
// and the name, then a line saying the failure in words.
::testing::AssertionResult IsDiagnostic(const std::string& errors, const std::string& number,
                                        const std::string& statement, const std::string& name) {
  const std::string head =
      kCrLf + "run-time error " + number + ": " + statement + "(" + name + ")" + kCrLf + "- ";
  const bool framed = errors.size() > head.size() + kCrLf.size() &&
                      errors.compare(0, head.size(), head) == 0 &&
                      errors.compare(errors.size() - 2, 2, kCrLf) == 0;
  const std::string words =
      framed ? errors.substr(head.size(), errors.size() - head.size() - 2) : "";
  if (framed && words.find_first_of("\r\n") == std::string::npos &&
      words.find_first_not_of(' ') != std::string::npos) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "not the diagnostic " << number << " for \"" << name << "\":\n"
         << Visible(errors);
}

struct EarlyEnd {
  const char* name;
  std::string input;
  std::string screen;  // UTF-8, up to where the input ends
  bool zeroTables;     // the loads of the report are all zero
};

void PrintTo(const EarlyEnd& end, std::ostream* out) {
  *out << end.name;
}

// The screens are those of two channels: a read never changes the screen's
// line state, and a record right behind the prompt goes out whole.
const EarlyEnd kEarlyEnds[] = {
    // Nothing answered: all three fields stay zero, so no region is loaded
    // and every load is zero.
    {"AtTheRegionPrompt", "", kFirstQuestion, true},
    // A refused region (7) is all the dialogue got: still no region loaded.
    {"AfterARefusedRegion", "7\n", kFirstQuestion + OnDevice(RegionMenu(), Front::kWhole) + kPrompt,
     true},
    // Region accepted, load never answered: a zero load gives zero tables.
    {"AtTheLoadQuestion", "3\n", kFirstQuestion + OnDevice(LoadQuestion(), Front::kWhole), true},
    // The refused load 500 stays in its field, the hours stay zero: loads
    // that no accepted answer gives, but tables of the same form.
    {"AfterARefusedLoad", "1\n500\n",
     kFirstQuestion + OnDevice(LoadQuestion(), Front::kWhole) +
         OnDevice(LoadQuestion(), Front::kNewLine),
     false},
};

class EarlyEndOfInput : public ::testing::TestWithParam<EarlyEnd> {};

TEST_P(EarlyEndOfInput, RunGoesOnToTheNamedReport) {
  ScratchDir dir;
  const Outcome run = RunRedirected(dir, {{"r.txt"}, GetParam().input});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, "");
  // No message for the end of input; the end of the run ends the open line.
  EXPECT_TRUE(SameBytes(run.screen, Cp866(GetParam().screen) + kCrLf));
  const std::string report = ReadFile(dir.File("r.txt"));
  if (GetParam().zeroTables) {
    EXPECT_TRUE(SameBytes(report, Cp866(InFile(ZeroReport()))));
  } else {
    EXPECT_TRUE(HasReportShape(report));
  }
}

TEST_P(EarlyEndOfInput, NameQuestionMeetsTheEndOfInput) {
  ScratchDir dir;
  const Outcome run = RunRedirected(dir, {{}, GetParam().input});
  EXPECT_EQ(run.exitStatus, 1);
  // The screen's line is open, so CR LF comes before the question; the end
  // of the run after the diagnostic ends the line behind "UNIT 1? ".
  EXPECT_TRUE(SameBytes(run.screen, Cp866(GetParam().screen) + kCrLf + NameQuestion() + kCrLf));
  // The name being opened is empty: none was given, and no file was made.
  EXPECT_TRUE(IsDiagnostic(run.errors, "F6501", "OPEN", ""));
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename().string()[0], '.') << entry.path();  // the harness's own
  }
}

INSTANTIATE_TEST_SUITE_P(E2eInputs, EarlyEndOfInput, ::testing::ValuesIn(kEarlyEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// A report unit that cannot be connected or written stops the run with a
// diagnostic and exit status 1, after a complete dialogue.
struct Failure {
  const char* name;
  const char* report;
  const char* number;
  const char* statement;
};

void PrintTo(const Failure& failure, std::ostream* out) {
  *out << failure.report;
}

class ReportFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(ReportFailure, StopsTheRunWithExitStatusOne) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.File("adir"));  // a directory where a file is named
  const Outcome run = RunRedirected(dir, {{GetParam().report}, "2\n50000\n6000\n"});
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_TRUE(IsDiagnostic(run.errors, GetParam().number, GetParam().statement, GetParam().report));
  // The end of the run after the diagnostic still ends the screen's line.
  const std::string screen = kFirstQuestion + OnDevice(LoadQuestion(), Front::kWhole) +
                             OnDevice(HoursQuestion(), Front::kNewLine);
  EXPECT_TRUE(SameBytes(run.screen, Cp866(screen) + kCrLf));
}

INSTANTIATE_TEST_SUITE_P(E2eExitStatus, ReportFailure,
                         ::testing::Values(Failure{"MissingDirectory", "no/such/dir/r.txt", "F6416",
                                                   "OPEN"},
                                           Failure{"Directory", "adir", "F6414", "OPEN"},
                                           Failure{"NoSpaceLeft", "/dev/full", "F6422", "WRITE"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace loadgraph::e2e
