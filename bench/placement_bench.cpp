// Placing plants in the daily graphs of ten studies: the winter and the
// summer day of each, ten placements (plants and pumped storage mixed) on
// every day, as the companion does after reading the reports.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "calc/load_study.h"
#include "plan/placement.h"

namespace loadgraph {
namespace {

using plan::PlacementRequest;
using plan::Plant;
using plan::PumpedStorage;

// Region, annual maximum MW and hours of use of the ten studies.
struct StudyAnswers {
  std::int32_t region;
  float peak;
  float hours;
};

constexpr StudyAnswers kStudies[] = {
    {4, 120000.0f, 8760.0f}, {1, 1000.0f, 4000.0f},  {2, 50000.0f, 6000.0f}, {3, 87654.3f, 7777.7f},
    {1, 30000.0f, 5000.0f},  {2, 15000.0f, 7000.0f}, {3, 60000.0f, 6500.0f}, {4, 90000.0f, 8000.0f},
    {1, 200000.0f, 5500.0f}, {3, 5000.0f, 3000.0f},
};

std::vector<double> Day(const OneBased<float, 24>& hourly) {
  std::vector<double> day;
  for (int hour = 1; hour <= 24; ++hour) day.push_back(hourly(hour));
  return day;
}

// Both days of every study, in the report's single precision widened.
std::vector<std::vector<double>> StudyDays() {
  std::vector<std::vector<double>> days;
  for (const StudyAnswers& answers : kStudies) {
    LoadStudy study{};
    study.regionCode = answers.region;
    study.peakLoad = answers.peak;
    study.peakHours = answers.hours;
    ComputeLoadStudy(study);
    days.push_back(Day(study.winterHourly));
    days.push_back(Day(study.summerHourly));
  }
  return days;
}

// Ten placements sized to the day: capacities as shares of its maximum,
// energies as shares of its energy, so that every case comes up somewhere.
std::vector<plan::PlacementRequest> Requests(const std::vector<double>& day) {
  const plan::DayZones zones = plan::Zones(day);
  const double top = zones.maximum;
  const double energy = zones.energy;
  return {
      plan::Plant{"hydro 1", 0.10 * top, 0.015 * energy},
      plan::PumpedStorage{"store 1", 0.05 * top, 0.05 * top, 0.75, 0.01 * energy},
      plan::Plant{"hydro 2", 0.05 * top, 0.01 * energy},
      plan::Plant{"hydro 3", 0.20 * top, 0.10 * energy},
      plan::PumpedStorage{"store 2", 0.10 * top, 0.10 * top, 0.80, {}},
      plan::Plant{"hydro 4", 0.08 * top, 0.05 * energy},
      plan::PumpedStorage{"store 3", 0.03 * top, 0.04 * top, 0.70, 0.005 * energy},
      plan::Plant{"hydro 5", 0.12 * top, 0.20 * energy},
      plan::PumpedStorage{"store 4", 0.08 * top, 0.06 * top, 0.72, {}},
      plan::Plant{"hydro 6", 0.06 * top, 0.04 * energy},
  };
}

// One iteration places all ten placements on all twenty days.
void BM_PlaceTenStudies(benchmark::State& state) {
  const std::vector<std::vector<double>> days = StudyDays();
  std::vector<std::vector<plan::PlacementRequest>> requests;
  for (const auto& day : days) requests.push_back(Requests(day));
  for (auto _ : state) {
    for (std::size_t d = 0; d < days.size(); ++d) {
      plan::DayPlacements placed = plan::PlaceAll(days[d], requests[d], 0.6);
      benchmark::DoNotOptimize(placed.thermal.energy);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size() * 10));
}
BENCHMARK(BM_PlaceTenStudies)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace loadgraph
