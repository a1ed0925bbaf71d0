#pragma once

// The figures of the placement of plants and of a planned year as their
// tables, sheets and summary lines hold them.

#include "plot/tables/table.h"

namespace loadgraph::plot {

// A figure of the placement as its tables and summary lines hold it: rounded
// to 1e-6 MW or 1e-9 thousand MWh, and shown (in a sheet, in the text
// summary) with one decimal or three, as the summary shows a day's mean
// load and its energy.
TableNumber PlacedPower(double megawatts);
TableNumber PlacedEnergy(double thousandMWh);
// A ratio (an efficiency, the thermal minimum to maximum) as it is, shown
// with three decimals.
TableNumber PlacedRatio(double ratio);

// A figure of the plan as its tables hold it: a load rounded to 1e-6 MW, an
// energy to 1e-9 thousand MWh, and a factor or hours of use to 1e-9.
TableNumber PlannedFactor(double value);
TableNumber PlannedHours(double hours);

}  // namespace loadgraph::plot
