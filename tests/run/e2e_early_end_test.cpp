// Runs whose redirected input ends, or cannot be read, before the dialogue
// has its three answers: no report unit is connected, whatever names it, the
// screen keeps what the dialogue wrote, one line on standard error says at
// which question the input stopped, and the exit status is 3. And runs that
// stop with a diagnostic after a complete dialogue.

#include <sys/stat.h>

#include <filesystem>
#include <tuple>

#include "run/e2e_harness.h"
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

// A study kept from an earlier run, which an unfinished dialogue must leave
// byte for byte.
const std::string kStoredStudy = "a stored study\r\n" + std::string(3000, 's') + "\r\n";

// A stand-in for the print command first on the search path: it leaves a
// mark when it is started at all.
void PutMarkingPrintCommand(const ScratchDir& dir) {
  std::filesystem::create_directory(dir.File("bin"));
  WriteFile(dir.File("bin/lp"), "#!/bin/sh\n: > \"$0.started\"\ncat > /dev/null\n");
  chmod(dir.File("bin/lp").c_str(), 0755);
}

struct EarlyEnd {
  const char* name;
  std::string input;
  std::string screen;    // UTF-8, up to where the input ends
  const char* question;  // as the line on standard error names it
};

void PrintTo(const EarlyEnd& end, std::ostream* out) {
  *out << end.name;
}

// The screens are those of two channels: a read never changes the screen's
// line state, and a record right behind the prompt goes out whole.
const EarlyEnd kEarlyEnds[] = {
    {"AtTheRegionPrompt", "", kFirstQuestion, "the region"},
    {"AfterARefusedRegion", "7\n", kFirstQuestion + OnDevice(RegionMenu(), Front::kWhole) + kPrompt,
     "the region"},
    {"AtTheLoadQuestion", "3\n", kFirstQuestion + OnDevice(LoadQuestion(), Front::kWhole),
     "the annual maximum load"},
    {"AfterARefusedLoad", "1\n500\n",
     kFirstQuestion + OnDevice(LoadQuestion(), Front::kWhole) +
         OnDevice(LoadQuestion(), Front::kNewLine),
     "the annual maximum load"},
    {"AtTheHoursQuestion", "2\n50000\n", AcceptedDialogue(), "the hours of use"},
    // Hours answered, but out of range: the dialogue is still not done.
    {"AfterRefusedHours", "2\n50000\n9000\n",
     AcceptedDialogue() + OnDevice(HoursQuestion(), Front::kNewLine), "the hours of use"},
};

class EarlyEndOfInput : public ::testing::TestWithParam<std::tuple<EarlyEnd, Plumbing>> {};

// Whatever would take the report: a stored file, a missing one, the screen,
// the print command, or the file-name question when nothing names it.
TEST_P(EarlyEndOfInput, ConnectsNoReportUnit) {
  const EarlyEnd& end = std::get<0>(GetParam());
  const Plumbing plumbing = std::get<1>(GetParam());
  const std::vector<std::vector<std::string>> targets = {
      {"study.txt"}, {"new.txt"}, {"CON"}, {"PRN"}, {}};
  for (const auto& args : targets) {
    SCOPED_TRACE(args.empty() ? "no argument" : args[0]);
    ScratchDir dir;
    WriteFile(dir.File("study.txt"), kStoredStudy);
    PutMarkingPrintCommand(dir);
    RedirectedRun run{args, end.input, plumbing};
    run.searchPath = dir.File("bin") + ":" + kSearchPath;
    const Outcome outcome = RunRedirected(dir, run);
    EXPECT_EQ(outcome.exitStatus, 3);
    EXPECT_EQ(outcome.errors, EndedAt(end.question));
    // What the dialogue wrote, and the open line ended as the end of a run
    // ends it; no file-name question, no report on the screen.
    EXPECT_TRUE(SameBytes(outcome.screen, Cp866(end.screen) + kCrLf));
    EXPECT_TRUE(SameBytes(ReadFile(dir.File("study.txt")), kStoredStudy));
    EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"bin", "study.txt"}));
    EXPECT_FALSE(FileExists(dir.File("bin/lp.started")));
  }
}

