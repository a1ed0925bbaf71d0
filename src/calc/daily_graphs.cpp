#include "calc/daily_graphs.h"

#include "calc/extended.h"

namespace loadgraph {
namespace {

// (slope * dayFactor + base) * referencePeak, left to right, stored.
float HourlyLoad(float slope, float base, float dayFactor, float referencePeak) {
  return Store((Widen(slope) * Widen(dayFactor) + Widen(base)) * Widen(referencePeak));
}

}  // namespace

// Winter is scaled by January's maximum, summer by June's.
void ComputeDailyGraphs(LoadStudy& study) {
  const HourlyShape& shape = study.region.shape;
  for (int hour = 1; hour <= 24; ++hour) {
    study.winterHourly(hour) = HourlyLoad(shape.winterShapeSlope(hour), shape.winterShapeBase(hour),
                                          study.winterDayFactor, study.monthlyPeak(1));
    study.summerHourly(hour) = HourlyLoad(shape.summerShapeSlope(hour), shape.summerShapeBase(hour),
                                          study.summerDayFactor, study.monthlyPeak(6));
  }
}

}  // namespace loadgraph
