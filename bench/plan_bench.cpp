// The planning arithmetic of a study's year: the adequacy of 200 units of a
// 130000 MW system over a leap year's 8784 hours with a target that takes 20
// more units, and the screening of five technologies on the year's curve.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "plan/adequacy.h"
#include "plan/screening.h"

namespace loadgraph {
namespace {

using plan::HourLoad;
using plan::Unit;

constexpr int kHours = 8784;
constexpr double kPi = 3.14159265358979323846;

// 200 units, 130000 MW.
const std::vector<Unit> kUnits = {
    {"1000", 1000, 50, 0.05}, {"800", 800, 50, 0.06}, {"500", 500, 40, 0.07},
    {"400", 400, 20, 0.08},   {"300", 300, 40, 0.08},
};
const Unit kCandidate = {"500", 500, 1, 0.07};

// A year's hours: a winter peak, a working-day and an evening shape, up to
// `peak` MW; days of 24 hours in months of a leap year.
std::vector<HourLoad> YearHours(double peak) {
  constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::vector<HourLoad> hours;
  int day = 1;
  for (int month = 1; month <= 12; ++month) {
    for (int d = 0; d < kMonthDays[month - 1]; ++d, ++day) {
      const double season = 0.85 + 0.15 * std::cos(2 * kPi * (day - 15) / 366.0);
      const double week = (day % 7 == 5 || day % 7 == 6) ? 0.9 : 1.0;
      for (int hour = 0; hour < 24; ++hour) {
        const double daily = 0.8 + 0.2 * std::sin(kPi * std::max(0, hour - 6) / 16.0);
        hours.push_back({peak * season * week * daily, month, day});
      }
    }
  }
  return hours;
}

const std::vector<HourLoad>& StudyHours() {
  static const std::vector<HourLoad> hours = YearHours(118000);
  return hours;
}

// The year's LOLE with exactly 20 candidates added: the target the search
// must reach.
double TwentyUnitTarget() {
  static const double target = [] {
    plan::OutageTable table = plan::BuildOutageTable(kUnits);
    plan::AddUnits(table, kCandidate.capacity, kCandidate.outage, 20);
    return plan::Adequacy(table, StudyHours()).year.lole;
  }();
  return target;
}

// A whole study: the table, the year's figures and the target search.
void BM_AdequacyStudy(benchmark::State& state) {
  const std::vector<HourLoad>& hours = StudyHours();
  const double target = TwentyUnitTarget();
  int added = 0;
  for (auto _ : state) {
    const plan::OutageTable table = plan::BuildOutageTable(kUnits);
    const plan::AdequacyFigures figures = plan::Adequacy(table, hours);
    const plan::TargetSearch search = plan::SearchTarget(table, kCandidate, hours, target);
    benchmark::DoNotOptimize(figures);
    benchmark::DoNotOptimize(search);
    added = search.added;
  }
  state.counters["added"] = added;
  state.counters["base LOLE h"] = plan::Adequacy(plan::BuildOutageTable(kUnits), hours).year.lole;
}
BENCHMARK(BM_AdequacyStudy)->Unit(benchmark::kMillisecond);

// The slowest search: a target no thousand candidates reach, every one of
// them convolved in and the year evaluated after each.
void BM_TargetOutOfReach(benchmark::State& state) {
  const plan::OutageTable table = plan::BuildOutageTable(kUnits);
  plan::TargetSearch search;
  for (auto _ : state) {
    search = plan::SearchTarget(table, kCandidate, StudyHours(), -1.0);
    benchmark::DoNotOptimize(search);
  }
  state.counters["reached"] = search.reached;
}
BENCHMARK(BM_TargetOutOfReach)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OutageTable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(plan::BuildOutageTable(kUnits));
}
BENCHMARK(BM_OutageTable)->Unit(benchmark::kMillisecond);

void BM_AdequacyFigures(benchmark::State& state) {
  const plan::OutageTable table = plan::BuildOutageTable(kUnits);
  for (auto _ : state) benchmark::DoNotOptimize(plan::Adequacy(table, StudyHours()));
}
BENCHMARK(BM_AdequacyFigures)->Unit(benchmark::kMicrosecond);

// Five technologies and unserved energy on the year's curve, given sorted
// as the year gives it.
void BM_Screening(benchmark::State& state) {
  std::vector<double> curve;
  for (const HourLoad& hour : StudyHours()) curve.push_back(hour.load);
  std::sort(curve.begin(), curve.end(), std::greater<>());
  const std::vector<plan::Technology> technologies = {
      {"nuclear", 300000, 10}, {"coal", 150000, 25},    {"gas", 90000, 45},
      {"oil", 60000, 80},      {"turbine", 40000, 120},
  };
  for (auto _ : state) benchmark::DoNotOptimize(plan::Screen(curve, technologies, 5000.0));
}
BENCHMARK(BM_Screening)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace loadgraph
