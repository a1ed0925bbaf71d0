#pragma once

// The energies of a planned year as areas under its load-duration curve,
// and the curves themselves as steps.

#include <cstddef>
#include <span>
#include <vector>

#include "plot/layout/axes.h"
#include "plot/layout/layout.h"
#include "plot/placed/planned_studies.h"

namespace loadgraph::plot {

// The hours of a year that share a month, a day type and an hour of the
// day share their load and what every plant gives: the load-duration curve
// is made of these groups, each as many hours wide as the month has days
// of the type.
struct HourGroup {
  int month = 0;
  plan::DayType type = plan::DayType::working;
  int hour = 0;  // 0 for hour 1
  int count = 0;
  double load = 0;
};

// The year's groups from the highest load down (of equal loads, the
// earlier month, working days, the earlier hour first).
std::vector<HourGroup> GroupsByLoad(const plan::StudyYear& year);

// The fills of the areas under the curve, in PageLayout::fills.
struct EnergyFills {
  std::size_t thermal = 0;
  std::vector<std::size_t> plants;   // by plant
  std::vector<std::size_t> pumping;  // by plant; pumped storage only
};

// The energies under the curve, the thermal load's area first, then each
// plant's and each pumped-storage plant's pumping: in each group's hours
// the thermal load at the bottom, each plant's generation over it in the
// plan's order (their top the load and the pumping together), and each
// plant's pumping from the curve up.
std::vector<Area> EnergyAreas(const PlannedStudy& study, std::span<const HourGroup> groups,
                              const EnergyFills& fills, const PlotFrame& frame);

// A curve sorted from the highest down as steps, an hour wide each, the
// hours of one value joined.
Line DurationLine(std::span<const double> curve, const PlotFrame& frame, std::size_t style);

// The highest of the load and the pumping together, which the areas reach.
double HighestStack(const PlannedStudy& study, std::span<const HourGroup> groups);

}  // namespace loadgraph::plot
