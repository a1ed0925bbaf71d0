// Answers through a pipe whose writer pauses: every pause ends one of the
// program's reads, and the run must be the one the same bytes give from a
// regular file, screen, errors, exit status and files alike.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "run/e2e_harness.h"
#include "run/e2e_texts.h"

namespace loadgraph::e2e {
namespace {

using namespace std::string_literals;

// Every file the run left in its folder, with its bytes.
std::map<std::string, std::string> FilesAndBytes(const ScratchDir& dir) {
  std::map<std::string, std::string> files;
  for (const std::string& name : FilesIn(dir)) files[name] = ReadFile(dir.File(name));
  return files;
}

// The same names, each with the same bytes; a difference is shown where it
// begins.
void ExpectSameFiles(const std::map<std::string, std::string>& actual,
                     const std::map<std::string, std::string>& expected) {
  for (const auto& [name, bytes] : expected) {
    const auto found = actual.find(name);
    if (found == actual.end()) {
      ADD_FAILURE() << name << " is missing";
    } else {
      EXPECT_TRUE(SameBytes(found->second, bytes)) << name;
    }
  }
  for (const auto& [name, bytes] : actual) {
    EXPECT_EQ(expected.count(name), 1u) << name << " was not expected";
  }
}

struct RunInFolder {
  Outcome outcome;
  std::map<std::string, std::string> files;
};

// A stored file the name answer must not reach.
const std::string kStored = "PRECIOUS\n";

RunInFolder RunWith(const std::vector<std::string>& args, const std::vector<std::string>& pieces,
                    Plumbing plumbing) {
  ScratchDir dir;
  WriteFile(dir.File("rep"), kStored);
  RedirectedRun run{args, "", plumbing};
  run.pieces = pieces;
  const Outcome outcome = RunRedirected(dir, run);
  return {outcome, FilesAndBytes(dir)};
}

struct SplitCase {
  const char* what;
  std::vector<std::string> args;
  std::vector<std::string> pieces;  // each piece ends one read of the program
  int exitStatus;
  // The report file the run writes, and the golden report it holds when
  // there is one ("" for none).
  const char* report;
  const char* golden;
};

void PrintTo(const SplitCase& c, std::ostream* out) {
  *out << c.what;
}

class SplitInput : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitInput, AnswersAsTheSameBytesFromAFile) {
  const SplitCase& c = GetParam();
  const RunInFolder file = RunWith(c.args, c.pieces, Plumbing::kFiles);
  const RunInFolder pipe = RunWith(c.args, c.pieces, Plumbing::kPipes);
  EXPECT_EQ(file.outcome.exitStatus, c.exitStatus);
  EXPECT_EQ(pipe.outcome.exitStatus, c.exitStatus);
  EXPECT_TRUE(SameBytes(pipe.outcome.screen, file.outcome.screen));
  EXPECT_EQ(pipe.outcome.errors, file.outcome.errors);
  ExpectSameFiles(pipe.files, file.files);
  // The stored file stays as it was, and the report is where it was named.
  EXPECT_EQ(pipe.files.at("rep"), kStored);
  EXPECT_EQ(pipe.files.count(c.report), c.exitStatus == 0 ? 1u : 0u);
  if (*c.golden != '\0' && pipe.files.count(c.report) == 1) {
    EXPECT_TRUE(SameBytes(pipe.files.at(c.report), TestData(c.golden)));
  }
}

const char* const kCentre = "report_centre_50000_6000.cp866";
const std::string kBlanks(200, ' ');

INSTANTIATE_TEST_SUITE_P(
    E2eInput, SplitInput,
    ::testing::Values(
        // A stray byte, then the region: "x3" is refused, and the later
        // answers are all out of range for the region.
        SplitCase{"at the region", {"s3.txt"}, {"x", "3\n60000\n6000\n"}, 3, "s3.txt", ""},
        // 1111 MW is within the range, 11110 MW the answer.
        SplitCase{"inside the load", {"s1.txt"}, {"2\n1111", "0\n6000\n"}, 0, "s1.txt", ""},
        SplitCase{"inside the hours", {"s2.txt"}, {"2\n50000\n60", "00\n"}, 0, "s2.txt", kCentre},
        // A zero byte inside the hours answer makes it unreadable.
        SplitCase{"behind a zero byte", {"s4.txt"}, {"2\n50000\n6000\0"s, "\n"}, 3, "s4.txt", ""},
        SplitCase{"at the name question",
                  {},
                  {"2\n50000\n6000\nrep", "ort.txt\n"},
                  0,
                  "report.txt",
                  kCentre},
        SplitCase{"blanks in front of the answers",
                  {"b.txt"},
                  {kBlanks + "2\n50000\n6000\n"},
                  0,
                  "b.txt",
                  kCentre},
        // The input is one whole buffer, its last line without a line end.
        SplitCase{"a last line that ends a whole buffer",
                  {"w.txt"},
                  {"2\n50000\n" + std::string(120, ' ') + "6000"},
                  0,
                  "w.txt",
                  kCentre},
        SplitCase{"inside the blanks",
                  {"b.txt"},
                  {kBlanks, kBlanks + "2\n50000\n6000\n"},
                  0,
                  "b.txt",
                  kCentre}),
    [](const ::testing::TestParamInfo<SplitCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(*c) ? *c : '_';
      return name;
    });

// A line of a million bytes, written in pieces as a buffered writer sends
// it, is one refused answer: the menu comes back once, as from a file.
TEST(E2eSplitInput, ALongLineIsOneAnswerThroughAPipe) {
  const std::string line = std::string(1000000, 'x') + "\n";
  std::vector<std::string> pieces;
  for (std::size_t at = 0; at < line.size(); at += 8191) pieces.push_back(line.substr(at, 8191));
  const RunInFolder file = RunWith({"long.txt"}, pieces, Plumbing::kFiles);
  const RunInFolder pipe = RunWith({"long.txt"}, pieces, Plumbing::kPipes);
  EXPECT_EQ(pipe.outcome.exitStatus, 3);
  EXPECT_TRUE(SameBytes(pipe.outcome.screen, file.outcome.screen));
  EXPECT_EQ(pipe.outcome.errors, file.outcome.errors);
  std::size_t prompts = 0;
  for (std::size_t at = pipe.outcome.screen.find("==>"); at != std::string::npos;
       at = pipe.outcome.screen.find("==>", at + 1)) {
    ++prompts;
  }
  EXPECT_EQ(prompts, 2u);
}

}  // namespace
}  // namespace loadgraph::e2e
