#pragma once

#include <string>

#include "plot/layout.h"

namespace loadgraph::plot {

// A round axis over the data [low, high]: ticks 1, 2 or 5 times a power of ten
// apart, about `intervals` of them, the first at or below `low` and the last
// above `high` (a line at the end of an axis would lie on the frame). With
// `fromZero` the axis starts at 0. No data (low > high) and data of one value
// give a span from zero: [0, 1] for zeros.
Axis RoundAxis(double low, double high, int intervals, bool fromZero);

// A tick value as a planner writes it: thousands grouped by a narrow space,
// a decimal comma, as many decimals as the step has.
std::string TickLabel(double value, double step);

}  // namespace loadgraph::plot
