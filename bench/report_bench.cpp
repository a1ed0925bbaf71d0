// Building a whole report into memory: both tables written through a
// capture sink laid out as a report file (every record one CR LF line).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>

#include "calc/load_study.h"
#include "console/record_sink.h"
#include "run/report/report_tables.h"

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

// The study as the run has it when the tables are written.
void Compute(LoadStudy& study, std::int32_t regionCode, float peakLoad, float peakHours) {
  study = LoadStudy{};
  study.regionCode = regionCode;
  study.peakLoad = peakLoad;
  study.peakHours = peakHours;
  ComputeLoadStudy(study);
}

bool WriteReport(Capture& capture, const LoadStudy& study) {
  capture.size = 0;
  capture.overflow = false;
  const RecordSink sink{&capture, CaptureText, CaptureEnd};
  WriteAnnualTable(sink, study);
  WriteDailyTable(sink, study);
  return !capture.overflow;
}

// The two tables from a study already computed.
void BM_BuildReport(benchmark::State& state) {
  static LoadStudy study;
  Compute(study, 4, 120000.0f, 8760.0f);
  static Capture capture;
  for (auto _ : state) {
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
