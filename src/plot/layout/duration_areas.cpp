/*
 * Lays a planned year out along a duration curve, with the hours of the highest load first.
 * GroupsByLoad joins the same hour of all days of one type in a month into a group as wide as its
 * number of days, and EnergyAreas walks the groups in that order, adding up widths to get each
 * one's place on the axis. HighestStack reads the same groups for the height the plot needs, in
 * which their order does not matter. DurationLine draws a separate hourly curve on the same kind
 * of frame.
 */
#include "plot/layout/duration_areas.h"

#include <algorithm>

namespace loadgraph::plot {

namespace {

// An area between two step boundaries over the groups, each given group by
// group; its outline the upper boundary wherever the area has height.
struct Stretch {
  double from = 0, to = 0;  // hours of the curve
  double lower = 0, upper = 0;
};

// The polygon follows the upper boundary from left to right and returns along the lower one, so it
// never crosses itself. Stretches must come in axis order and touch each other.
Area AreaOf(std::span<const Stretch> stretches, const PlotFrame& frame, std::size_t fill) {
  Area area;
  area.fill = fill;
  std::vector<Point> polygon;
  for (const Stretch& s : stretches) {
    polygon.push_back({frame.X(s.from), frame.Y(s.upper)});
    polygon.push_back({frame.X(s.to), frame.Y(s.upper)});
  }
  for (auto s = stretches.rbegin(); s != stretches.rend(); ++s) {
    polygon.push_back({frame.X(s->to), frame.Y(s->lower)});
    polygon.push_back({frame.X(s->from), frame.Y(s->lower)});
  }
  area.polygons.push_back(std::move(polygon));
  std::vector<Point> run;
  for (const Stretch& s : stretches) {
    // A stretch without height has no visible top, so the outline breaks there, while the polygon
    // passes through it as a fold of no area.
    if (s.upper <= s.lower) {
      if (!run.empty()) area.outline.push_back(std::move(run));
      run.clear();
      continue;
    }
    run.push_back({frame.X(s.from), frame.Y(s.upper)});
    run.push_back({frame.X(s.to), frame.Y(s.upper)});
  }
  if (!run.empty()) area.outline.push_back(std::move(run));
  return area;
}

}  // namespace

std::vector<HourGroup> GroupsByLoad(const plan::StudyYear& year) {
  std::vector<HourGroup> groups;
  for (const plan::MonthOfYear& month : year.months) {
    for (const plan::DayType type : {plan::DayType::working, plan::DayType::nonWorking}) {
      // A month of 30 days with 21 working ones gives groups 21 and 9 hours wide.
      const int count = type == plan::DayType::working ? month.days.workingDays
                                                       : month.days.days - month.days.workingDays;
      if (count == 0) continue;
      const auto& day = plan::DayOf(month, type);
      for (int h = 0; h < plan::kHoursADay; ++h) {
        groups.push_back({month.month, type, h, count, day[static_cast<std::size_t>(h)]});
      }
    }
  }
  // Stable, so groups of equal load keep their order by month, day type and hour, and the areas
  // come out the same each time.
  std::stable_sort(groups.begin(), groups.end(),
                   [](const HourGroup& a, const HourGroup& b) { return a.load > b.load; });
  return groups;
}

std::vector<Area> EnergyAreas(const PlannedStudy& study, std::span<const HourGroup> groups,
                              const EnergyFills& fills, const PlotFrame& frame) {
  const std::size_t plants = study.plants.size();
  std::vector<Stretch> thermal;
  std::vector<std::vector<Stretch>> generation(plants), pumping(plants);
  double at = 0;
  for (const HourGroup& g : groups) {
    const plan::DayPlacements& day = plan::PlacedOn(study.placed.months[g.month - 1], g.type);
    const std::size_t h = static_cast<std::size_t>(g.hour);
    const double to = at + g.count;
    double top = day.residual.at(h);
    thermal.push_back({at, to, 0, top});
    // Generation is stacked from the residual load and pumping from the load itself. With a load
    // of 100, a residual of 70 and outputs of 35 and -5, the first plant generates from 70 to 105
    // and the second pumps from 100 to 105.
    double pumped = g.load;
    for (std::size_t i = 0; i < plants; ++i) {
      // A plant without a placement counts as zero output but still gets its stretch, which keeps
      // the boundaries continuous.
      const double output = i < day.placements.size() ? day.placements[i].output.at(h) : 0;
      generation[i].push_back({at, to, top, top + std::max(output, 0.0)});
      top += std::max(output, 0.0);
      pumping[i].push_back({at, to, pumped, pumped + std::max(-output, 0.0)});
      pumped += std::max(-output, 0.0);
    }
    at = to;
  }
  std::vector<Area> areas = {AreaOf(thermal, frame, fills.thermal)};
  for (std::size_t i = 0; i < plants; ++i) {
    areas.push_back(AreaOf(generation[i], frame, fills.plants.at(i)));
  }
  for (std::size_t i = 0; i < plants; ++i) {
    if (study.plants[i].kind == plan::PlantKind::pumped) {
      // The fill is looked up by the plant's own number, not by its place among the pumped ones,
      // so the list of pumping fills must reach that far; at() throws if it does not.
      areas.push_back(AreaOf(pumping[i], frame, fills.pumping.at(i)));
    }
  }
  return areas;
}

Line DurationLine(std::span<const double> curve, const PlotFrame& frame, std::size_t style) {
  Line line{style, {}};
  // Equal neighbouring hours are merged into one step: 90, 90, 80 gives points at hours 0 and 2
  // for 90, then 2 and 3 for 80. An empty curve gives a line without points.
  for (std::size_t from = 0; from < curve.size();) {
    std::size_t to = from + 1;
    while (to < curve.size() && curve[to] == curve[from]) ++to;
    line.points.push_back({frame.X(static_cast<double>(from)), frame.Y(curve[from])});
    line.points.push_back({frame.X(static_cast<double>(to)), frame.Y(curve[from])});
    from = to;
  }
  return line;
}

double HighestStack(const PlannedStudy& study, std::span<const HourGroup> groups) {
  double highest = study.year.maximum;
  for (const HourGroup& g : groups) {
    const plan::DayPlacements& day = plan::PlacedOn(study.placed.months[g.month - 1], g.type);
    double stack = g.load;
    for (const plan::Placement& p : day.placements) {
      // Only pumping adds to the load here; a positive output is cut to 0.
      stack += std::max(-p.output.at(static_cast<std::size_t>(g.hour)), 0.0);
    }
    highest = std::max(highest, stack);
  }
  return highest;
}

}  // namespace loadgraph::plot