INSTANTIATE_TEST_SUITE_P(E2eInputs, EarlyEndOfInput,
                         ::testing::Combine(::testing::ValuesIn(kEarlyEnds),
                                            ::testing::Values(Plumbing::kFiles, Plumbing::kPipes)),
                         [](const auto& info) {
                           const bool files = std::get<1>(info.param) == Plumbing::kFiles;
                           return std::string(std::get<0>(info.param).name) +
                                  (files ? "Files" : "Pipes");
                         });

// Standard input that cannot be read (a directory): the read fails with
// status 6500, which ends the dialogue at once instead of asking again
// without end. The file-size limit only keeps a run that would ask forever
// from filling the disk with menus.
TEST(E2eUnreadableInput, EndsTheDialogueAtTheFirstQuestion) {
  ScratchDir dir;
  WriteFile(dir.File("study.txt"), kStoredStudy);
  RedirectedRun run{{"study.txt"}, ""};
  run.inputPath = dir.path().string();
  run.fileSizeLimit = 1 << 20;
  const Outcome outcome = RunRedirected(dir, run);
  EXPECT_EQ(outcome.exitStatus, 3);
  EXPECT_EQ(outcome.errors, StoppedAt("reading the input failed", "the region"));
  EXPECT_TRUE(SameBytes(outcome.screen, Cp866(kFirstQuestion) + kCrLf));
  EXPECT_TRUE(SameBytes(ReadFile(dir.File("study.txt")), kStoredStudy));
}

// After a complete dialogue the report unit is connected, and input that
// ends at the file-name question stops the run with its diagnostic.
TEST(E2eNameQuestion, MeetsTheEndOfInputAfterACompleteDialogue) {
  for (const Plumbing plumbing : {Plumbing::kFiles, Plumbing::kPipes}) {
    ScratchDir dir;
    const Outcome run = RunRedirected(dir, {{}, "2\n50000\n6000\n", plumbing});
    EXPECT_EQ(run.exitStatus, 1);
    // The screen's line is open, so CR LF comes before the question; the
    // end of the run after the diagnostic ends the line behind "UNIT 1? ".
    EXPECT_TRUE(SameBytes(run.screen, Cp866(AcceptedDialogue()) + kCrLf + NameQuestion() + kCrLf));
    // The name being opened is empty: none was given, and no file was made.
    EXPECT_TRUE(IsDiagnostic(run.errors, "F6501", "OPEN", ""));
    EXPECT_TRUE(FilesIn(dir).empty());
  }
}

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
  EXPECT_TRUE(SameBytes(run.screen, Cp866(AcceptedDialogue()) + kCrLf));
}

INSTANTIATE_TEST_SUITE_P(E2eExitStatus, ReportFailure,
                         ::testing::Values(Failure{"MissingDirectory", "no/such/dir/r.txt", "F6416",
                                                   "OPEN"},
                                           Failure{"Directory", "adir", "F6414", "OPEN"},
                                           Failure{"NoSpaceLeft", "/dev/full", "F6422", "WRITE"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Files may grow to 1024 bytes (ulimit -f 1), less than the report: the
// second block of the report is refused. The run is not killed by the
// signal of the limit; it says so, exits 1 and removes the file it created.
// The screen and standard error are pipes, to which no limit applies.
TEST(E2eFileSizeLimit, ReportBeyondTheLimitIsAWriteFailure) {
  ScratchDir dir;
  RedirectedRun run{{"big.txt"}, "4\n120000\n8760\n", Plumbing::kPipes};
  run.fileSizeLimit = 1024;
  const Outcome outcome = RunRedirected(dir, run);
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.errors, kCrLf + "run-time error F6422: WRITE(big.txt)" + kCrLf +
                                "- the file is too large: it has reached the largest size allowed" +
                                kCrLf);
  EXPECT_TRUE(SameBytes(outcome.screen, Cp866(AcceptedDialogue()) + kCrLf));
  EXPECT_TRUE(FilesIn(dir).empty());
}

}  // namespace
}  // namespace loadgraph::e2e
