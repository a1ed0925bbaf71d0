#include "plot/layout/curves.h"

#include <cmath>
#include <optional>

namespace loadgraph::plot {

namespace {

// The points of a curve, and where a missing point ends a run.
struct Traced {
  std::vector<std::vector<Point>> runs;
  std::vector<Point> points;  // where the markers may stand
};

// Runs of the points present: a missing point ends a run, so the line has a
// gap there. `add` appends a point's vertices to its run and returns where
// its marker stands, if it has one.
template <typename Present, typename Add>
Traced Trace(std::size_t count, Present present, Add add) {
  Traced traced;
  bool open = false;
  for (std::size_t k = 0; k < count; ++k) {
    if (!present(k)) {
      open = false;
      continue;
    }
    if (!open) traced.runs.emplace_back();
    open = true;
    if (const std::optional<Point> marker = add(k, traced.runs.back())) {
      traced.points.push_back(*marker);
    }
  }
  return traced;
}

// Each value a step over its own interval [k, k + 1] of the horizontal axis,
// its marker in the middle.
Traced Steps(const PlotFrame& frame, std::span<const Reading> values) {
  return Trace(
      values.size(), [&](std::size_t k) { return values[k].has_value(); },
      [&](std::size_t k, std::vector<Point>& run) {
        const double y = frame.Y(*values[k]);
        const auto at = static_cast<double>(k);
        run.push_back({frame.X(at), y});
        run.push_back({frame.X(at + 1), y});
        return std::optional<Point>({frame.X(at + 0.5), y});
      });
}

// The line through the points of an integral curve; the origin, which all
// curves share, has no marker.
Traced Line(const PlotFrame& frame, std::span<const Reading> xs, std::span<const Reading> ys) {
  return Trace(
      xs.size(), [&](std::size_t k) { return xs[k] && ys[k]; },
      [&](std::size_t k, std::vector<Point>& run) {
        run.push_back({frame.X(*xs[k]), frame.Y(*ys[k])});
        return k == 0 ? std::nullopt : std::optional<Point>(run.back());
      });
}

// The markers of a curve's points, each at least `spacing` from the one
// before, so that the steep top of an integral curve is not one blot.
std::vector<Point> Markers(const std::vector<Point>& points, double spacing) {
  std::vector<Point> markers;
  for (const Point& p : points) {
    if (!markers.empty() && std::hypot(p.x - markers.back().x, p.y - markers.back().y) < spacing)
      continue;
    markers.push_back(p);
  }
  return markers;
}

Traced SeriesOf(PanelKind kind, const Study& study, int series, const PlotFrame& frame) {
  const bool first = series == 0;
  switch (kind) {
    case PanelKind::annual:
      return Steps(frame, first ? study.monthlyPeak : study.monthlyMean);
    case PanelKind::daily:
      return Steps(frame, first ? study.winterHourly : study.summerHourly);
    case PanelKind::integral:
      break;
  }
  return first ? Line(frame, study.winterEnergy, study.winterLevel)
               : Line(frame, study.summerEnergy, study.summerLevel);
}

}  // namespace

std::vector<std::vector<Point>> StepRuns(std::span<const Reading> values, const PlotFrame& frame) {
  return Steps(frame, values).runs;
}

CurveStyle StudyStyle(int study, int series) {
  const SeasonLine& line = kSeasonLines[static_cast<std::size_t>(series)];
  const Colour colour = StudyColour(study);
  return {Tinted(colour, line.tint), line.width, line.dash, StudyMarker(study), colour};
}

CurveStyle SeasonStyle(int series) {
  const SeasonLine& line = kSeasonLines[static_cast<std::size_t>(series)];
  return {Tinted(kNeutralSeries, line.tint), line.width, line.dash, std::nullopt, kNeutralSeries};
}

std::vector<Curve> CurvesOf(PanelKind kind, std::span<const Study> studies, const Rect& plot,
                            const Axis& horizontal, const Axis& vertical, const PageUnits& units) {
  const PlotFrame frame{plot, horizontal, vertical};
  std::vector<Curve> curves;
  for (std::size_t i = 0; i < studies.size(); ++i) {
    const int study = static_cast<int>(i);
    for (int series : {0, 1}) {
      Traced traced = SeriesOf(kind, studies[i], series, frame);
      curves.push_back({study, series, StudyStyleIndex(study, series), std::move(traced.runs),
                        Markers(traced.points, units(kMarkerSpacing))});
    }
  }
  return curves;
}

}  // namespace loadgraph::plot
