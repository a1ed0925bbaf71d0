// The sample reports of doc/examples, which the commands of the README and
// the manual pages read, are what the program writes today for their
// answers, given as options or typed (the sample answers of doc/examples).

#include <gtest/gtest.h>

#include "run/e2e_harness.h"

namespace loadgraph::e2e {
namespace {

struct Sample {
  const char* file;
  std::vector<std::string> options;
  const char* input;
};

void PrintTo(const Sample& sample, std::ostream* out) {
  *out << sample.file;
}

const Sample kSamples[] = {
    {"report.txt", {"--region", "4", "--maximum", "120000", "--hours", "8760"}, ""},
    {"centre.txt", {"--region", "2", "--maximum", "60000", "--hours", "6000"}, ""},
    {"north.txt", {"--region", "1", "--maximum", "60000", "--hours", "6000"}, ""},
    {"south.txt", {"--region", "3", "--maximum", "60000", "--hours", "6000"}, ""},
    // The answers file is the centre's: the README's report.txt from it is
    // the sample centre.txt.
    {"centre.txt", {}, nullptr},
};

class Samples : public ::testing::TestWithParam<Sample> {};

TEST_P(Samples, AreWhatTheProgramWrites) {
  const Sample& sample = GetParam();
  ScratchDir dir;
  std::vector<std::string> args = sample.options;
  args.push_back("r.txt");
  const std::string input =
      sample.input != nullptr ? sample.input : SourceFile("doc/examples/answers");
  const Outcome run = RunRedirected(dir, {args, input});
  EXPECT_EQ(run.exitStatus, 0) << run.errors;
  EXPECT_TRUE(SameBytes(ReadFile(dir.File("r.txt")),
                        SourceFile(std::string("doc/examples/") + sample.file)));
}

INSTANTIATE_TEST_SUITE_P(E2eExamples, Samples, ::testing::ValuesIn(kSamples), [](const auto& info) {
  std::string name = info.param.file;
  name = name.substr(0, name.find('.'));
  return name + (info.param.input == nullptr ? "_typed" : "");
});

}  // namespace
}  // namespace loadgraph::e2e
