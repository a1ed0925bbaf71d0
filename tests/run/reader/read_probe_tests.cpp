// The read-probe tool on redirected standard input, through the real
// keyboard line layer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Eight upper-case digits padded with zeros, the form the probe prints, so that results can be
// compared as plain text: 1.5f gives 3FC00000.
std::string Hex(std::uint32_t bits) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(bits));
  return text;
}
std::string Line(int status, float value) {
  return std::to_string(status) + " " + Hex(std::bit_cast<std::uint32_t>(value)) + "\n";
}
// The type of the second argument picks the overload, so expected reals need the f suffix; a plain
// 1.5 would be ambiguous between the two.
std::string Line(int status, std::int32_t value) {
  return std::to_string(status) + " " + Hex(static_cast<std::uint32_t>(value)) + "\n";
}

struct ProbeRun {
  int exitStatus;
  std::string output;
};

// Runs the probe with the given bytes as its standard input.
ProbeRun RunProbe(const std::string& arguments, const std::string& input) {
  // mkstemp replaces the X's in place, so the output path built from this array below is distinct
  // for each run too.
  char inputPath[] = "/tmp/read-probe-in-XXXXXX";
  const int fd = mkstemp(inputPath);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(fd);
  const std::string outputPath = std::string(inputPath) + ".out";
  const std::string command = std::string(READ_PROBE_PATH) + " " + arguments + " < " + inputPath +
                              " > " + outputPath + " 2>/dev/null";
  const int status = std::system(command.c_str());
  std::ifstream out(outputPath, std::ios::binary);
  std::stringstream text;
  text << out.rdbuf();
  std::remove(inputPath);
  std::remove(outputPath.c_str());
  // std::system returns a wait status, not an exit code; -1 stands for a run that did not exit
  // normally and cannot equal a real exit code.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(ReadProbe, RealsKeepTheirBitsAcrossNullAndRefusedValues) {
  const ProbeRun run = RunProbe("", "1.5\r\n,\r\n12abc 2.25\r\n\r\n  -1E-1\r\n1E39\r\n");
  EXPECT_EQ(run.exitStatus, 0);
  // The lone comma is a null value: status 0 with 1.5 kept. 12abc is refused, yet 2.25 behind it
  // on the same line is read by the next call. The empty line gives no output, and 1E39 leaves
  // -0.1 in place.
  EXPECT_EQ(run.output, Line(0, 1.5f) + Line(0, 1.5f) + Line(6103, 1.5f) + Line(0, 2.25f) +
                            Line(0, -0.1f) + Line(6104, -0.1f) + Line(-1, -0.1f));
}

TEST(ReadProbe, IntegersAndALastLineWithoutLineEnd) {
  const ProbeRun run = RunProbe("int", "42\n#FFFFFFFF\n(1,2)\n8#9\n-7");
  EXPECT_EQ(run.exitStatus, 0);
  // -7 has no line end but still counts as a value; only the call after it reports -1.
  EXPECT_EQ(run.output, Line(0, 42) + Line(0, -1) + Line(6504, -1) + Line(6101, -1) + Line(0, -7) +
                            Line(-1, -7));
}

TEST(ReadProbe, EmptyInputAndUnknownKind) {
  EXPECT_EQ(RunProbe("real", "").output, Line(-1, 0.0f));
  const ProbeRun wrong = RunProbe("double", "1\n");
  EXPECT_EQ(wrong.exitStatus, 2);
  EXPECT_EQ(wrong.output, "");
}

// The generated hard cases, all through one probe run: the line layer reads
// 132 bytes at a time, straddling lines, and every text still reads as its
// line says.
TEST(ReadProbe, GeneratedCorpusThroughStandardInput) {
  std::ifstream cases(std::string(LOADGRAPH_SOURCE_DIR) +
                      "/tests/data/decimal-strings/generated-cases.txt");
  ASSERT_TRUE(cases.is_open());
  std::string input;
  std::string expected;
  std::uint32_t kept = 0;
  for (std::string line; std::getline(cases, line);) {
    std::istringstream fields(line);
    int status = 0;
    std::string bits, text;
    fields >> status >> bits >> text;
    input += text + "\n";
    // Follows the probe's target, which starts at zero and is never reset: a refused text is
    // expected to show the bits of the last accepted one.
    if (status == 0) kept = static_cast<std::uint32_t>(std::stoul(bits, nullptr, 16));
    expected += std::to_string(status) + " " + Hex(kept) + "\n";
  }
  ASSERT_FALSE(input.empty());
  expected += "-1 " + Hex(kept) + "\n";
  const ProbeRun run = RunProbe("real", input);
  EXPECT_EQ(run.exitStatus, 0);
  // EXPECT_TRUE instead of EXPECT_EQ keeps a failure from printing both long texts.
  EXPECT_TRUE(run.output == expected) << "the probe's output differs from the generated cases";
}

}  // namespace
