#pragma once

#include <span>
#include <string_view>

#include "plan/placement_options.h"
#include "plot/placed/placed_studies.h"
#include "plot/read/study.h"
#include "plot/tables/table.h"

namespace loadgraph::plot {

// The tables of the placement, one row per study and day (the schedule: per
// study, day and hour):
//   plants    each placement's band, capacities and energies, then what is
//             left for thermal plants (and, with a thermal minimum, the peak
//             capacity still needed);
//   zones     the day's minimum, mean and maximum and its zones' energies;
//   shave     what a store must do to hold the day down to the level asked;
//   schedule  the load, each placement's output (pumping negative) and what
//             is left for thermal plants, hour by hour.
// A day that is not placed has rows all the same, marked "not placed". The
// figures are rounded to 1e-6 MW and 1e-9 thousand MWh (PlacedPower,
// PlacedEnergy). The study and the day name each row (and the hour, in the
// schedule); no column stands in a group.
enum class PlacementTable { plants, zones, shave, schedule };

// The tables as --table and the workbook's sheets name them.
struct PlacementTableName {
  std::string_view name;
  PlacementTable table;
};
constexpr PlacementTableName kPlacementTableNames[] = {
    {"plants", PlacementTable::plants},
    {"zones", PlacementTable::zones},
    {"shave", PlacementTable::shave},
    {"schedule", PlacementTable::schedule},
};

// `placed` holds the days of `studies` placed with `options`.
Table PlacementTableOf(PlacementTable table, std::span<const Study> studies,
                       std::span<const PlacedStudy> placed, const plan::PlacementOptions& options);

}  // namespace loadgraph::plot
