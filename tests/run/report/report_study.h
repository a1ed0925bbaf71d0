#pragma once

// A study computed from given answers, as a run has it when the report
// tables are written. Shared by the report tests and the tool that dumps a
// study's printed values.

#include <cstdint>

#include "calc/load_study.h"

namespace loadgraph::testing {

inline LoadStudy ComputeStudy(std::int32_t regionCode, float peakLoad, float peakHours) {
  LoadStudy study{};
  study.regionCode = regionCode;
  study.peakLoad = peakLoad;
  study.peakHours = peakHours;
  ComputeLoadStudy(study);
  return study;
}

}  // namespace loadgraph::testing
