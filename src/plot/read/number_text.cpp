#include "plot/read/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace loadgraph::plot {
namespace {

using Limits = std::numeric_limits<double>;

// Room for a sign, the integer digits of the largest double and a point.
constexpr std::size_t kIntegerRoom = 1 + Limits::max_exponent10 + 1 + 1;
// The decimals of the shortest exact text of any double: the leading zeros
// of the smallest normal one and the significant digits that a subnormal
// one has past them.
constexpr std::size_t kShortestDecimals = 1 - Limits::min_exponent10 + Limits::max_digits10;

// The text of `format` in room for `decimals` decimals, which is room
// enough for every double, so the text is always complete. Shortest texts
// are made on the stack: a table writes thousands of them.
template <typename Format>
std::string Formatted(std::size_t decimals, Format format) {
  if (decimals <= kShortestDecimals) {
    char room[kIntegerRoom + kShortestDecimals];
    const std::to_chars_result result = format(room, room + kIntegerRoom + decimals);
    return result.ec == std::errc{} ? std::string(room, result.ptr) : std::string();
  }
  std::string text(kIntegerRoom + decimals, '\0');
  const std::to_chars_result result = format(text.data(), text.data() + text.size());
  text.resize(result.ec == std::errc{} ? static_cast<std::size_t>(result.ptr - text.data()) : 0);
  return text;
}

// The tables' figures are rounded to whole steps of 1e-6 MW or 1e-9
// thousand MWh, and the shortest text of such a value is found without the
// general search: a value below 10^6 that is the double nearest to a whole
// number N of 1e-9 is the nearest to a decimal of at most fifteen
// significant digits, and no other decimal of fifteen digits or fewer is
// nearest to the same double, so that decimal, N's digits with the point
// nine places from the right and the trailing zeros dropped, is the shortest
// text. N is exact below 2^53, and N / 10^9 is the double nearest to it.
constexpr double kStepsAUnit = 1e9;
constexpr int kStepDecimals = 9;
constexpr double kStepsBelow = 1e6;

// Writes the digits of `number` ending at `last`, at least `least` of them;
// returns where they start.
char* DigitsBefore(char* last, std::uint64_t number, int least) {
  for (int written = 0; written < least || number != 0; ++written) {
    *--last = static_cast<char>('0' + number % 10);
    number /= 10;
  }
  return last;
}

// The text of a value that is a whole number of steps, or empty.
std::string SteppedText(double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < kStepsBelow)) return {};
  // The nearest whole number of steps, or one next to it where adding a half
  // rounds up: the check below refuses a wrong one.
  const auto whole = static_cast<std::uint64_t>(magnitude * kStepsAUnit + 0.5);
  if (static_cast<double>(whole) / kStepsAUnit != magnitude) return {};
  std::uint64_t fraction = whole % static_cast<std::uint64_t>(kStepsAUnit);
  int decimals = kStepDecimals;
  for (; fraction != 0 && fraction % 10 == 0; --decimals) fraction /= 10;
  // A sign, six integer digits, the point and nine decimals.
  char room[1 + 6 + 1 + kStepDecimals];
  char* const last = room + sizeof room;
  char* first = last;
  if (fraction != 0) {
    first = DigitsBefore(first, fraction, decimals);
    *--first = '.';
  }
  first = DigitsBefore(first, whole / static_cast<std::uint64_t>(kStepsAUnit), 1);
  if (std::signbit(value)) *--first = '-';
  return std::string(first, last);
}

}  // namespace

std::string ExactText(double value) {
  if (std::string stepped = SteppedText(value); !stepped.empty()) return stepped;
  return Formatted(kShortestDecimals, [value](char* first, char* last) {
    return std::to_chars(first, last, value, std::chars_format::fixed);
  });
}

std::string FixedText(double value, int decimals) {
  const int shown = std::max(decimals, 0);
  return Formatted(static_cast<std::size_t>(shown), [=](char* first, char* last) {
    return std::to_chars(first, last, value, std::chars_format::fixed, shown);
  });
}

}  // namespace loadgraph::plot
