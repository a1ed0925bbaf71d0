#pragma once

// The values that page coordinates of a laid-out plot stand for.

#include "plot/layout/layout.h"

namespace loadgraph::plot::test {

inline double ValueAtX(const Panel& panel, double x) {
  const Axis& a = panel.horizontal;
  return a.min + (x - panel.plot.left) / panel.plot.width * (a.max - a.min);
}

inline double ValueAtY(const Panel& panel, double y) {
  const Axis& a = panel.vertical;
  return a.min + (panel.plot.top + panel.plot.height - y) / panel.plot.height * (a.max - a.min);
}

// Half a page unit (a pixel of a PNG) on each axis of the plot, and a hair
// for the rounding of the division: how far a point snapped to a pixel's
// centre may lie from its value.
inline double HalfUnitX(const Panel& panel) {
  return (0.5 + 1e-9) / panel.plot.width * (panel.horizontal.max - panel.horizontal.min);
}
inline double HalfUnitY(const Panel& panel) {
  return (0.5 + 1e-9) / panel.plot.height * (panel.vertical.max - panel.vertical.min);
}

}  // namespace loadgraph::plot::test
