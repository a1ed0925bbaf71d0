#pragma once

// The values that page coordinates of a laid-out plot stand for, and what
// the tests of the page look up on it.

#include <algorithm>
#include <cmath>
#include <string>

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

struct PageSize {
  double width, height;
};

// Every page the program makes: the A4 page of a PDF, the 1600 by 1000 of
// an SVG and of a PNG by default, the ends of --size (640 by 400 to 10000 by
// 10000), and the shapes in between that leave the legend the fewest columns
// and the page the least height (width to height from 1.6 to 1.96).
inline constexpr PageSize kPageSizes[] = {
    {841.89, 595.28}, {1600, 1000}, {1000, 625},  {1959, 1000}, {640, 400},
    {784, 400},       {640, 640},   {10000, 400}, {640, 10000}, {10000, 10000},
};

// The first of the page's texts that is `text`, or null.
inline const Text* FindText(const PageLayout& page, const std::string& text) {
  for (const Text& t : page.texts) {
    if (t.text == text) return &t;
  }
  return nullptr;
}

// How far the point p lies from the segment from a to b.
inline double DistanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double t =
      length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

}  // namespace loadgraph::plot::test
