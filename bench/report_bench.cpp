// Building a whole report into memory: both tables written through a
// capture sink laid out as a report file (every record one CR LF line).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>

#include "calc/annual_graph.h"
#include "calc/daily_graphs.h"
#include "calc/ranking.h"
#include "console/record_sink.h"
#include "regions/region_loaders.h"
#include "run/load_study.h"
#include "run/report_tables.h"

namespace loadgraph {
namespace {

// A report is 57 lines of at most 77 bytes; this holds one with room over.
struct Capture {
  char bytes[8192];
  std::size_t size;
  bool overflow;
};

void CaptureText(void* target, const char* text, std::size_t length) {
  auto& capture = *static_cast<Capture*>(target);
  if (capture.size + length > sizeof capture.bytes) {
    capture.overflow = true;
    return;
  }
  std::memcpy(capture.bytes + capture.size, text, length);
  capture.size += length;
}

void CaptureEnd(void* target, bool advance) {
  if (advance) CaptureText(target, "\r\n", 2);
}

// The study as the run has it just before the annual table.
void Compute(LoadStudy& study, std::int32_t regionCode, float peakLoad, float peakHours) {
  study = LoadStudy{};
  study.regionCode = regionCode;
  study.peakLoad = peakLoad;
  study.peakHours = peakHours;
  study.usageIndex = UsageIndex(peakHours);
  LoadRegionData(regionCode, study.region);
  ComputeAnnualGraph(study);
}

void ComputeDaily(LoadStudy& study) {
  ComputeDailyGraphs(study);
  RankDescending(&study.winterHourly(1), &study.winterRank(1), 24, 1, 24);
  RankDescending(&study.summerHourly(1), &study.summerRank(1), 24, 1, 24);
}

bool WriteReport(Capture& capture, LoadStudy& study) {
  capture.size = 0;
  capture.overflow = false;
  const RecordSink sink{&capture, CaptureText, CaptureEnd};
  WriteAnnualTable(sink, study);
  WriteDailyTable(sink, study);
  return !capture.overflow;
}

// The two tables from a study already computed (the daily table steps the
// integral curves, so each round starts from a fresh copy).
void BM_BuildReport(benchmark::State& state) {
  LoadStudy computed;
  Compute(computed, 4, 120000.0f, 8760.0f);
  ComputeDaily(computed);
  static Capture capture;
  static LoadStudy study;
  for (auto _ : state) {
    study = computed;
    if (!WriteReport(capture, study)) {
      state.SkipWithError("the report outgrew the capture");
      break;
    }
    benchmark::DoNotOptimize(capture.bytes);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(capture.size));
}
BENCHMARK(BM_BuildReport);

// From the three answers to the report bytes: the whole calculation chain of
// a run and both tables, without the dialogue and the file.
void BM_ComputeAndBuildReport(benchmark::State& state) {
  static Capture capture;
  static LoadStudy study;
  const auto regionCode = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    Compute(study, regionCode, 120000.0f, 8760.0f);
    ComputeDaily(study);
    if (!WriteReport(capture, study)) {
      state.SkipWithError("the report outgrew the capture");
      break;
    }
    benchmark::DoNotOptimize(capture.bytes);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(capture.size));
}
BENCHMARK(BM_ComputeAndBuildReport)->DenseRange(1, 4)->ArgName("region");

}  // namespace
}  // namespace loadgraph
