/*
 * Turns stretches of load levels by hour into filled polygons, outlines and lines on a plot frame.
 * An hour's strips are first merged into disjoint stretches, which are then filled hour by hour,
 * while the outline is found separately by comparing neighbouring hours. The pumping functions
 * derive further strips from a placement's hourly output, in the same form as its own. Of these,
 * PumpedLoadStrips changes the caller's `top`, so its result depends on the calls made before it
 * with the same vector.
 */
#include "plot/layout/areas.h"

#include <algorithm>

#include "plan/integral.h"
#include "plot/layout/curves.h"

namespace loadgraph::plot {

namespace {

// Stretches sorted and joined where they overlap or touch.
std::vector<Levels> Joined(std::vector<Levels> stretches, double tolerance) {
  // The merge below compares a stretch with the last joined one only, which is enough only in
  // order of lower level.
  std::sort(stretches.begin(), stretches.end(),
            [](const Levels& a, const Levels& b) { return a.lower < b.lower; });
  std::vector<Levels> joined;
  for (const Levels& s : stretches) {
    // Short stretches go before joining, so with a tolerance of 0.5 the pair 0 to 0.4 and 0.4 to
    // 0.8 leaves nothing.
    if (s.upper - s.lower <= tolerance) continue;
    if (!joined.empty() && s.lower <= joined.back().upper + tolerance) {
      // The maximum matters when the new stretch lies wholly inside the joined one.
      joined.back().upper = std::max(joined.back().upper, s.upper);
    } else {
      joined.push_back(s);
    }
  }
  return joined;
}

// Each hour's stretches, joined.
std::vector<std::vector<Levels>> ByHour(std::span<const plan::Strip> strips, double tolerance) {
  std::vector<std::vector<Levels>> hours(kHours);
  for (const plan::Strip& strip : strips) {
    if (strip.hour >= 0 && strip.hour < kHours) {
      hours[static_cast<std::size_t>(strip.hour)].push_back({strip.lower, strip.upper});
    }
  }
  for (auto& stretches : hours) stretches = Joined(std::move(stretches), tolerance);
  return hours;
}

bool Covers(const std::vector<Levels>& stretches, double level) {
  return std::any_of(stretches.begin(), stretches.end(),
                     [level](const Levels& s) { return s.lower < level && level < s.upper; });
}

// The stretches of levels that one of the two hours has and the other has
// not: where the boundary between them is part of the outline.
std::vector<Levels> EitherNotBoth(const std::vector<Levels>& a, const std::vector<Levels>& b) {
  // Cut at all ends of both hours, the levels fall into intervals within which neither hour
  // changes, so the middle answers for the whole interval. With 0 to 100 against 40 to 120, the
  // result is 0 to 40 and 100 to 120.
  std::vector<double> ends;
  for (const auto* side : {&a, &b}) {
    for (const Levels& s : *side) ends.insert(ends.end(), {s.lower, s.upper});
  }
  std::sort(ends.begin(), ends.end());
  std::vector<Levels> differ;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    const double middle = (ends[i] + ends[i + 1]) / 2;
    if (ends[i + 1] <= ends[i] || Covers(a, middle) == Covers(b, middle)) continue;
    // Exact equality is enough, as both values are copies from `ends`.
    if (!differ.empty() && differ.back().upper == ends[i]) {
      differ.back().upper = ends[i + 1];
    } else {
      differ.push_back({ends[i], ends[i + 1]});
    }
  }
  return differ;
}

// A horizontal edge of the outline at a level over the hours [from, to].
struct Edge {
  double level;
  int from, to;
};

// The hours' top and bottom edges, those at one level in hours side by side
// made one.
std::vector<Edge> HorizontalEdges(const std::vector<std::vector<Levels>>& hours) {
  std::vector<Edge> edges;
  for (int hour = 0; hour < kHours; ++hour) {
    for (const Levels& s : hours[static_cast<std::size_t>(hour)]) {
      edges.push_back({s.lower, hour, hour + 1});
      edges.push_back({s.upper, hour, hour + 1});
    }
  }
  // Edges of one level come together in order of hour, so an edge's continuation directly follows
  // it. Levels must be exactly equal to join.
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) {
    return a.level != b.level ? a.level < b.level : a.from < b.from;
  });
  std::vector<Edge> joined;
  for (const Edge& e : edges) {
    if (!joined.empty() && joined.back().level == e.level && joined.back().to == e.from) {
      joined.back().to = e.to;
    } else {
      joined.push_back(e);
    }
  }
  return joined;
}

}  // namespace

