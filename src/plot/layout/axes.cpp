#include "plot/layout/axes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "plot/read/number_text.h"

namespace loadgraph::plot {

namespace {

// Slack of the floor and ceiling of value / step against rounding errors.
constexpr double kStepSlack = 1e-9;

constexpr char kNarrowSpace[] = "\u202f";
constexpr char kMinus[] = "\u2212";

constexpr double kStepFactors[] = {1, 2, 2.5, 5};
constexpr int kHourSteps[] = {1, 2, 3, 4, 6, 12};
constexpr double kMinHourTickSpacing = 40;

// Past this many decimals no double has a digit other than 0.
constexpr int kMostDecimals = 330;

// The decimals that write the multiples of `step` exactly: one more for a
// step of 2.5 than for one of 2 or 5.
int Decimals(double step) {
  const double least = std::ceil(-std::log10(step) - kStepSlack);
  int decimals = static_cast<int>(std::clamp(least, 0.0, static_cast<double>(kMostDecimals)));
  for (; decimals < kMostDecimals; ++decimals) {
    const double scaled = step * std::pow(10.0, decimals);
    if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * scaled) break;
  }
  return decimals;
}

// The round axis of one step, its ends moved out until the data keeps its
// clearance from them; a positive axis is not taken below zero.
Axis AxisOfStep(double low, double high, bool clearLow, bool clearHigh, double step) {
  long first = std::lround(std::floor(low / step + kStepSlack));
  long last = std::lround(std::ceil(high / step - kStepSlack));
  for (bool moved = true; moved;) {
    moved = false;
    const double clearance = kEndClearance * static_cast<double>(last - first) * step;
    if (clearHigh && static_cast<double>(last) * step - high < clearance) {
      ++last;
      moved = true;
    }
    if (clearLow && low - static_cast<double>(first) * step < clearance && (low < 0 || first > 0)) {
      --first;
      moved = true;
    }
  }
  Axis axis;
  axis.step = step;
  for (long k = first; k <= last; ++k) axis.ticks.push_back(static_cast<double>(k) * step);
  axis.min = axis.ticks.front();
  axis.max = axis.ticks.back();
  return axis;
}

long Intervals(const Axis& axis) {
  return static_cast<long>(axis.ticks.size()) - 1;
}

}  // namespace

std::vector<Axis> RoundAxes(double low, double high, int intervals, bool fromZero) {
  if (low > high) low = high = 0;
  if (fromZero || low == high) {
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
  }
  // The zero line of an axis from zero may lie on the frame; any other data
  // keeps its clearance.
  const bool clearLow = low != 0;
  bool clearHigh = high != 0;
  if (high == low) {
    high = low + 1;
    clearHigh = false;
  }
  const double span = high - low;
  // The steps that can give kFewestIntervals to kMostIntervals intervals,
  // and one power of ten to either side.
  const int lowest = static_cast<int>(std::floor(std::log10(span / kMostIntervals))) - 1;
  const int highest = static_cast<int>(std::ceil(std::log10(span / kFewestIntervals))) + 1;
  std::vector<Axis> axes;
  for (int power = lowest; power <= highest; ++power) {
    for (const double factor : kStepFactors) {
      const double step = factor * std::pow(10.0, power);
      if (!std::isfinite(step) || step <= 0) continue;
      Axis axis = AxisOfStep(low, high, clearLow, clearHigh, step);
      if (Intervals(axis) >= kFewestIntervals && Intervals(axis) <= kMostIntervals) {
        axes.push_back(std::move(axis));
      }
    }
  }
  std::stable_sort(axes.begin(), axes.end(), [intervals](const Axis& a, const Axis& b) {
    const double rangeA = a.max - a.min, rangeB = b.max - b.min;
    if (std::fabs(rangeA - rangeB) > kStepSlack * std::max(rangeA, rangeB)) return rangeA < rangeB;
    return std::labs(Intervals(a) - intervals) < std::labs(Intervals(b) - intervals);
  });
  return axes;
}

Axis RoundAxis(double low, double high, int intervals, bool fromZero) {
  return RoundAxes(low, high, intervals, fromZero).front();
}

Axis LegibleAxis(double low, double high, int intervals, bool fromZero, double length,
                 bool horizontal, const PageUnits& units) {
  const std::vector<Axis> axes = RoundAxes(low, high, intervals, fromZero);
  for (const Axis& axis : axes) {
    const double room = length / static_cast<double>(Intervals(axis));
    const double extent =
        horizontal ? WidestTickLabel(axis, units) + units(kLabelSpacing) : units(kTickLabelHeight);
    if (room >= extent) return axis;
  }
  return *std::min_element(axes.begin(), axes.end(), [](const Axis& a, const Axis& b) {
    return Intervals(a) < Intervals(b);
  });
}

Axis EvenAxis(int count, int step) {
  Axis axis{0, static_cast<double>(count), static_cast<double>(step), {}};
  for (int k = 0; k <= count; k += step) axis.ticks.push_back(k);
  return axis;
}

int HourStep(double plotWidth, const PageUnits& units) {
  for (int step : kHourSteps) {
    if (plotWidth / kHours * step >= units(kMinHourTickSpacing)) return step;
  }
  return kHours;
}

std::string TickLabel(double value, double step) {
  // The same digits whatever the process's locale, complete for any value.
  const std::string text = FixedText(std::fabs(value), Decimals(step));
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

double WidestTickLabel(const Axis& axis, const PageUnits& units) {
  double widest = 0;
  for (double tick : axis.ticks) {
    widest = std::max(widest, units.TextWidth(TickLabel(tick, axis.step)));
  }
  return widest;
}

double PageX(const Rect& plot, const Axis& axis, double value) {
  return plot.left + (value - axis.min) / (axis.max - axis.min) * plot.width;
}

double PageY(const Rect& plot, const Axis& axis, double value) {
  return plot.top + plot.height - (value - axis.min) / (axis.max - axis.min) * plot.height;
}

void AddVerticalLabels(const Rect& plot, const Axis& axis, const PageUnits& units,
                       std::vector<Text>& texts) {
  for (double tick : axis.ticks) {
    texts.push_back({TickLabel(tick, axis.step),
                     {plot.left - units(kTickGap), PageY(plot, axis, tick)},
                     TextRole::tick,
                     Align::end,
                     true});
  }
}

void AddHorizontalLabels(const Rect& plot, const Axis& axis, const PageUnits& units,
                         std::vector<Text>& texts) {
  // Where no round axis keeps its labels apart (a narrow plot of a short
  // range), a label that would run into the one before it is left out, its
  // tick and grid line kept.
  double lastRight = -std::numeric_limits<double>::infinity();
  for (double tick : axis.ticks) {
    std::string label = TickLabel(tick, axis.step);
    const double x = PageX(plot, axis, tick);
    const double half = units.TextWidth(label) / 2;
    if (x - half < lastRight + units(kLabelSpacing) / 2) continue;
    lastRight = x + half;
    texts.push_back({std::move(label),
                     {x, plot.top + plot.height + units(kTickGap)},
                     TextRole::tick,
                     Align::centre});
  }
}

void AddMonthLabels(const Rect& plot, const Axis& axis, const PageUnits& units,
                    std::vector<Text>& texts) {
  for (int month = 1; month <= kMonths; ++month) {
    texts.push_back({std::to_string(month),
                     {PageX(plot, axis, month - 0.5), plot.top + plot.height + units(kTickGap)},
                     TextRole::tick,
                     Align::centre});
  }
}

}  // namespace loadgraph::plot
