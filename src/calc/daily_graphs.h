#pragma once

#include "calc/load_study.h"

namespace loadgraph {

// winterHourly(1..24) and summerHourly(1..24) from region.shape, the day
// factors and monthlyPeak(1) / monthlyPeak(6).
void ComputeDailyGraphs(LoadStudy& study);

}  // namespace loadgraph