Area StripArea(std::span<const plan::Strip> strips, const PlotFrame& frame, double tolerance,
               std::size_t fill) {
  Area area;
  area.fill = fill;
  const std::vector<std::vector<Levels>> hours = ByHour(strips, tolerance);
  for (int hour = 0; hour < kHours; ++hour) {
    const double left = frame.X(hour), right = frame.X(hour + 1);
    for (const Levels& s : hours[static_cast<std::size_t>(hour)]) {
      const double bottom = frame.Y(s.lower), top = frame.Y(s.upper);
      area.polygons.push_back({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
    }
  }
  for (const Edge& e : HorizontalEdges(hours)) {
    const double y = frame.Y(e.level);
    area.outline.push_back({{frame.X(e.from), y}, {frame.X(e.to), y}});
  }
  // Stands for the hours before the first and after the last, so the outer sides are outlined over
  // their full height.
  const std::vector<Levels> none;
  for (int boundary = 0; boundary <= kHours; ++boundary) {
    const auto& before = boundary > 0 ? hours[static_cast<std::size_t>(boundary - 1)] : none;
    const auto& after = boundary < kHours ? hours[static_cast<std::size_t>(boundary)] : none;
    const double x = frame.X(boundary);
    for (const Levels& s : EitherNotBoth(before, after)) {
      area.outline.push_back({{x, frame.Y(s.lower)}, {x, frame.Y(s.upper)}});
    }
  }
  return area;
}

std::vector<plan::Strip> PumpingStrips(const plan::Placement& placement) {
  std::vector<plan::Strip> strips;
  if (placement.kind != plan::PlacementKind::pumped) return strips;
  for (std::size_t hour = 0; hour < placement.output.size(); ++hour) {
    // Negative output is pumping: -30 MW placed on 200 MW gives a strip from 200 to 230.
    const double pumped = -placement.output[hour];
    if (pumped <= 0 || hour >= placement.placedOn.size()) continue;
    const double from = placement.placedOn[hour];
    strips.push_back({static_cast<int>(hour), from, from + pumped});
  }
  return strips;
}

std::vector<plan::Strip> PumpedLoadStrips(const plan::Placement& placement,
                                          std::vector<double>& top, double tolerance) {
  std::vector<double> fromColumns(placement.output.size(), 0.0);
  for (const plan::Strip& strip : placement.strips) {
    // The cast turns a negative hour into a huge index, which this test also rejects.
    if (static_cast<std::size_t>(strip.hour) < fromColumns.size()) {
      fromColumns[static_cast<std::size_t>(strip.hour)] += strip.upper - strip.lower;
    }
  }
  std::vector<plan::Strip> strips;
  for (std::size_t hour = 0; hour < placement.output.size() && hour < top.size(); ++hour) {
    // An output of 80 with 50 from the columns leaves 30. With `top` at 500 the strip is 470 to
    // 500, and the next placement starts from 470.
    const double pumpedLoad = placement.output[hour] - fromColumns[hour];
    if (pumpedLoad <= tolerance) continue;
    strips.push_back({static_cast<int>(hour), top[hour] - pumpedLoad, top[hour]});
    top[hour] -= pumpedLoad;
  }
  return strips;
}

// The hours are dropped, so strips of different hours merge into one band.
std::vector<Levels> StripBands(std::span<const plan::Strip> strips, double tolerance) {
  std::vector<Levels> stretches;
  stretches.reserve(strips.size());
  for (const plan::Strip& strip : strips) stretches.push_back({strip.lower, strip.upper});
  return Joined(std::move(stretches), tolerance);
}

Area BandTriangle(std::span<const double> day, Levels band, const PlotFrame& frame,
                  std::size_t fill, double extra) {
  const double lowerEnergy = plan::Integral(day, band.lower);
  // `extra` moves only the upper end: energies 5 and 7 with an extra of 1 put the corner and the
  // end at 8.
  const double upperEnergy = plan::Integral(day, band.upper) + extra;
  const Point start = {frame.X(lowerEnergy), frame.Y(band.lower)};
  const Point corner = {frame.X(upperEnergy), frame.Y(band.lower)};
  const Point end = {frame.X(upperEnergy), frame.Y(band.upper)};
  return {fill, {{start, corner, end}}, {{start, corner, end, start}}};
}

Line StepLine(std::span<const double> graph, const PlotFrame& frame, std::size_t style) {
  const std::vector<Reading> values(graph.begin(), graph.end());
  Line line{style, {}};
  for (const auto& run : StepRuns(values, frame)) {
    // The runs are strung into one line, so separate runs would be linked by a straight segment.
    line.points.insert(line.points.end(), run.begin(), run.end());
  }
  return line;
}

Line LevelLine(double level, const PlotFrame& frame, std::size_t style) {
  // One snapped height serves both ends, which keeps the line level.
  const double y = frame.Y(level);
  return {style, {{frame.plot.left, y}, {frame.plot.left + frame.plot.width, y}}};
}

}  // namespace loadgraph::plot
