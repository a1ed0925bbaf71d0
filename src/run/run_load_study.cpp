#include "run/run_load_study.h"

#include "calc/annual_graph.h"
#include "calc/daily_graphs.h"
#include "calc/ranking.h"
#include "console/units/units.h"
#include "regions/region_loaders.h"
#include "run/ask_inputs.h"
#include "run/report_tables.h"

namespace loadgraph {
namespace {

// The run's record: static, so every field is zero when the program starts.
LoadStudy theStudy;

}  // namespace

void RunLoadStudy(LoadStudy& study) {
  // Nothing is examined after the dialogue: an early end of input leaves the
  // fields as they stand and the run goes on with them.
  AskInputs(BeginOutput(ConsoleUnit), KeyboardFor(KeyboardUnit), study.regionCode, study.peakLoad,
            study.peakHours);
  study.usageIndex = UsageIndex(study.peakHours);
  LoadRegionData(study.regionCode, study.region);
  ComputeAnnualGraph(study);
  WriteAnnualTable(BeginOutput(ReportUnit), study);
  ComputeDailyGraphs(study);
  RankDescending(&study.winterHourly(1), &study.winterRank(1), 24, 1, 24);
  RankDescending(&study.summerHourly(1), &study.summerRank(1), 24, 1, 24);
  WriteDailyTable(BeginOutput(ReportUnit), study);
}

void RunLoadStudy() {
  RunLoadStudy(theStudy);
}

}  // namespace loadgraph
