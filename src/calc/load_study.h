#pragma once

#include <cstdint>
#include <limits>

#include "regions/one_based.h"
#include "regions/region_data.h"

namespace loadgraph {

// Every expression is evaluated in x87 extended precision and rounded to
// float once, where it is stored; that needs the 64-bit significand.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the calculations need an x87 long double");

// One point of an integral curve: a load level (MW) and the energy of the
// day capped at that level (thousands of MWh).
struct IntegralCurvePoint {
  float level;
  float energy;
};

// Every input and every computed value of one study. Zero at the start.
struct LoadStudy {
  std::int32_t regionCode;
  float peakLoad;
  float peakHours;
  float usageIndex;
  RegionData region;
  float winterDayFactor;
  float summerDayFactor;
  float summerPeakRatio;
  OneBased<float, 12> monthlyPeak;
  OneBased<float, 12> monthlyMean;
  OneBased<float, 24> winterHourly;
  OneBased<float, 24> summerHourly;
  OneBased<std::int32_t, 24> winterRank;
  OneBased<std::int32_t, 24> summerRank;
  // The running energies (MWh) as the curves are stepped; they end at the
  // days' totals.
  float winterEnergy;
  float summerEnergy;
  // Point k of each integral curve, k = 1..24 in ascending order of level.
  OneBased<IntegralCurvePoint, 24> winterCurve;
  OneBased<IntegralCurvePoint, 24> summerCurve;
};

// The whole calculation of a study from its three inputs (regionCode,
// peakLoad, peakHours): usageIndex, the region's coefficients, the seasonal
// factors and the annual graph, the daily graphs, their ranking and both
// integral curves. A regionCode outside 1..4 loads no coefficients and
// leaves region as it stands (zero in a fresh record).
void ComputeLoadStudy(LoadStudy& study);

// A fresh record (zero everywhere) given the three inputs and computed by
// ComputeLoadStudy, as a run has it when the report tables are written.
LoadStudy ComputedLoadStudy(std::int32_t regionCode, float peakLoad, float peakHours);

}  // namespace loadgraph
