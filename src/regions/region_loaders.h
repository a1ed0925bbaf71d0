#pragma once

#include <cstdint>

#include "regions/region_data.h"

namespace loadgraph {

// Copies the coefficient set of region 1..4 into region. Any other code
// loads nothing and leaves region exactly as it was.
void LoadRegionData(std::int32_t regionCode, RegionData& region);

// Each writes all 96 shape values and all 6 seasonal values of its region,
// every element once, so nothing of the earlier content survives.
void LoadNorth(HourlyShape& shape, SeasonalCoefficients& seasonal);     // region 1
void LoadCentre(HourlyShape& shape, SeasonalCoefficients& seasonal);    // region 2
void LoadSouth(HourlyShape& shape, SeasonalCoefficients& seasonal);     // region 3
void LoadFarSouth(HourlyShape& shape, SeasonalCoefficients& seasonal);  // region 4

}  // namespace loadgraph
