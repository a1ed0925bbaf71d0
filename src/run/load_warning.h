#pragma once

#include "calc/load_study.h"

namespace loadgraph {

// After a complete run whose monthly, winter or summer loads lie above the
// annual maximum: one line on standard error naming the largest of them,
// rounded as the report prints it, and, where the hours of use lie outside
// the span the coefficients were set for, saying that they are extended
// there. The report stays as the model computes it; the line only says
// what a planner could not otherwise tell from it.
void WarnOfLoadAboveMaximum(const LoadStudy& study);

}  // namespace loadgraph
