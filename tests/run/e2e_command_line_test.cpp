// The command line: the usage and the version, which need no run, and the
// words that stay report names or are left unused.

#include <gtest/gtest.h>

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
  for (const char* needed : {"CON", "PRN", "NUL", "./--help", "man loadgraph"}) {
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

}  // namespace
}  // namespace loadgraph::e2e
