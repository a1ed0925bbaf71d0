#pragma once

#include "plan/placement.h"

namespace loadgraph::plan {

// Whether every figure of the record is finite, every one that a table, the
// summary or a picture can show: the levels, capacities and energies, the
// zones, the hourly outputs, the graphs and the strips.
bool AllFinite(const DayPlacements& day);
bool AllFinite(const Shaving& shaving);

}  // namespace loadgraph::plan
