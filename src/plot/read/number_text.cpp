#include "plot/read/number_text.h"

#include <algorithm>
#include <charconv>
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

}  // namespace

std::string ExactText(double value) {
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
