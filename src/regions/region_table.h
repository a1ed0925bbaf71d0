#pragma once

#include "regions/one_based.h"
#include "regions/region_data.h"

namespace loadgraph {

// One hour of a region's day shapes, laid out as the coefficient sets are
// written down: winter line, then summer line.
struct HourlyShapeRow {
  float winterShapeSlope;
  float winterShapeBase;
  float summerShapeSlope;
  float summerShapeBase;
};

// A region's built-in coefficient set: hours 1..24, then the seasonal lines.
struct RegionTable {
  OneBased<HourlyShapeRow, 24> hours;
  SeasonalCoefficients seasonal;
};

// Plain copy of a table into the shared storage: no arithmetic, every one of
// the 102 elements written exactly once.
void CopyRegionTable(const RegionTable& table, HourlyShape& shape, SeasonalCoefficients& seasonal);

}  // namespace loadgraph
