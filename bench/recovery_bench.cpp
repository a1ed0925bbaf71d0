// Finding a report's inputs again, on the golden reports: recovered ones at
// both ends of the maximum, one refused after every region was searched
// (a fraction answer) and one refused at once (zeros); against trying every
// candidate.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "plot/read/report_reader.h"
#include "plot/recover/recovery.h"

namespace loadgraph::plot {
namespace {

Study Golden(const std::string& name) {
  std::ifstream file(std::string(LOADGRAPH_SOURCE_DIR) + "/tests/run/data/report_" + name +
                     ".cp866");
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  std::vector<std::string> warnings;
  return ParseReport(bytes, name, warnings);
}

void BM_RecoverInputs(benchmark::State& state, const char* name) {
  const Study study = Golden(name);
  for (auto _ : state) benchmark::DoNotOptimize(RecoverInputs(study));
  state.SetLabel(RecoverInputs(study) ? "recovered" : "not recovered");
}
BENCHMARK_CAPTURE(BM_RecoverInputs, north_1000_4000, "north_1000_4000");
BENCHMARK_CAPTURE(BM_RecoverInputs, centre_50000_6000, "centre_50000_6000");
BENCHMARK_CAPTURE(BM_RecoverInputs, far_south_120000_8760, "far_south_120000_8760");
BENCHMARK_CAPTURE(BM_RecoverInputs, south_87654_3_7777_7, "south_87654.3_7777.7");
BENCHMARK_CAPTURE(BM_RecoverInputs, zero, "zero");

// What the narrowing saves: every region and whole number of hours tried.
void BM_TryEveryCandidate(benchmark::State& state) {
  const Study study = Golden("south_87654.3_7777.7");
  for (auto _ : state) {
    for (int region = 1; region <= 4; ++region) {
      for (int hours = kLeastPeakHours; hours <= kMostPeakHours; ++hours) {
        benchmark::DoNotOptimize(Reproduces(study, {region, 87654, hours}));
      }
    }
  }
}
BENCHMARK(BM_TryEveryCandidate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loadgraph::plot
