#include "calc/integral_curve.h"

#include "calc/extended.h"

namespace loadgraph {
namespace {

constexpr float kHoursPerDay = 24.0f;
constexpr float kMwhPerThousand = 1000.0f;

// The k-th lowest level of a day: the ranks list the hours from the highest
// load down, so level k is the hour at place 25 - k.
float Level(const OneBased<float, 24>& hourly, const OneBased<std::int32_t, 24>& rank, int k) {
  return hourly(rank(25 - k));
}

IntegralCurvePoint CurvePoint(const OneBased<float, 24>& hourly,
                              const OneBased<std::int32_t, 24>& rank, float energy, int k) {
  return {Level(hourly, rank, k), Store(Widen(energy) / Widen(kMwhPerThousand))};
}

// From level k to level k + 1 the 24 - k hours above level k each take the
// difference more; the difference is formed first, then scaled, then added.
float Advance(const OneBased<float, 24>& hourly, const OneBased<std::int32_t, 24>& rank,
              float energy, int k) {
  const Extended rise = Widen(Level(hourly, rank, k + 1)) - Widen(Level(hourly, rank, k));
  return Store(rise * static_cast<Extended>(24 - k) + Widen(energy));
}

}  // namespace

void StartIntegralCurves(LoadStudy& study) {
  study.winterEnergy =
      Store(Widen(Level(study.winterHourly, study.winterRank, 1)) * Widen(kHoursPerDay));
  study.summerEnergy =
      Store(Widen(Level(study.summerHourly, study.summerRank, 1)) * Widen(kHoursPerDay));
}

IntegralCurvePoint WinterCurvePoint(const LoadStudy& study, int k) {
  return CurvePoint(study.winterHourly, study.winterRank, study.winterEnergy, k);
}

IntegralCurvePoint SummerCurvePoint(const LoadStudy& study, int k) {
  return CurvePoint(study.summerHourly, study.summerRank, study.summerEnergy, k);
}

void AdvanceIntegralCurves(LoadStudy& study, int k) {
  if (k >= 24) return;  // after the last row nothing moves on
  study.winterEnergy = Advance(study.winterHourly, study.winterRank, study.winterEnergy, k);
  study.summerEnergy = Advance(study.summerHourly, study.summerRank, study.summerEnergy, k);
}

}  // namespace loadgraph
