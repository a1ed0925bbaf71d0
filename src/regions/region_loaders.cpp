/*
 * Fills the caller's coefficients with the built-in set of the region chosen by its code. The
 * chosen loader hands its constant table back to the copy routine here, which regroups rows of one
 * hour into four arrays over the hours.
 */
#include "regions/region_loaders.h"

#include "regions/region_table.h"
#include "regions/study_inputs.h"

namespace loadgraph {

void CopyRegionTable(const RegionTable& table, HourlyShape& shape, SeasonalCoefficients& seasonal) {
  // Hours count from 1: hour 24 is items[23], and hour 0 would read before the array.
  for (int hour = 1; hour <= 24; ++hour) {
    const HourlyShapeRow& row = table.hours(hour);
    shape.winterShapeSlope(hour) = row.winterShapeSlope;
    shape.winterShapeBase(hour) = row.winterShapeBase;
    shape.summerShapeSlope(hour) = row.summerShapeSlope;
    shape.summerShapeBase(hour) = row.summerShapeBase;
  }
  seasonal = table.seasonal;
}

void LoadRegionData(std::int32_t regionCode, RegionData& region) {
  // Four independent tests on the whole code; at most one matches.
  if (regionCode == kNorthCode) LoadNorth(region.shape, region.seasonal);
  if (regionCode == kCentreCode) LoadCentre(region.shape, region.seasonal);
  if (regionCode == kSouthCode) LoadSouth(region.shape, region.seasonal);
  if (regionCode == kFarSouthCode) LoadFarSouth(region.shape, region.seasonal);
}

}  // namespace loadgraph
