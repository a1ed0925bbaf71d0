// The placement's whole table path after the reports are read: ten
// placements (plants and pumped storage mixed, as a command line gives them)
// on both days of ten studies, then the tables as CSV and the summary's
// lines; against reading the ten reports, which every run does first.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "plot/cli/command_line.h"
#include "plot/placed/placed_studies.h"
#include "plot/read/report_reader.h"
#include "plot/tables/csv_table.h"
#include "plot/tables/placement_summary.h"
#include "plot/tables/placement_tables.h"

namespace loadgraph::plot {
namespace {

// The golden reports whose every hour is given, from 999 to 120000 MW; ten
// studies take three of them twice.
const char* const kReports[] = {
    "north_1000_4000",    "centre_50000_6000",     "south_87654.3_7777.7", "far_south_120000_8760",
    "hours_2_60000_3999", "hours_4_120000_8761",   "load_2_999_6000",      "north_1000_4000",
    "centre_50000_6000",  "far_south_120000_8760",
};

std::vector<std::string> ReportBytes() {
  std::vector<std::string> reports;
  for (const char* name : kReports) {
    std::ifstream file(std::string(LOADGRAPH_SOURCE_DIR) + "/tests/run/data/report_" + name +
                       ".cp866");
    reports.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  return reports;
}

std::vector<Study> ReadAll(const std::vector<std::string>& reports) {
  std::vector<Study> studies;
  std::vector<std::string> warnings;
  for (const std::string& bytes : reports) studies.push_back(ParseReport(bytes, "r", warnings));
  return studies;
}

// Ten placements sized for a system of some tens of thousands of MW: on the
// smallest studies they spill, on the largest they fit, so most cases come
// up; with a thermal minimum and a level to shave to.
CommandLine Line() {
  const std::vector<std::string> args{"r.txt",
                                      "--plant",
                                      "hydro 1:5000:60",
                                      "--pumped",
                                      "store 1:3000:3000:0.75:20",
                                      "--plant",
                                      "hydro 2:2000:30/20",
                                      "--plant",
                                      "hydro 3:10000:150",
                                      "--pumped",
                                      "store 2:4000:4000:0.8",
                                      "--plant",
                                      "hydro 4:3000:40",
                                      "--pumped",
                                      "store 3:1500:2000:0.7:10",
                                      "--plant",
                                      "hydro 5:6000:100/80",
                                      "--pumped",
                                      "store 4:2500:2000:0.72",
                                      "--plant",
                                      "hydro 6:1000:10",
                                      "--thermal-minimum",
                                      "0.6",
                                      "--shave",
                                      "50000:0.75"};
  return ParseCommandLine(args);
}

constexpr PlacementTable kTables[] = {PlacementTable::plants, PlacementTable::zones,
                                      PlacementTable::shave, PlacementTable::schedule};

void BM_ReadTenReports(benchmark::State& state) {
  const std::vector<std::string> reports = ReportBytes();
  for (auto _ : state) benchmark::DoNotOptimize(ReadAll(reports));
}
BENCHMARK(BM_ReadTenReports)->Unit(benchmark::kMicrosecond);

// Placing alone: both days of every study.
void BM_PlaceTenStudies(benchmark::State& state) {
  const std::vector<Study> studies = ReadAll(ReportBytes());
  const CommandLine line = Line();
  for (auto _ : state) {
    std::vector<std::string> warnings;
    benchmark::DoNotOptimize(PlaceStudies(studies, line.placement, warnings));
  }
}
BENCHMARK(BM_PlaceTenStudies)->Unit(benchmark::kMicrosecond);

// Placing and one table (0 plants, 1 zones, 2 shave, 3 schedule) as CSV.
void BM_PlaceAndTable(benchmark::State& state) {
  const std::vector<Study> studies = ReadAll(ReportBytes());
  const CommandLine line = Line();
  const PlacementTable table = kTables[state.range(0)];
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<std::string> warnings;
    const auto placed = PlaceStudies(studies, line.placement, warnings);
    const std::string csv =
        CsvText(PlacementTableOf(table, studies, placed, line.placement), CsvSeparator::comma);
    bytes = csv.size();
    benchmark::DoNotOptimize(csv.data());
  }
  state.counters["CSV bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PlaceAndTable)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The whole path: placing once, then every table and the summary's lines.
void BM_PlaceAndEveryTable(benchmark::State& state) {
  const std::vector<Study> studies = ReadAll(ReportBytes());
  const CommandLine line = Line();
  for (auto _ : state) {
    std::vector<std::string> warnings;
    const auto placed = PlaceStudies(studies, line.placement, warnings);
    for (const PlacementTable table : kTables) {
      const std::string csv =
          CsvText(PlacementTableOf(table, studies, placed, line.placement), CsvSeparator::comma);
      benchmark::DoNotOptimize(csv.data());
    }
    benchmark::DoNotOptimize(PlacementSummaryLines(placed, line.placement));
  }
}
BENCHMARK(BM_PlaceAndEveryTable)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace loadgraph::plot
