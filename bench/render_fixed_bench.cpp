// Rendering of the report's numeric fields: loads in 8- and 9-wide fields
// with no decimals, energies with three.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "console/format/render_number.h"

namespace loadgraph {
namespace {

struct FixedCase {
  float value;
  std::int32_t width;
  std::int32_t decimals;
};

// Typical values of a report: a monthly peak, an hourly load, an energy in
// thousands of MWh, a zero, a value too wide for its field.
constexpr FixedCase kCases[] = {
    {120000.0f, 8, 0}, {52345.67f, 9, 0}, {719.987f, 9, 3}, {0.0f, 9, 3}, {1.0e9f, 8, 0},
};

void BM_RenderFixed(benchmark::State& state) {
  const FixedCase& c = kCases[state.range(0)];
  float value = c.value;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    FieldText field = RenderFixed(value, c.width, c.decimals);
    benchmark::DoNotOptimize(field);
  }
}
BENCHMARK(BM_RenderFixed)->DenseRange(0, 4)->ArgName("case");

// A whole daily table's worth of fields: 24 rows of five loads and two
// energies.
void BM_RenderFixedDailyRows(benchmark::State& state) {
  for (auto _ : state) {
    for (int hour = 1; hour <= 24; ++hour) {
      const float load = 30000.0f + 937.5f * static_cast<float>(hour);
      for (int column = 0; column < 5; ++column) {
        benchmark::DoNotOptimize(RenderFixed(load, 9, 0));
      }
      benchmark::DoNotOptimize(RenderFixed(load / 41.0f, 9, 3));
      benchmark::DoNotOptimize(RenderFixed(load / 43.0f, 9, 3));
    }
  }
  state.SetItemsProcessed(state.iterations() * 24 * 7);
}
BENCHMARK(BM_RenderFixedDailyRows);

}  // namespace
}  // namespace loadgraph
