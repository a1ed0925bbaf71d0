#pragma once

#include "run/load_study.h"

namespace loadgraph {

// One printed point of an integral curve: a load level (MW) and the energy
// of the day capped at that level (thousands of MWh).
struct IntegralCurvePoint {
  float level;
  float energy;
};

// Before the first row: each running energy is the day's minimum times 24.
void StartIntegralCurves(LoadStudy& study);

// The k-th point (k = 1..24, ascending levels) from the running energies.
IntegralCurvePoint WinterCurvePoint(const LoadStudy& study, int k);
IntegralCurvePoint SummerCurvePoint(const LoadStudy& study, int k);

// After row k (k < 24): both running energies move on to level k + 1.
void AdvanceIntegralCurves(LoadStudy& study, int k);

}  // namespace loadgraph
