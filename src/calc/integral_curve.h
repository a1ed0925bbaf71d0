#pragma once

#include "calc/load_study.h"

namespace loadgraph {

// Both integral curves from the hourly loads and their ranks: the running
// energies start at the day's minimum times 24; point k takes the k-th
// lowest level and the running energy in thousands of MWh, and then the
// energy moves on to level k + 1 (after point 24 nothing moves on).
void ComputeIntegralCurves(LoadStudy& study);

}  // namespace loadgraph
