// The command line: the usage and the version, which need no run, the
// answers given as options, and the words that stay report names or are
// left unused.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "run/e2e_harness.h"
#include "run/e2e_texts.h"

namespace loadgraph::e2e {
namespace {

const std::string kAnswers = "2\n50000\n6000\n";

std::string Dialogue() {
  return Cp866(AcceptedDialogue()) + kCrLf;
}

// Only the harness's own files (their names begin with ".") are left.
::testing::AssertionResult WroteNoFile(const ScratchDir& dir) {
  const std::set<std::string> files = FilesIn(dir);
  if (files.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "wrote " << *files.begin();
}

// Lines of plain ASCII that fit a terminal of 80 columns, each ended by LF.
::testing::AssertionResult IsPlainText(const std::string& text) {
  std::size_t column = 0;
  for (const char c : text) {
    if (c == '\n') {
      column = 0;
    } else if (c < ' ' || c > '~' || ++column > 79) {
      return ::testing::AssertionFailure() << "not plain text of short lines:\n" << Visible(text);
    }
  }
  if (text.empty() || text.back() != '\n') return ::testing::AssertionFailure() << "no line end";
  return ::testing::AssertionSuccess();
}

TEST(E2eCommandLine, HelpGivesTheUsageAndWritesNoFile) {
  ScratchDir dir;
  const Outcome run = RunRedirected(dir, {{"--help"}, kAnswers});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_TRUE(IsPlainText(run.screen));
  EXPECT_EQ(run.screen.rfind("Usage: loadgraph [REPORT]\n", 0), 0u) << run.screen;
  for (const char* needed :
       {"CON", "PRN", "NUL", "./--help", "man loadgraph", "--region R", "1 to 4",
        "north, centre, south, far-south", "1000 to 120000", "4000 to 8760", "status 4"}) {
    EXPECT_NE(run.screen.find(needed), std::string::npos) << needed;
  }
  EXPECT_TRUE(WroteNoFile(dir));
}

TEST(E2eCommandLine, VersionIsTheProjectsAndWritesNoFile) {
  ScratchDir dir;
  const Outcome run = RunRedirected(dir, {{"--version"}, kAnswers});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.screen, "loadgraph " LOADGRAPH_E2E_VERSION "\n");
  EXPECT_TRUE(WroteNoFile(dir));
}

// The usage that cannot be written is the screen's write failure.
TEST(E2eCommandLine, UsageOnAFullDeviceIsAFailure) {
  for (const char* option : {"--help", "--version"}) {
    ScratchDir dir;
    RedirectedRun request{{option}, kAnswers};
    request.screenPath = "/dev/full";
    const Outcome run = RunRedirected(dir, request);
    EXPECT_EQ(run.exitStatus, 1) << option;
    EXPECT_EQ(run.errors,
              "\r\nrun-time error F6422: WRITE(CON)\r\n- no space left on the device\r\n")
        << option;
  }
}

// Every other word, and an option that is not alone, names the report as
// before; the words after the first are said to be ignored, escaped as the
// diagnostics show names.
struct Words {
  const char* label;
  std::vector<std::string> args;
  const char* report;
  std::string errors;
};

void PrintTo(const Words& words, std::ostream* out) {
  *out << words.label;
}

const Words kWords[] = {
    {"DotSlashHelp", {"./--help"}, "--help", ""},
    {"ShortH", {"-h"}, "-h", ""},
    {"Dash", {"-"}, "-", ""},
    {"HelpWithMore",
     {"--help", "--version"},
     "--help",
     "loadgraph: arguments after the first are ignored: \"--version\"\r\n"},
    {"SeveralIgnored",
     {"r.txt", "b c", "\x1b[2J", ""},
     "r.txt",
     "loadgraph: arguments after the first are ignored: \"b c\" \"\\033[2J\" \"\"\r\n"},
    // Around the options that answer questions: "--" ends them, and a word
    // that only looks like one names the report.
    {"AfterTheEndOfOptions", {"--", "--region"}, "--region", ""},
    {"DotSlashRegion", {"./--region"}, "--region", ""},
    {"UnknownOption",
     {"--regions", "2"},
     "--regions",
     "loadgraph: arguments after the first are ignored: \"2\"\r\n"},
    {"SecondEndOfOptions",
     {"--", "--", "r.txt"},
     "--",
     "loadgraph: arguments after the first are ignored: \"r.txt\"\r\n"},
};

class ReportWords : public ::testing::TestWithParam<Words> {};

TEST_P(ReportWords, NameTheReport) {
  ScratchDir dir;
  const Outcome run = RunRedirected(dir, {GetParam().args, kAnswers});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, GetParam().errors);
  EXPECT_TRUE(SameBytes(run.screen, Dialogue()));
  EXPECT_TRUE(
      SameBytes(ReadFile(dir.File(GetParam().report)), TestData("report_centre_50000_6000.cp866")));
}

INSTANTIATE_TEST_SUITE_P(E2eCommandLine, ReportWords, ::testing::ValuesIn(kWords),
                         [](const auto& info) { return std::string(info.param.label); });

// The answers given as options, each alone, some together, all three and
// none: the questions left are asked as the dialogue asks them, the others
// show nothing, and the report is the dialogue's, byte for byte.
struct GivenCase {
  const char* label;
  std::vector<std::string> args;  // before the report's name
  std::string input;
  std::string screen;  // UTF-8, or empty when nothing is shown
};

void PrintTo(const GivenCase& given, std::ostream* out) {
  *out << given.label;
}

std::string Region() {
  return OnDevice(RegionMenu(), Front::kNothing) + OnDevice({RegionPrompt()}, Front::kNewLine);
}

const GivenCase kGivenCases[] = {
    {"None", {}, kAnswers, AcceptedDialogue() + kCrLf},
    {"Region",
     {"--region", "2"},
     "50000\n6000\n",
     OnDevice(LoadQuestion(), Front::kNothing) + OnDevice(HoursQuestion(), Front::kNewLine) +
         kCrLf},
    {"Maximum",
     {"--maximum", "50000"},
     "2\n6000\n",
     Region() + OnDevice(HoursQuestion(), Front::kWhole) + kCrLf},
    {"Hours",
     {"--hours=6000"},
     "2\n50000\n",
     Region() + OnDevice(LoadQuestion(), Front::kWhole) + kCrLf},
    {"RegionAndMaximum",
     {"--region=centre", "--maximum=50000"},
     "6000\n",
     OnDevice(HoursQuestion(), Front::kNothing) + kCrLf},
    {"MaximumAndHours", {"--hours", "6000", "--maximum", "5E4"}, "2\n", Region() + kCrLf},
    {"All", {"--region", "2", "--maximum", "50000", "--hours", "6000"}, "", ""},
    {"OptionsAfterTheReport",
     {"--hours", "6000", "r.txt", "--maximum", "50000"},
     "2\n",
     Region() + kCrLf},
};

class GivenAnswers : public ::testing::TestWithParam<GivenCase> {};

TEST_P(GivenAnswers, AskTheRestAndWriteTheDialoguesReport) {
  const GivenCase& given = GetParam();
  ScratchDir dir;
  std::vector<std::string> args = given.args;
  if (std::find(args.begin(), args.end(), "r.txt") == args.end()) args.push_back("r.txt");
  const Outcome run = RunRedirected(dir, {args, given.input});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_TRUE(SameBytes(run.screen, Cp866(given.screen)));
  EXPECT_TRUE(SameBytes(ReadFile(dir.File("r.txt")), TestData("report_centre_50000_6000.cp866")));
}

INSTANTIATE_TEST_SUITE_P(E2eCommandLine, GivenAnswers, ::testing::ValuesIn(kGivenCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The values are read as the dialogue reads its answers, rounded to single
// precision before their limits are tested, and the regions have names.
struct GivenValues {
  const char* label;
  std::vector<std::string> args;
  const char* golden;
};

void PrintTo(const GivenValues& values, std::ostream* out) {
  *out << values.label;
}

const GivenValues kGivenValues[] = {
    {"North", {"--region", "north", "--maximum", "999.99999", "--hours", "4e3"}, "north_1000_4000"},
    {"Centre", {"--region=centre", "--maximum=50000.", "--hours=6000.0"}, "centre_50000_6000"},
    {"South",
     {"--region", "3", "--maximum", "87654.3", "--hours", "7777.7"},
     "south_87654.3_7777.7"},
    {"FarSouth",
     {"--region", "far-south", "--maximum", "1.2+5", "--hours", "8760.0004"},
     "far_south_120000_8760"},
    {"BasedRegion",
     {"--region", "16#4", "--maximum", "120000.003", "--hours", "8.76D3"},
     "far_south_120000_8760"},
};

class GivenValueForms : public ::testing::TestWithParam<GivenValues> {};

TEST_P(GivenValueForms, AreReadAsTheAnswers) {
  ScratchDir dir;
  std::vector<std::string> args = GetParam().args;
  args.push_back("r.txt");
  const Outcome run = RunRedirected(dir, {args, ""});
  EXPECT_EQ(run.exitStatus, 0) << run.errors;
  EXPECT_EQ(run.screen, "");
  EXPECT_TRUE(SameBytes(ReadFile(dir.File("r.txt")),
                        TestData(std::string("report_") + GetParam().golden + ".cp866")));
}

INSTANTIATE_TEST_SUITE_P(E2eCommandLine, GivenValueForms, ::testing::ValuesIn(kGivenValues),
                         [](const auto& info) { return std::string(info.param.label); });

// A value out of range or unreadable, a missing value and an option given
// twice: one line on standard error naming the option and its range, exit
// status 4, nothing asked, and the report of that name left as it was.
struct BadOption {
  const char* label;
  std::vector<std::string> args;
  std::string errors;
};

void PrintTo(const BadOption& bad, std::ostream* out) {
  *out << bad.label;
}

const std::string kRegionRange =
    "loadgraph: --region: expected the region, 1 to 4 or north, centre, south, far-south, found ";
const std::string kLoadRange =
    "loadgraph: --maximum: expected the annual maximum load, 1000 to 120000 MW, found ";
const std::string kHoursRange =
    "loadgraph: --hours: expected the hours of use of the maximum, 4000 to 8760 h, found ";

const BadOption kBadOptions[] = {
    {"RegionZero", {"--region", "0"}, kRegionRange + "\"0\"\r\n"},
    {"RegionFive", {"--region=5"}, kRegionRange + "\"5\"\r\n"},
    {"RegionReal", {"--region", "2.0"}, kRegionRange + "\"2.0\"\r\n"},
    {"RegionCapital", {"--region", "North"}, kRegionRange + "\"North\"\r\n"},
    {"RegionWithMore", {"--region", "3,5000"}, kRegionRange + "\"3,5000\"\r\n"},
    {"RegionControl", {"--region", "\x1b[2J"}, kRegionRange + "\"\\033[2J\"\r\n"},
    {"LoadBelow", {"--maximum", "999.9999"}, kLoadRange + "\"999.9999\"\r\n"},
    {"LoadAbove", {"--maximum", "120000.004"}, kLoadRange + "\"120000.004\"\r\n"},
    {"LoadDecimalComma", {"--maximum", "50000,5"}, kLoadRange + "\"50000,5\"\r\n"},
    {"LoadBlankFirst", {"--maximum", " 60000"}, kLoadRange + "\" 60000\"\r\n"},
    {"LoadEmpty", {"--maximum="}, kLoadRange + "\"\"\r\n"},
    {"LoadBeyondFloat", {"--maximum", "1E39"}, kLoadRange + "\"1E39\"\r\n"},
    {"HoursAbove", {"--hours", "8760.001"}, kHoursRange + "\"8760.001\"\r\n"},
    {"HoursText", {"--hours", "6000h"}, kHoursRange + "\"6000h\"\r\n"},
    {"HoursMissing", {"r.txt", "--hours"}, kHoursRange + "nothing\r\n"},
    {"HoursTwice",
     {"--hours", "6000", "--hours", "6000"},
     "loadgraph: --hours: given more than once\r\n"},
    {"BadAfterGood",
     {"--region", "2", "--maximum", "60000", "--hours", "3999"},
     kHoursRange + "\"3999\"\r\n"},
};

class BadOptions : public ::testing::TestWithParam<BadOption> {};

TEST_P(BadOptions, AreUsageErrors) {
  ScratchDir dir;
  const std::string before = "an older report\r\n";
  WriteFile(dir.File("r.txt"), before);
  std::vector<std::string> args = GetParam().args;
  if (args.front() != "r.txt") args.push_back("r.txt");
  const Outcome run = RunRedirected(dir, {args, kAnswers});
  EXPECT_EQ(run.exitStatus, 4);
  EXPECT_EQ(run.errors, GetParam().errors);
  EXPECT_EQ(run.screen, "");
  EXPECT_EQ(ReadFile(dir.File("r.txt")), before);
  const std::set<std::string> files = FilesIn(dir);
  EXPECT_EQ(files, std::set<std::string>{"r.txt"});
}

INSTANTIATE_TEST_SUITE_P(E2eCommandLine, BadOptions, ::testing::ValuesIn(kBadOptions),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace loadgraph::e2e
