#pragma once

// The calculation chain of a run, up to the point where the report tables
// are written, for given answers. Shared by the report tests and the tool
// that dumps a study's printed values.

#include <cstdint>

#include "calc/annual_graph.h"
#include "calc/daily_graphs.h"
#include "calc/ranking.h"
#include "regions/region_loaders.h"
#include "run/load_study.h"

namespace loadgraph::testing {

inline LoadStudy ComputeStudy(std::int32_t regionCode, float peakLoad, float peakHours) {
  LoadStudy study{};
  study.regionCode = regionCode;
  study.peakLoad = peakLoad;
  study.peakHours = peakHours;
  study.usageIndex = UsageIndex(study.peakHours);
  LoadRegionData(study.regionCode, study.region);
  ComputeAnnualGraph(study);
  ComputeDailyGraphs(study);
  RankDescending(&study.winterHourly(1), &study.winterRank(1), 24, 1, 24);
  RankDescending(&study.summerHourly(1), &study.summerRank(1), 24, 1, 24);
  return study;
}

}  // namespace loadgraph::testing
