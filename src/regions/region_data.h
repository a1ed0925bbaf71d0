#pragma once

#include <cstdint>

#include "regions/one_based.h"

namespace loadgraph {

// Per-hour straight lines in the day factor, hours 1..24.
struct HourlyShape {
  OneBased<float, 24> winterShapeSlope;
  OneBased<float, 24> winterShapeBase;
  OneBased<float, 24> summerShapeSlope;
  OneBased<float, 24> summerShapeBase;
};

// Three straight lines in the usage index, each as base and slope.
struct SeasonalCoefficients {
  float winterFactorBase;
  float winterFactorSlope;
  float summerFactorBase;
  float summerFactorSlope;
  float summerRatioBase;
  float summerRatioSlope;
};

// The chosen region's 102 coefficients, one contiguous storage of floats.
struct RegionData {
  HourlyShape shape;
  SeasonalCoefficients seasonal;
};

static_assert(sizeof(HourlyShape) == 96 * sizeof(float));
static_assert(sizeof(SeasonalCoefficients) == 6 * sizeof(float));
static_assert(sizeof(RegionData) == 102 * sizeof(float));

}  // namespace loadgraph
