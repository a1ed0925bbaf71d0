#include "plot/number_text.h"

#include <charconv>

namespace loadgraph::plot {
namespace {

// Room for any double in plain decimal text: 309 integer digits, a sign,
// a point and the decimals asked for.
constexpr std::size_t kRoom = 400;

}  // namespace

std::string ExactText(double value) {
  char text[kRoom];
  const auto result = std::to_chars(text, text + kRoom, value, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

std::string FixedText(double value, int decimals) {
  char text[kRoom];
  const auto result = std::to_chars(text, text + kRoom, value, std::chars_format::fixed, decimals);
  return std::string(text, result.ptr);
}

}  // namespace loadgraph::plot
