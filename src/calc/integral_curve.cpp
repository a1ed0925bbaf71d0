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

float StartEnergy(const OneBased<float, 24>& hourly, const OneBased<std::int32_t, 24>& rank) {
  return Store(Widen(Level(hourly, rank, 1)) * Widen(kHoursPerDay));
}

// One day's curve. The running energy is stored as a float after every
// step, so each point's energy is the sum of the rounded steps before it:
// the report prints that running sum, whose last digits can differ from
// those of the exact sum rounded once.
void ComputeIntegralCurve(const OneBased<float, 24>& hourly, const OneBased<std::int32_t, 24>& rank,
                          float& energy, OneBased<IntegralCurvePoint, 24>& curve) {
  energy = StartEnergy(hourly, rank);
  for (int k = 1; k <= 24; ++k) {
    curve(k) = CurvePoint(hourly, rank, energy, k);
    if (k == 24) break;  // the last point is the day's total
    energy = Advance(hourly, rank, energy, k);
  }
}

}  // namespace

void ComputeIntegralCurves(LoadStudy& study) {
  ComputeIntegralCurve(study.winterHourly, study.winterRank, study.winterEnergy, study.winterCurve);
  ComputeIntegralCurve(study.summerHourly, study.summerRank, study.summerEnergy, study.summerCurve);
}

}  // namespace loadgraph
