#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "run/reader/read_value.h"
#include "support/memory_keyboard.h"

namespace loadgraph {
namespace {

using testing::KeyboardOf;
using testing::MemoryKeyboard;
using testing::ReaderOf;
using testing::Unread;

constexpr std::int32_t kIntegerBefore = 12345;
constexpr float kRealBefore = -777.25f;

struct IntegerCase {
  std::vector<std::string> lines;
  std::int16_t status;
  std::int32_t stored;  // the target after the call (kIntegerBefore when untouched)
  std::string unread;   // what is left for the next read
};

struct RealCase {
  std::vector<std::string> lines;
  std::int16_t status;
  std::uint32_t storedBits;  // the target's bits after the call
  std::string unread;
};

const std::uint32_t kRealBeforeBits = std::bit_cast<std::uint32_t>(kRealBefore);

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += "[" + line + "]";
  return all;
}

void CheckInteger(const IntegerCase& c) {
  SCOPED_TRACE(Joined(c.lines));
  MemoryKeyboard keyboard = KeyboardOf(c.lines);
  std::int32_t target = kIntegerBefore;
  EXPECT_EQ(ReadValue(ReaderOf(keyboard), target), c.status);
  EXPECT_EQ(target, c.stored);
  EXPECT_EQ(Unread(keyboard), c.unread);
  EXPECT_EQ(keyboard.beginCalls, 1);
  EXPECT_EQ(keyboard.endStatuses, std::vector<int>{c.status});
}

void CheckReal(const RealCase& c) {
  SCOPED_TRACE(Joined(c.lines));
  MemoryKeyboard keyboard = KeyboardOf(c.lines);
  float target = kRealBefore;
  EXPECT_EQ(ReadValue(ReaderOf(keyboard), target), c.status);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(target), c.storedBits) << target;
  EXPECT_EQ(Unread(keyboard), c.unread);
  EXPECT_EQ(keyboard.beginCalls, 1);
  EXPECT_EQ(keyboard.endStatuses, std::vector<int>{c.status});
}

