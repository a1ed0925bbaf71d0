#pragma once

// What the placements of plants take, as areas of the plots: the strips of
// the day's columns on its daily graph, the pumping added to its valley, and
// the triangles on its integral curve.

#include <cstddef>
#include <span>
#include <vector>

#include "plan/placement.h"
#include "plot/layout/axes.h"
#include "plot/layout/layout.h"

namespace loadgraph::plot {

// A stretch of levels, MW.
struct Levels {
  double lower = 0;
  double upper = 0;
};

// The area of strips in a daily graph: a rectangle for each hour's stretch
// of levels (the strips of an hour that touch joined into one), and the
// outline of them all together, where an hour's stretch meets no other.
// Strips shorter than `tolerance` MW are left out.
Area StripArea(std::span<const plan::Strip> strips, const PlotFrame& frame, double tolerance,
               std::size_t fill);

// The load that a pumped-storage plant adds in each hour it pumps: from the
// graph it was placed on up by what it pumps there, up to at most its level V.
std::vector<plan::Strip> PumpingStrips(const plan::Placement& placement);

// What a placement gives in each hour from load that pumping added (its
// output less the strips it takes of the original day's columns), as
// strips from `top` down: `top` holds, by hour, the top of the pumped load
// that no placement has taken yet, and loses what these strips take.
// Stretches shorter than `tolerance` MW are left out.
std::vector<plan::Strip> PumpedLoadStrips(const plan::Placement& placement,
                                          std::vector<double>& top, double tolerance);

// The bands of levels that the strips take, over all hours together: one
// wherever the strips' stretches overlap or touch (to `tolerance` MW).
std::vector<Levels> StripBands(std::span<const plan::Strip> strips, double tolerance);

// The triangle of a band on the integral curve of the day's loads (MW, hour
// 1 first): its hypotenuse from (E(lower), lower) to (E(upper), upper) on
// the curve, its legs the band's energy E(upper) - E(lower) along the
// energy axis at the lower level and its height up to the upper one.
// `extra` thousand MWh lengthen the energy leg: what the placement gives in
// the band from load that pumping added, which the original day's curve
// does not hold.
Area BandTriangle(std::span<const double> day, Levels band, const PlotFrame& frame,
                  std::size_t fill, double extra = 0);

// A graph of hourly loads as steps over the hours.
Line StepLine(std::span<const double> graph, const PlotFrame& frame, std::size_t style);

// A level across the whole plot.
Line LevelLine(double level, const PlotFrame& frame, std::size_t style);

}  // namespace loadgraph::plot
