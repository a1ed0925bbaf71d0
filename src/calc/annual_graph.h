#pragma once

#include "calc/load_study.h"

namespace loadgraph {

// (peakHours - 4500) / 3500, rounded to float.
float UsageIndex(float peakHours);

// Seasonal factors, monthlyPeak(1..12) and monthlyMean(1..12) from
// peakLoad, usageIndex and region.seasonal.
void ComputeAnnualGraph(LoadStudy& study);

}  // namespace loadgraph