std::uint32_t Bits(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

TEST(ReadInteger, DecimalAndBasedForms) {
  const IntegerCase cases[] = {
      {{"  42  "}, 0, 42, ""},
      {{"+7"}, 0, 7, ""},
      {{"-0"}, 0, 0, ""},
      {{"-15"}, 0, -15, ""},
      {{"16#1F"}, 0, 31, ""},
      {{"#1F"}, 0, 31, ""},
      {{"0#ff"}, 0, 255, ""},
      {{"2#101"}, 0, 5, ""},
      {{"36#Zz"}, 0, 35 * 36 + 35, ""},
      {{"-16#F"}, 0, -15, ""},
      {{"-#1"}, 0, -1, ""},
      {{"2147483647"}, 0, 2147483647, ""},
      {{"-2147483647"}, 0, -2147483647, ""},
      {{"#80000000"}, 0, std::numeric_limits<std::int32_t>::min(), ""},
      {{"#FFFFFFFF"}, 0, -1, ""},
      {{"-#80000000"}, 0, std::numeric_limits<std::int32_t>::min(), ""},
      {{"2#11111111111111111111111111111110"}, 0, -2, ""},
      {{"-"}, 0, 0, ""},
      {{"+"}, 0, 0, ""},
      {{"#"}, 0, 0, ""},
      {{"16#"}, 0, 0, ""},
      {{"1#1"}, 6303, kIntegerBefore, ""},
      {{"37#1"}, 6303, kIntegerBefore, ""},
      {{"1#"}, 6303, kIntegerBefore, ""},
      {{"16#1#2"}, 6302, kIntegerBefore, ""},
      {{"#1#"}, 6302, kIntegerBefore, ""},
      {{"8#9"}, 6101, kIntegerBefore, ""},
      {{"2#102"}, 6101, kIntegerBefore, ""},
      {{"16#1G"}, 6101, kIntegerBefore, ""},
      {{"3.0"}, 6101, kIntegerBefore, ""},
      {{"3E2"}, 6101, kIntegerBefore, ""},
      {{"12abc"}, 6101, kIntegerBefore, ""},
      {{"1+2"}, 6101, kIntegerBefore, ""},
      {{"--1"}, 6101, kIntegerBefore, ""},
      {{"1)"}, 6101, kIntegerBefore, ""},
      {{"1'"}, 6101, kIntegerBefore, ""},
      {{"a(b"}, 6101, kIntegerBefore, ""},
      {{"2147483648"}, 6100, kIntegerBefore, ""},
      {{"-2147483648"}, 6100, kIntegerBefore, ""},
      {{"4294967296"}, 6100, kIntegerBefore, ""},
      {{"99999999999"}, 6100, kIntegerBefore, ""},
      {{"#100000000"}, 6100, kIntegerBefore, ""},
      {{"2#111111111111111111111111111111111"}, 6100, kIntegerBefore, ""},
  };
  for (const IntegerCase& c : cases) CheckInteger(c);
}

TEST(ReadInteger, SeparatorsAndLineEnds) {
  const IntegerCase cases[] = {
      // The rest of the value's line is dropped, the next line kept.
      {{"1,5", "9"}, 0, 1, "9\n"},
      {{"12 34", "9"}, 0, 12, "9\n"},
      {{"12\t34"}, 0, 12, ""},
      {{"12/"}, 0, 12, ""},
      {{"42\r\n", "9"}, 0, 42, "9\n"},
      // A value ended by its line end has finished its line: nothing more
      // is read.
      {{"7", "8"}, 0, 7, "8\n"},
      {{"7\r\n", "8"}, 0, 7, "8\n"},
      // One read may hold several lines.
      {{"7\n8\n"}, 0, 7, "8\n"},
      {{"7 \n8\n"}, 0, 7, "8\n"},
      // Empty lines and lines of blanks are skipped without a new prompt.
      {{"", "   ", "\t", "  5"}, 0, 5, ""},
      {{"\r\n", "5"}, 0, 5, ""},
  };
  for (const IntegerCase& c : cases) CheckInteger(c);
}

TEST(ReadInteger, NullValuesLeaveTheTarget) {
  const IntegerCase cases[] = {
      {{",", "9"}, 0, kIntegerBefore, "9\n"},
      {{" ,5", "9"}, 0, kIntegerBefore, "9\n"},
      {{"/", "9"}, 0, kIntegerBefore, "9\n"},
      {{"''", "9"}, 0, kIntegerBefore, "9\n"},
      {{"'' 5"}, 0, kIntegerBefore, ""},
      {{"()"}, 0, kIntegerBefore, ""},
      {{"(", " )", "9"}, 0, kIntegerBefore, "9\n"},
  };
  for (const IntegerCase& c : cases) CheckInteger(c);
}

TEST(ReadInteger, RepeatCounts) {
  const IntegerCase cases[] = {
      {{"2*7"}, 0, 7, ""},
      {{"1*7"}, 0, 7, ""},
      {{"65537*7"}, 0, 7, ""},
      {{"-2*7"}, 0, 7, ""},
      {{"0*7"}, 6502, kIntegerBefore, "7\n"},
      {{"65536*7"}, 6502, kIntegerBefore, "7\n"},
      {{"-65536*7"}, 6502, kIntegerBefore, "7\n"},
      {{"*7"}, 6502, kIntegerBefore, "7\n"},
      {{"2*3*4"}, 6503, kIntegerBefore, "4\n"},
      {{"1*3*4"}, 6503, kIntegerBefore, "4\n"},
      {{"x*7"}, 6101, kIntegerBefore, "7\n"},
      {{"99999999999*7"}, 6100, kIntegerBefore, "7\n"},
      // A count followed by a blank, comma or line end is a null value; at
      // the line end no further line is read.
      {{"2* 5", "9"}, 0, kIntegerBefore, "9\n"},
      {{"1* 5"}, 0, kIntegerBefore, ""},
      {{"2*,5"}, 0, kIntegerBefore, ""},
      {{"2*", "9"}, 0, kIntegerBefore, "9\n"},
      {{"1*", "9"}, 0, kIntegerBefore, "9\n"},
      {{"2*''"}, 0, kIntegerBefore, ""},
      {{"2*(3)"}, 6504, kIntegerBefore, "\n"},
  };
  for (const IntegerCase& c : cases) CheckInteger(c);
}

TEST(ReadInteger, ParenthesisedAndQuotedValues) {
  const IntegerCase cases[] = {
      {{"(1,2)", "9"}, 6504, kIntegerBefore, "\n9\n"},
      {{"(12)"}, 6504, kIntegerBefore, "\n"},
      {{"'12'", "9"}, 6504, kIntegerBefore, "\n9\n"},
      {{"'12' 9"}, 6504, kIntegerBefore, "9\n"},
      {{"'12'\r\n"}, 6504, kIntegerBefore, "\n"},
      {{"'it''s'"}, 6504, kIntegerBefore, "\n"},
      {{"''''"}, 6504, kIntegerBefore, "\n"},
      // Unclosed: the scan goes on into the next lines until it closes.
      {{"'12", "34", "x'", "9"}, 6504, kIntegerBefore, "\n9\n"},
      {{"(1", "2", ")", "9"}, 6504, kIntegerBefore, "\n9\n"},
      {{"(1", "2/3"}, 6504, kIntegerBefore, "3\n"},
      {{"('5')"}, 6504, kIntegerBefore, "\n"},
      {{"( ,)"}, 6504, kIntegerBefore, "\n"},
  };
  for (const IntegerCase& c : cases) CheckInteger(c);
}

TEST(ReadInteger, KeyboardStatusesEndTheCall) {
  MemoryKeyboard failed;
  failed.chunks = {{"", 6500}, {"5", 0}};
  MemoryKeyboard tooLong;
  tooLong.chunks = {{"", 6407}};
  MemoryKeyboard endInQuote = KeyboardOf({"'12", "34"});
  MemoryKeyboard endInParentheses = KeyboardOf({"(1,"});
  MemoryKeyboard nothing;
  struct Case {
    MemoryKeyboard* keyboard;
    std::int16_t status;
  } cases[] = {{&failed, 6500},
               {&tooLong, 6407},
               {&endInQuote, -1},
               {&endInParentheses, -1},
               {&nothing, -1}};
  for (const Case& c : cases) {
    std::int32_t target = kIntegerBefore;
    EXPECT_EQ(ReadValue(ReaderOf(*c.keyboard), target), c.status);
    EXPECT_EQ(target, kIntegerBefore);
    EXPECT_EQ(c.keyboard->endStatuses, std::vector<int>{c.status});
  }
  // A failed read is not kept: the next call reads on.
  std::int32_t target = kIntegerBefore;
  EXPECT_EQ(ReadValue(ReaderOf(failed), target), 0);
  EXPECT_EQ(target, 5);
}

TEST(ReadInteger, RedirectedInputGoesOnBehindARefusedValue) {
  MemoryKeyboard keyboard = KeyboardOf({"8#9 x 17,3", "-4"});
  const KeyboardReader reader = ReaderOf(keyboard);
  std::int32_t target = kIntegerBefore;
  EXPECT_EQ(ReadValue(reader, target), 6101);
  EXPECT_EQ(ReadValue(reader, target), 6101);
  EXPECT_EQ(target, kIntegerBefore);
  EXPECT_EQ(ReadValue(reader, target), 0);
  EXPECT_EQ(target, 17);
  EXPECT_EQ(ReadValue(reader, target), 0);
  EXPECT_EQ(target, -4);
  EXPECT_EQ(ReadValue(reader, target), -1);
  EXPECT_EQ(target, -4);
  EXPECT_EQ(keyboard.endStatuses, (std::vector<int>{6101, 6101, 0, 0, -1}));
}

TEST(ReadValueText, LongestValueAndBeyond) {
  const std::string zeros259(259, '0');
  const std::string zeros260(260, '0');
  // 260 characters fit; one more makes the value unreadable, and the whole
  // value is still taken so that the next read goes on behind it.
  CheckInteger({{zeros259 + "7"}, 0, 7, ""});
  CheckInteger({{zeros260 + "7 9"}, 6101, kIntegerBefore, "9\n"});
  CheckInteger({{zeros260 + "2*7"}, 6101, kIntegerBefore, "7\n"});
  CheckInteger({{"(" + zeros260 + "7)"}, 6504, kIntegerBefore, "\n"});
  CheckInteger({{"'" + zeros260 + zeros260 + "'"}, 6504, kIntegerBefore, "\n"});
  CheckReal({{"1." + std::string(98, '0')}, 0, Bits(1.0f), ""});
  CheckReal({{"1." + std::string(99, '0')}, 6103, kRealBeforeBits, ""});
  CheckReal({{zeros260 + "1 9"}, 6103, kRealBeforeBits, "9\n"});
  CheckReal({{std::string(300, '0')}, 6103, kRealBeforeBits, ""});
  // A value runs on across reads that end without a line end.
  MemoryKeyboard split;
  split.chunks = {{std::string(132, '0'), 0}, {"25", 0}};
  std::int32_t target = kIntegerBefore;
  EXPECT_EQ(ReadValue(ReaderOf(split), target), 0);
  EXPECT_EQ(target, 25);
}

TEST(ReadReal, FormsOfANumber) {
  const RealCase cases[] = {
      {{"1000"}, 0, Bits(1000.0f), ""},
      {{"1.2E5"}, 0, Bits(120000.0f), ""},
      {{"1.2e5"}, 0, Bits(120000.0f), ""},
      {{"1.2D5"}, 0, Bits(120000.0f), ""},
      {{"1.2d5"}, 0, Bits(120000.0f), ""},
      {{"1.2+5"}, 0, Bits(120000.0f), ""},
      {{"1.2E+5"}, 0, Bits(120000.0f), ""},
      {{"12E-1"}, 0, Bits(1.2f), ""},
      {{"1.2-1"}, 0, Bits(static_cast<float>(0.12)), ""},
      {{".5"}, 0, Bits(0.5f), ""},
      {{"5."}, 0, Bits(5.0f), ""},
      {{"-1.5"}, 0, Bits(-1.5f), ""},
      {{"+.5E+1"}, 0, Bits(5.0f), ""},
      {{"007.50"}, 0, Bits(7.5f), ""},
      {{"0.000000000000000000000000000000123456789"}, 0, Bits(1.23456789e-31f), ""},
      {{"1.5e-0"}, 0, Bits(1.5f), ""},
      {{"  6500.5  "}, 0, Bits(6500.5f), ""},
      // No digit in the mantissa, or zeros only: zero, and always +0.
      {{"."}, 0, 0u, ""},
      {{"-"}, 0, 0u, ""},
      {{"-0"}, 0, 0u, ""},
      {{"-0.0E7"}, 0, 0u, ""},
      {{"E5"}, 0, 0u, ""},
      {{".E5"}, 0, 0u, ""},
      {{"-E-5"}, 0, 0u, ""},
      {{"-+5"}, 0, 0u, ""},
      {{"1E-50"}, 0, 0u, ""},
      {{"-1E-50"}, 0, 0u, ""},
      {{"1e-2147483649"}, 0, 0u, ""},
      {{"0e99999999999999999999"}, 0, 0u, ""},
      // Malformed text.
      {{"1E"}, 6103, kRealBeforeBits, ""},
      {{"1E+"}, 6103, kRealBeforeBits, ""},
      {{"1+"}, 6103, kRealBeforeBits, ""},
      {{"1-"}, 6103, kRealBeforeBits, ""},
      {{"+-"}, 6103, kRealBeforeBits, ""},
      {{"1.2.3"}, 6103, kRealBeforeBits, ""},
      {{".5."}, 6103, kRealBeforeBits, ""},
      {{"12abc"}, 6103, kRealBeforeBits, ""},
      {{"1E5.0"}, 6103, kRealBeforeBits, ""},
      {{"1E5E5"}, 6103, kRealBeforeBits, ""},
      {{"1E+-5"}, 6103, kRealBeforeBits, ""},
      {{"1.5F3"}, 6103, kRealBeforeBits, ""},
      {{"16#1F"}, 6103, kRealBeforeBits, ""},
      // The Cyrillic capital Ie (byte 0x85) is no exponent letter.
      {{"1\x85"
        "5"},
       6103,
       kRealBeforeBits,
       ""},
      {{"..5"}, 6102, kRealBeforeBits, ""},
      {{".."}, 6102, kRealBeforeBits, ""},
      {{"-..5"}, 6102, kRealBeforeBits, ""},
      // Beyond the single-precision range.
      {{"1E39"}, 6104, kRealBeforeBits, ""},
      {{"-1E39"}, 6104, kRealBeforeBits, ""},
      {{"1e400"}, 6104, kRealBeforeBits, ""},
      {{"1e99999999999999999999"}, 6104, kRealBeforeBits, ""},
      {{"(1.5)"}, 6504, kRealBeforeBits, "\n"},
      {{"'1.5'"}, 6504, kRealBeforeBits, "\n"},
      {{"2*1.5"}, 0, Bits(1.5f), ""},
  };
  for (const RealCase& c : cases) CheckReal(c);
}

TEST(ReadReal, RangeBorderAndRounding) {
  const std::uint32_t largest = Bits(std::numeric_limits<float>::max());
  const RealCase cases[] = {
      // The largest single and every double up to the next one above it.
      {{"3.4028234663852886E+38"}, 0, largest, ""},
      {{"3.4028234663852889E+38"}, 0, largest, ""},
      {{"-3.4028234663852889D38"}, 0, Bits(-std::numeric_limits<float>::max()), ""},
      // The shortest text of the largest single lies beyond that double.
      {{"3.4028235E38"}, 6104, kRealBeforeBits, ""},
      {{"-3.4028235E38"}, 6104, kRealBeforeBits, ""},
      {{"1.17549435E-38"}, 0, Bits(std::numeric_limits<float>::min()), ""},
      {{"1E-45"}, 0, 1u, ""},
      {{"7E-46"}, 0, 0u, ""},
      // Halfway between 1 and the next single: ties to even.
      {{"1.000000059604644775390625"}, 0, Bits(1.0f), ""},
      // Just above that point, but nearer to it than to the next double:
      // the double is the halfway point itself, which again ties to even.
      {{"1.000000059604644775390626"}, 0, Bits(1.0f), ""},
      {{"1.0000000596046449"}, 0, 0x3F800001u, ""},
      // Only 18 significant digits count. The full text lies just above the
      // double midpoint below 1 + 3 * 2^-24 and would round up to 1 + 2^-22;
      // its first 18 digits lie below that midpoint and give 1 + 2^-23.
      {{"1.000000178813934215149572537484345957636833190917968751"}, 0, 0x3F800001u, ""},
      {{"1000000000000000000000000000000000000000"}, 6104, kRealBeforeBits, ""},
      {{"100000000000000000000000000000000000000"}, 0, Bits(1e38f), ""},
  };
  for (const RealCase& c : cases) CheckReal(c);
}

}  // namespace
}  // namespace loadgraph
