#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/load_study.h"

namespace loadgraph {

// Where a stored load of a study lies: a month's maximum or mean (index
// 1..12), or an hour of the winter or the summer day (index 1..24).
enum class LoadPlace { monthlyPeak, monthlyMean, winterHour, summerHour };

// The fixed words of the warning on a load above the annual maximum, which
// loadgraph writes and loadgraph-plot repeats word for word: "the maximum
// of month 6 reaches 101747 MW" or "the summer day reaches 111856 MW at
// hour 4", then ", above the annual maximum of 100000 MW" and, where the
// coefficients are extended, "; at 8760 hours of use the built-in
// coefficients are extended beyond the range they were set for".
inline constexpr std::string_view kMonthlyPeakWords = "the maximum of month ";
inline constexpr std::string_view kMonthlyMeanWords = "the mean load of month ";
inline constexpr std::string_view kWinterDayWords = "the winter day";
inline constexpr std::string_view kSummerDayWords = "the summer day";
inline constexpr std::string_view kReachesWords = " reaches ";
inline constexpr std::string_view kMegawattWords = " MW";
inline constexpr std::string_view kAtHourWords = " at hour ";
inline constexpr std::string_view kAboveMaximumWords = ", above the annual maximum of ";
inline constexpr std::string_view kAtHoursOfUseWords = "; at ";
inline constexpr std::string_view kExtendedWords =
    " hours of use the built-in coefficients are extended beyond the range they were set for";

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
