#pragma once

#include <cstdint>
#include <optional>

#include "calc/load_study.h"

namespace loadgraph {

// Where a stored load of a study lies: a month's maximum or mean (index
// 1..12), or an hour of the winter or the summer day (index 1..24).
enum class LoadPlace { monthlyPeak, monthlyMean, winterHour, summerHour };

struct StoredLoad {
  LoadPlace place;
  std::int32_t index;
  float load;  // MW
};

// The largest stored load of a computed study when it lies above the annual
// maximum (peakLoad), which the model does not forbid: nothing scales the
// graphs to the maximum, and beyond the hours of use the coefficients were
// set for, their straight lines run on. Of equal loads the first is taken,
// in the order months (maximum before mean), winter hours, summer hours.
// Nothing when every stored load is at most the annual maximum.
std::optional<StoredLoad> LargestLoadAboveMaximum(const LoadStudy& study);

// Whether the study's hours of use lie outside the span its seasonal
// coefficients were set for (usageIndex outside 0..1), where the factors
// are extended along their straight lines.
bool CoefficientsExtended(const LoadStudy& study);

}  // namespace loadgraph
