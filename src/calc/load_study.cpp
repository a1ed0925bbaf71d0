#include "calc/load_study.h"

#include "calc/annual_graph.h"
#include "calc/daily_graphs.h"
#include "calc/integral_curve.h"
#include "calc/ranking.h"
#include "regions/region_loaders.h"

namespace loadgraph {

// Nothing here is written anywhere: the report tables print the record
// afterwards, so the stages run in the order of their dependencies alone.
void ComputeLoadStudy(LoadStudy& study) {
  study.usageIndex = UsageIndex(study.peakHours);
  LoadRegionData(study.regionCode, study.region);
  ComputeAnnualGraph(study);
  ComputeDailyGraphs(study);
  RankDescending(&study.winterHourly(1), &study.winterRank(1), 24, 1, 24);
  RankDescending(&study.summerHourly(1), &study.summerRank(1), 24, 1, 24);
  ComputeIntegralCurves(study);
}

LoadStudy ComputedLoadStudy(std::int32_t regionCode, float peakLoad, float peakHours) {
  LoadStudy study{};
  study.regionCode = regionCode;
  study.peakLoad = peakLoad;
  study.peakHours = peakHours;
  ComputeLoadStudy(study);
  return study;
}

}  // namespace loadgraph
