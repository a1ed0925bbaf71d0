#pragma once

#include "plan/year.h"

namespace loadgraph::plan::test {

// A study as loadgraph computes it (calc's ComputeLoadStudy) and as its
// report prints it: every load rounded to the field's whole MW, read back.
// The hours are as asked; whether the coefficients are extended there is
// calc's decision.
StudyFigures PrintedStudy(int regionCode, int maximum, int hours);

}  // namespace loadgraph::plan::test
