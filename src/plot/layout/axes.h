#pragma once

#include <string>
#include <vector>

#include "plot/layout/page_items.h"

namespace loadgraph::plot {

// The values an axis spans and its round tick values (the first and the last
// are the ends of the axis). Labels stand at the ticks unless the axis has
// labels of its own (the month numbers centred in their intervals).
struct Axis {
  double min = 0;
  double max = 1;
  double step = 1;
  std::vector<double> ticks;
};

// The fewest and the most intervals of an axis of values.
inline constexpr int kFewestIntervals = 4;
inline constexpr int kMostIntervals = 10;
// The least room between the data and the end of an axis, as a share of the
// axis's range, so that no line of data lies on the frame.
inline constexpr double kEndClearance = 0.01;

// The round axes over the data [low, high]: kFewestIntervals to
// kMostIntervals intervals of 1, 2, 2.5 or 5 times a power of ten, each
// ending at the first tick above the data by at least kEndClearance of its
// range (and, when it does not start at zero, starting likewise below it).
// The tightest come first, of equal range those nearest `intervals`. With
// `fromZero` the axes start at 0. No data (low > high) and data of one value
// give a span from zero: [0, 1] for zeros.
std::vector<Axis> RoundAxes(double low, double high, int intervals, bool fromZero);

// The first of RoundAxes.
Axis RoundAxis(double low, double high, int intervals, bool fromZero);

// The first of RoundAxes whose tick labels keep apart along an axis `length`
// long: labels side by side on a horizontal axis, lines of text on a
// vertical one; when none does, the one of the fewest intervals.
Axis LegibleAxis(double low, double high, int intervals, bool fromZero, double length,
                 bool horizontal, const PageUnits& units);

// An axis of `count` whole units (months, hours) with a tick every `step`.
Axis EvenAxis(int count, int step);

// The step of the hour ticks whose labels keep apart on a plot this wide.
int HourStep(double plotWidth, const PageUnits& units);

// A tick value as a planner writes it: thousands grouped by a narrow space,
// a decimal comma, as many decimals as the step has.
std::string TickLabel(double value, double step);

double WidestTickLabel(const Axis& axis, const PageUnits& units);

// The page position of a value on a plot's horizontal and vertical axes.
double PageX(const Rect& plot, const Axis& axis, double value);
double PageY(const Rect& plot, const Axis& axis, double value);

// A plot with its axes: the page position of a value on each, on a pixel's
// centre as the curves are drawn.
struct PlotFrame {
  const Rect& plot;
  const Axis& horizontal;
  const Axis& vertical;

  double X(double value) const { return Snap(PageX(plot, horizontal, value)); }
  double Y(double value) const { return Snap(PageY(plot, vertical, value)); }
};

// The tick labels of a plot's axes, added to `texts`: the values of a
// vertical axis at the left, of a horizontal one below, and the month
// numbers centred in their intervals.
void AddVerticalLabels(const Rect& plot, const Axis& axis, const PageUnits& units,
                       std::vector<Text>& texts);
void AddHorizontalLabels(const Rect& plot, const Axis& axis, const PageUnits& units,
                         std::vector<Text>& texts);
void AddMonthLabels(const Rect& plot, const Axis& axis, const PageUnits& units,
                    std::vector<Text>& texts);

// From a plot's edge to its tick labels, and the height of a label's line.
inline constexpr double kTickGap = 8;
inline constexpr double kTickLabelHeight = 22;
// The least room between two horizontal tick labels.
inline constexpr double kLabelSpacing = 16;

// The months of the annual graph and the hours of a day.
inline constexpr int kMonths = 12;
inline constexpr int kHours = 24;

}  // namespace loadgraph::plot
