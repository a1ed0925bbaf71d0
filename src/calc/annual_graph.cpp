#include "calc/annual_graph.h"

#include "calc/extended.h"
#include "calc/month_cosines.h"

namespace loadgraph {
namespace {

// Constants of the calculation, each the float nearest its decimal.
constexpr float kHoursOffset = 4500.0f;
constexpr float kHoursSpan = 3500.0f;
constexpr float kTwo = 2.0f;
constexpr float kHalf = 0.5f;
constexpr float kMeanStep = 0.2f;
constexpr float kWinterMeanStart = 1.2f;
constexpr float kMeanToPeak = 0.955f;

// slope * usageIndex + base, stored.
float SeasonalLine(float base, float slope, float usageIndex) {
  return Store(Widen(slope) * Widen(usageIndex) + Widen(base));
}

void ComputeSeasonalFactors(LoadStudy& study) {
  const SeasonalCoefficients& c = study.region.seasonal;
  study.winterDayFactor = SeasonalLine(c.winterFactorBase, c.winterFactorSlope, study.usageIndex);
  study.summerDayFactor = SeasonalLine(c.summerFactorBase, c.summerFactorSlope, study.usageIndex);
  study.summerPeakRatio = SeasonalLine(c.summerRatioBase, c.summerRatioSlope, study.usageIndex);
}

// The monthly maxima follow a cosine from January to December, taken for
// February to November from the table of the month angles' cosines.
void ComputeMonthlyPeaks(LoadStudy& study) {
  const Extended peak = Widen(study.peakLoad);
  const Extended h = Widen(study.summerPeakRatio) / Widen(kTwo);  // not stored
  const float upper = Store((h + Widen(kHalf)) * peak);
  const float lower = Store((Widen(kHalf) - h) * peak);
  study.monthlyPeak(1) = study.peakLoad;
  study.monthlyPeak(12) = study.peakLoad;
  for (int month = 2; month <= 11; ++month) {
    study.monthlyPeak(month) = Store(MonthCosine(month) * Widen(lower) + Widen(upper));
  }
}

// The bracket moves in five equal steps from the winter factor (January) to
// the summer factor (June); July..December mirror June..January.
void ComputeMonthlyMeans(LoadStudy& study) {
  const Extended winter = Widen(study.winterDayFactor);
  const float t1 = Store(Widen(study.summerDayFactor) * Widen(kMeanStep));
  const float t2 = Store(winter * Widen(kWinterMeanStart));
  const float t3 = Store(Widen(t1) - winter * Widen(kMeanStep));
  for (int month = 1; month <= 6; ++month) {
    const Extended bracket = Widen(t3) * static_cast<Extended>(month) + Widen(t2) - Widen(t1);
    study.monthlyMean(month) =
        Store(bracket * Widen(study.monthlyPeak(month)) * Widen(kMeanToPeak));
    study.monthlyMean(13 - month) = study.monthlyMean(month);
  }
}

}  // namespace

float UsageIndex(float peakHours) {
  return Store((Widen(peakHours) - Widen(kHoursOffset)) / Widen(kHoursSpan));
}

void ComputeAnnualGraph(LoadStudy& study) {
  ComputeSeasonalFactors(study);
  ComputeMonthlyPeaks(study);
  ComputeMonthlyMeans(study);
}

}  // namespace loadgraph
