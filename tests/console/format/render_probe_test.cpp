// render-probe as a program: its line layout and its refusals.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct ProbeRun {
  std::string output;
  int status;
};

// Runs the probe with the given arguments on the given input.
ProbeRun RunProbe(const std::string& arguments, const std::string& input) {
  // A file of its own for every run: the tests of this program run in
  // parallel, each in a process of its own.
  std::string inputPath = ::testing::TempDir() + "render_probe_input_XXXXXX";
  const int fd = mkstemp(inputPath.data());
  EXPECT_GE(fd, 0);
  if (fd < 0) return {"", -1};
  std::FILE* file = fdopen(fd, "wb");
  EXPECT_NE(file, nullptr);
  if (file == nullptr) return {"", -1};
  std::fwrite(input.data(), 1, input.size(), file);
  std::fclose(file);
  const std::string command =
      std::string(RENDER_PROBE) + " " + arguments + " < " + inputPath + " 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  if (pipe == nullptr) return {"", -1};
  ProbeRun run{"", 0};
  char buffer[256];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
  const int status = pclose(pipe);
  std::remove(inputPath.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(RenderProbe, FixedFieldsFromBitPatterns) {
  // 0.5, -1.5, 12345.678 (single precision), 0, -0, infinity.
  const ProbeRun run =
      RunProbe("9 3", "3f000000\nBFC00000\n4640e6b6\n00000000\n80000000\n7f800000\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output,
            "|     .500|\n|   -1.500|\n|12345.680|\n|     .000|\n|     .000|\n|*********|\n");
}

TEST(RenderProbe, IntegersInWidthsTwoAndThree) {
  const ProbeRun run = RunProbe("I", "1\n-5\n24\n100\n-10\n0\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "| 1|  1|\n|-5| -5|\n|24| 24|\n|**|100|\n|**|-10|\n| 0|  0|\n");
}

TEST(RenderProbe, RefusesWhatItCannotRead) {
  EXPECT_EQ(RunProbe("9 3", "3f00000\n").status, 1);    // seven digits
  EXPECT_EQ(RunProbe("9 3", "3f00000g\n").status, 1);   // not hex
  EXPECT_EQ(RunProbe("I", "12x\n").status, 1);          // not decimal
  EXPECT_EQ(RunProbe("I", "2147483648\n").status, 1);   // beyond 32 bits
  EXPECT_EQ(RunProbe("33 0", "3f000000\n").status, 1);  // field too wide
  EXPECT_EQ(RunProbe("8 9", "3f000000\n").status, 1);   // more decimals than width
  EXPECT_EQ(RunProbe("", "").status, 1);                // no arguments
}

}  // namespace
