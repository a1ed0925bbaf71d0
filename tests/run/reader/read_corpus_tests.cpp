// The real conversion over files of decimal strings with known results.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "run/reader/read_value.h"
#include "support/memory_keyboard.h"

namespace loadgraph {
namespace {

using testing::KeyboardOf;
using testing::MemoryKeyboard;
using testing::ReaderOf;

// A quiet NaN no conversion gives: the target still holds it when nothing
// was stored.
constexpr std::uint32_t kUntouched = 0x7FC0ABCDu;
// The double next above the largest single.
const double kLimit = std::nextafter(3.4028234663852886e38, INFINITY);

struct Outcome {
  int status;
  std::uint32_t bits;
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << o.status << " " << std::hex << o.bits << std::dec;
}

Outcome ReadText(const std::string& text) {
  MemoryKeyboard keyboard = KeyboardOf({text});
  float target = std::bit_cast<float>(kUntouched);
  const int status = ReadValue(ReaderOf(keyboard), target);
  return {status, std::bit_cast<std::uint32_t>(target)};
}

// What the reader must make of a text whose value, rounded to the nearest
// double, is d: out of range beyond the limit, otherwise d rounded to single
// precision, a zero always +0.
Outcome FromDouble(double d) {
  if (std::fabs(d) > kLimit) return {6104, kUntouched};
  const float single = static_cast<float>(d);
  return {0, single == 0.0f ? 0u : std::bit_cast<std::uint32_t>(single)};
}

// The source tree: from the environment the test runner sets, or else the
// one this test was built from.
std::string SourcePath(const std::string& relative) {
  const char* source = std::getenv("LOADGRAPH_SOURCE");
  return std::string(source != nullptr ? source : LOADGRAPH_SOURCE_DIR) + "/" + relative;
}

std::vector<std::string> LinesOf(const std::string& relative) {
  std::ifstream in(SourcePath(relative));
  EXPECT_TRUE(in.is_open()) << relative;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  EXPECT_FALSE(lines.empty()) << relative;
  return lines;
}

// The significant digits of a plain decimal string (digits, a point, an
// exponent): how many there are and whether those past the 18th are all
// zeros, so that dropping them changes nothing.
struct Significance {
  int digits = 0;
  bool droppedAreZeros = true;
};

Significance SignificanceOf(const std::string& text) {
  Significance s;
  for (const char c : text) {
    if (c == 'e' || c == 'E') break;
    if (c < '0' || c > '9' || (s.digits == 0 && c == '0')) continue;
    ++s.digits;
    if (s.digits > 18 && c != '0') s.droppedAreZeros = false;
  }
  return s;
}

struct Tally {
  int lines = 0;
  int exact = 0;      // equal to the value of the whole text
  int longer = 0;     // more than 18 significant digits that matter
  int truncated = 0;  // of those, equal only to the value one double lower
  int tooLong = 0;    // more than 100 characters
};

// Every line "f16 f32 f64 text" of one file. A text of more than 100
// characters is unreadable. Up to 18 significant digits (or only zeros
// after them) the result is fixed by the correctly rounded double given.
// Past 18 digits the reader drops the rest, so its value lies below the
// text's by less than 1e-17 of it, less than one unit in the last place of
// a double: its nearest double is the given one or the next one down.
void CheckFile(const std::string& name, Tally& tally) {
  for (const std::string& line : LinesOf("tests/data/decimal-strings/" + name)) {
    std::istringstream fields(line);
    std::string f16, f32, f64, text;
    fields >> f16 >> f32 >> f64 >> text;
    ASSERT_FALSE(text.empty()) << line;
    ++tally.lines;
    const Outcome got = ReadText(text);
    if (text.size() > 100) {
      ++tally.tooLong;
      EXPECT_EQ(got, (Outcome{6103, kUntouched})) << line;
      continue;
    }
    const double d = std::bit_cast<double>(std::stoull(f64, nullptr, 16));
    const Outcome whole = FromDouble(d);
    const Significance s = SignificanceOf(text);
    if (got == whole) {
      ++tally.exact;
      if (s.digits > 18 && !s.droppedAreZeros) ++tally.longer;
      continue;
    }
    if (s.digits > 18 && !s.droppedAreZeros) {
      ++tally.longer;
      ++tally.truncated;
      EXPECT_EQ(got, FromDouble(std::nextafter(d, 0.0))) << line;
    } else {
      ADD_FAILURE() << line << " read as " << got << ", expected " << whole;
    }
  }
}

TEST(ReadCorpus, PublishedDecimalStrings) {
  Tally tally;
  for (const char* name : {"freetype-2-7.txt", "google-wuffs.txt", "lemire-fast-float.txt",
                           "more-test-cases.txt", "tencent-rapidjson.txt"}) {
    SCOPED_TRACE(name);
    CheckFile(name, tally);
  }
  std::cout << "published decimal strings: " << tally.lines << " lines, " << tally.exact
            << " equal to the correctly rounded value of the whole text, " << tally.truncated
            << " one double lower after the 18-digit cut (of " << tally.longer
            << " with more than 18 significant digits), " << tally.tooLong
            << " longer than 100 characters\n";
}

// Lines "status f32bits text" written by tests/run/reader/tools/make_decimal_cases.py,
// which works out the reader's result for each text in exact arithmetic.
TEST(ReadCorpus, GeneratedHardCases) {
  int lines = 0;
  int correct = 0;
  for (const std::string& line : LinesOf("tests/data/decimal-strings/generated-cases.txt")) {
    std::istringstream fields(line);
    int status = -2;
    std::string bits, text;
    fields >> status >> bits >> text;
    ASSERT_FALSE(text.empty()) << line;
    ++lines;
    const Outcome want{status, status == 0
                                   ? static_cast<std::uint32_t>(std::stoul(bits, nullptr, 16))
                                   : kUntouched};
    const Outcome got = ReadText(text);
    EXPECT_EQ(got, want) << line;
    if (got == want) ++correct;
  }
  std::cout << "generated decimal strings: " << correct << " of " << lines << " correct\n";
}

}  // namespace
}  // namespace loadgraph
