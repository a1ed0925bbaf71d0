// loadgraph-plan's path after the plan is read: a plan of ten studies with
// three plants each (a hydro plant by share with its winter and summer
// energy, one by capacity with an energy a month, and pumped storage), the
// whole year of each built, its plants placed, its balance and energies,
// then every CSV table; against reading the plan alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "plan_cli/plan_file.h"
#include "plan_cli/plan_studies.h"
#include "plot/read/plot_error.h"
#include "plot/tables/csv_table.h"
#include "plot/tables/plan_tables.h"

namespace loadgraph::plan_cli {
namespace {

std::string TenStudies() {
  std::string plan =
      "year = 2027\nholidays = [\"2027-01-01\", \"2027-01-07\", \"2027-05-09\"]\n"
      "reserve = 0.12\n";
  const char* regions[] = {"north", "centre", "south", "far south"};
  for (int i = 0; i < 10; ++i) {
    plan += "[[study]]\nregion = \"" + std::string(regions[i % 4]) +
            "\"\nmaximum = " + std::to_string(10000 + 11000 * i) +
            "\nhours = " + std::to_string(4500 + 400 * i) + "\n";
  }
  plan +=
      "[[plant]]\nname = \"hydro by share\"\nshare = 0.13\n"
      "energy = { winter = 30, summer = 25 }\n"
      "[[plant]]\nname = \"hydro by month\"\ncapacity = 2000\n"
      "energy = [20, 18, 25, 40, 45, 35, 25, 20, 18, 18, 20, 22]\n"
      "[[plant]]\nname = \"pumped storage\"\nkind = \"pumped\"\ngenerating = 3000\n"
      "pumping = 3000\nefficiency = 0.75\nlimit = 15\n"
      "[thermal]\ninstalled = 100000\n"
      "maintenance = [0, 0, 0, 1000, 3000, 5000, 6000, 5000, 3000, 1000, 0, 0]\n";
  return plan;
}

plot::Study NoReport(const std::string& path, std::vector<std::string>&) {
  throw plot::PlotError(path + ": no report in a benchmark");
}

void BM_ReadThePlan(benchmark::State& state) {
  const std::string text = TenStudies();
  for (auto _ : state) benchmark::DoNotOptimize(ParsePlan(text, "plan.toml", ""));
}
BENCHMARK(BM_ReadThePlan)->Unit(benchmark::kMicrosecond);

// The studies made and named, their years planned, and every table as CSV.
void BM_TenStudiesEveryTable(benchmark::State& state) {
  const Plan plan = ParsePlan(TenStudies(), "plan.toml", "");
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<std::string> warnings;
    const auto studies = PlanStudies(plan, "plan.toml", NoReport, warnings);
    const auto planned = PlannedStudies(plan, studies, warnings);
    bytes = 0;
    for (const plot::PlanTableName& named : plot::kPlanTableNames) {
      const std::string csv =
          plot::CsvText(plot::PlanTableOf(named.table, planned), plot::CsvSeparator::comma);
      bytes += csv.size();
      benchmark::DoNotOptimize(csv.data());
    }
  }
  state.counters["CSV bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TenStudiesEveryTable)->Unit(benchmark::kMillisecond);

// One table, as a run writes it: the studies planned and the table
// (0 months, 1 balance, 2 energy, 3 year, 4 ldc) as CSV.
void BM_TenStudiesOneTable(benchmark::State& state) {
  const Plan plan = ParsePlan(TenStudies(), "plan.toml", "");
  const plot::PlanTable table = plot::kPlanTableNames[state.range(0)].table;
  for (auto _ : state) {
    std::vector<std::string> warnings;
    const auto studies = PlanStudies(plan, "plan.toml", NoReport, warnings);
    const auto planned = PlannedStudies(plan, studies, warnings);
    const std::string csv =
        plot::CsvText(plot::PlanTableOf(table, planned), plot::CsvSeparator::comma);
    benchmark::DoNotOptimize(csv.data());
  }
}
BENCHMARK(BM_TenStudiesOneTable)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The year alone: the studies made, built, placed and balanced.
void BM_TenStudiesPlanned(benchmark::State& state) {
  const Plan plan = ParsePlan(TenStudies(), "plan.toml", "");
  for (auto _ : state) {
    std::vector<std::string> warnings;
    const auto studies = PlanStudies(plan, "plan.toml", NoReport, warnings);
    benchmark::DoNotOptimize(PlannedStudies(plan, studies, warnings));
  }
}
BENCHMARK(BM_TenStudiesPlanned)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loadgraph::plan_cli
