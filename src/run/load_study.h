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

// Every input and every computed value of one run. Zero at the start.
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
  float winterEnergy;
  float summerEnergy;
};

}  // namespace loadgraph
