#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "plot/layout/axes.h"
#include "plot/layout/page_items.h"
#include "plot/layout/page_style.h"
#include "plot/read/study.h"

namespace loadgraph::plot {

// How a curve is drawn, and each sample of it in a key or the legend: the
// line (widths in the design page's units) and the marker on its points.
struct CurveStyle {
  Colour colour;
  double width = 0;
  Dash dash{};
  std::optional<Marker> marker;  // none: the key of a season on a page of several studies
  Colour markerColour{};
};

// The style of a study's series (see kSeasonLines and StudyMarker), and the
// neutral style of a series alone, for the keys of a page of several studies.
CurveStyle StudyStyle(int study, int series);
CurveStyle SeasonStyle(int series);

// Where a study's series has its style in PageLayout::styles: the studies'
// styles in order, two each; the season styles after them.
inline std::size_t StudyStyleIndex(int study, int series) {
  return 2 * static_cast<std::size_t>(study) + static_cast<std::size_t>(series);
}
inline std::size_t SeasonStyleIndex(std::size_t studies, int series) {
  return 2 * studies + static_cast<std::size_t>(series);
}

// One study's line in a panel; `series` 0 is the first of the panel's pair
// (monthly maximum, winter), 1 the second (monthly mean, summer). A missing
// point ends a run, so the line has a gap there. The markers stand on the
// points (the middle of each step), those too close to the one before left
// out.
struct Curve {
  int study = 0;
  int series = 0;
  std::size_t style = 0;  // in PageLayout::styles
  std::vector<std::vector<Point>> runs;
  std::vector<Point> markers;
};

enum class PanelKind { annual, daily, integral };

// Values as steps, each over its own interval [k, k + 1] of the plot's
// horizontal axis; a missing value ends a run.
std::vector<std::vector<Point>> StepRuns(std::span<const Reading> values, const PlotFrame& frame);

// The curves of the studies in a plot: in the annual and the daily graphs
// each value a step over its own interval of the horizontal axis, the
// integral curves a line from the origin through their points.
std::vector<Curve> CurvesOf(PanelKind kind, std::span<const Study> studies, const Rect& plot,
                            const Axis& horizontal, const Axis& vertical, const PageUnits& units);

}  // namespace loadgraph::plot
