#include "plot/ticks.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace loadgraph::plot {

namespace {

// The data keeps at least this share of the span away from the ends of an
// axis that are not zero, so no line of data lies on the frame.
constexpr double kEndClearance = 0.01;
// Slack of the floor and ceiling of value / step against rounding errors.
constexpr double kStepSlack = 1e-9;

constexpr char kNarrowSpace[] = "\u202f";
constexpr char kMinus[] = "\u2212";

// A step may be this much narrower than asked for: a few more intervals read
// better than half as many.
constexpr double kStepShortfall = 0.7;

// The smallest of 1, 2 and 5 times a power of ten that is at least
// kStepShortfall times `raw`.
double RoundStep(double raw) {
  const double least = raw * kStepShortfall * (1 - kStepSlack);
  const double power = std::pow(10.0, std::floor(std::log10(least)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= least) return factor * power;
  }
  return 10 * power;
}

int Decimals(double step) {
  return step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - kStepSlack));
}

}  // namespace

Axis RoundAxis(double low, double high, int intervals, bool fromZero) {
  if (low > high) low = high = 0;
  if (fromZero || low == high) {
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
  }
  const double dataHigh = high;
  if (high == low) high = low + 1;
  const double span = high - low;
  Axis axis;
  axis.step = RoundStep(span / intervals);
  long first = std::lround(std::floor(low / axis.step + kStepSlack));
  long last = std::lround(std::ceil(high / axis.step - kStepSlack));
  if (dataHigh != 0 && last * axis.step - dataHigh < kEndClearance * span) ++last;
  if (low != 0 && low - first * axis.step < kEndClearance * span && (low < 0 || first > 0)) --first;
  for (long k = first; k <= last; ++k) axis.ticks.push_back(static_cast<double>(k) * axis.step);
  axis.min = axis.ticks.front();
  axis.max = axis.ticks.back();
  return axis;
}

std::string TickLabel(double value, double step) {
  // to_chars: the same digits whatever the process's locale.
  char digits[64];
  const auto end = std::to_chars(digits, digits + sizeof digits, std::fabs(value),
                                 std::chars_format::fixed, Decimals(step))
                       .ptr;
  const std::string text(digits, end);
  const std::size_t point = std::min(text.find('.'), text.size());
  const bool zero = text.find_first_not_of("0.") == std::string::npos;
  std::string label = value < 0 && !zero ? kMinus : "";
  for (std::size_t i = 0; i < point; ++i) {
    if (i > 0 && (point - i) % 3 == 0) label += kNarrowSpace;
    label += text[i];
  }
  if (point < text.size()) label.append(",").append(text, point + 1);
  return label;
}

}  // namespace loadgraph::plot
