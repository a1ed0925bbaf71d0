// The thermal mix's tables and summary lines in process: the screening of
// the worked example's curve, the adequacy and the outage table of the
// worked example's two units, and the target search's rows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plan/adequacy.h"
#include "plan/screening.h"
#include "plot/tables/csv_table.h"
#include "plot/tables/mix_tables.h"
#include "plot/tables/plan_tables.h"

namespace loadgraph::plot {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

// The headers exactly as the tables are documented, from a plan of no mix.
TEST(MixTables, HaveTheirHeaders) {
  const std::vector<PlannedStudy> none;
  EXPECT_EQ(CsvText(PlanTableOf(PlanTable::screening, none), CsvSeparator::comma),
            "study,name,fixed per MW-year,variable per MWh,from h,to h,capacity MW,energy "
            "thousand MWh,capacity factor,cost\r\n");
  EXPECT_EQ(CsvText(PlanTableOf(PlanTable::adequacy, none), CsvSeparator::comma),
            "study,added units,month,LOLE h,EENS MWh,LOLE days\r\n");
  EXPECT_EQ(CsvText(PlanTableOf(PlanTable::outageTable, none), CsvSeparator::comma),
            "study,available MW,probability,cumulative probability\r\n");
}

// H = 8760, L_k = 1000 - 1000 k / 8760; coal F = 15 x 8760, V = 2; gas
// F = 10 x 8760, V = 12; unserved at 1012. Unserved energy is cheapest up
// to 87.6 h, gas from there to 4380 h, where coal ties with it and takes
// the tie by its lower V. Coal's energy, worked apart: 500 MW through
// hours 1..4380 and L_k beyond, 2190000 + 1094750 MWh.
TEST(MixTables, TableTheScreeningOfTheWorkedExample) {
  std::vector<double> curve(8760);
  for (int k = 1; k <= 8760; ++k) curve[k - 1] = 1000 - 1000.0 * k / 8760;
  const std::vector<plan::Technology> technologies = {{"coal", 15 * 8760.0, 2},
                                                      {"gas", 10 * 8760.0, 12}};
  const plan::Screening screening = plan::Screen(curve, technologies, 1012);
  Table table = PlanTableOf(PlanTable::screening, {});
  AppendScreening(table, "w", screening);
  const std::vector<std::string> lines = Lines(CsvText(table, CsvSeparator::comma));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "w,coal,131400,2,4380,8760,500,3284.75,0.749942922,72269500");
  EXPECT_TRUE(lines[2].starts_with("w,gas,87600,12,88,4379,489.954338,")) << lines[2];
  EXPECT_TRUE(lines[3].starts_with("w,unserved,0,1012,1,87,9.931507,")) << lines[3];
  EXPECT_TRUE(lines[4].starts_with("w,total,,,,,999.885845,")) << lines[4];
  // The options' capacities make up the curve's peak, their energies its
  // energy, their costs the total.
  double capacity = 0, energy = 0, cost = 0;
  for (const plan::ScreeningRow& row : screening.rows) {
    capacity += row.capacity;
    energy += row.energy;
    cost += row.cost;
  }
  capacity += screening.unserved->capacity;
  energy += screening.unserved->energy;
  cost += screening.unserved->cost;
  double curveEnergy = 0;
  for (const double load : curve) curveEnergy += load;
  EXPECT_NEAR(capacity, curve.front(), 1e-9);
  EXPECT_NEAR(energy, curveEnergy / 1000, 1e-9);
  EXPECT_NEAR(cost, screening.cost, 1e-6);
}

// A study of the worked example's units and hours: two units of 100 MW at
// q = 0.1, loads 150, 120, 90 and 60 MW on one day of January.
PlannedStudy WorkedStudy(std::optional<double> target, const plan::Unit& candidate) {
  PlannedStudy study;
  study.study.name = "w";
  PlannedAdequacy adequacy;
  const plan::Unit units = {"u", 100, 2, 0.1};
  adequacy.table = plan::BuildOutageTable(std::span(&units, 1));
  const std::vector<plan::HourLoad> hours = {{150, 1, 1}, {120, 1, 1}, {90, 1, 1}, {60, 1, 1}};
  adequacy.figures = plan::Adequacy(adequacy.table, hours);
  adequacy.target = target;
  if (target) {
    adequacy.candidate = candidate.name;
    adequacy.search = plan::SearchTarget(adequacy.table, candidate, hours, *target);
  }
  study.mix.adequacy = std::move(adequacy);
  return study;
}

TEST(MixTables, TableTheAdequacyAndTheOutageTableOfTheWorkedExample) {
  const std::vector<PlannedStudy> planned = {WorkedStudy(std::nullopt, {})};
  const std::vector<std::string> rows =
      Lines(CsvText(PlanTableOf(PlanTable::adequacy, planned), CsvSeparator::comma));
  ASSERT_EQ(rows.size(), 14u);
  // LOLE 0.19 + 0.19 + 0.01 + 0.01; EENS 10.5 + 4.8 + 0.9 + 0.6; the day's
  // largest load of 150 MW lost with P(0) + P(100).
  EXPECT_EQ(rows[1], "w,0,1,0.4,16.8,0.19");
  EXPECT_EQ(rows[2], "w,0,2,0,0,0");
  EXPECT_EQ(rows[13], "w,0,year,0.4,16.8,0.19");
  EXPECT_EQ(CsvText(PlanTableOf(PlanTable::outageTable, planned), CsvSeparator::comma),
            "study,available MW,probability,cumulative probability\r\n"
            "w,0,0.01,0.01\r\nw,100,0.18,0.19\r\nw,200,0.81,1\r\n");
}

// Two more units of 100 MW bring LOLE below 0.05 h: with three,
// 2 x 0.028 + 2 x 0.001 = 0.058; with four, 2 x 0.0037 + 2 x 0.0001 =
// 0.0076. A target already met adds none and tables its 13 rows again.
TEST(MixTables, TableTheUnitsTheTargetAdds) {
  const plan::Unit candidate = {"c", 100, 1, 0.1};
  const std::vector<PlannedStudy> planned = {WorkedStudy(0.05, candidate),
                                             WorkedStudy(0.5, candidate)};
  const std::vector<std::string> rows =
      Lines(CsvText(PlanTableOf(PlanTable::adequacy, planned), CsvSeparator::comma));
  ASSERT_EQ(rows.size(), 1u + 4 * 13);
  EXPECT_EQ(rows[14], "w,2,1,0.0076,0.294,0.0037");
  EXPECT_EQ(rows[26], "w,2,year,0.0076,0.294,0.0037");
  EXPECT_EQ(rows[27 + 12], "w,0,year,0.4,16.8,0.19");
  EXPECT_EQ(rows[40 + 12], "w,0,year,0.4,16.8,0.19");
  // Summary: the year's figures, the units added and the figures with them.
  const std::vector<SummaryLine> lines = MixSummaryLines(planned);
  std::vector<std::string> figures;
  for (const SummaryLine& line : lines) figures.push_back(line.figure + " / " + line.unit);
  EXPECT_EQ(figures, (std::vector<std::string>{"LOLE / h", "EENS / MWh", "loss-of-load days / days",
                                               "units added for the target / ",
                                               "LOLE with the units added / h",
                                               "EENS with the units added / MWh",
                                               "loss-of-load days with the units added / days"}));
  EXPECT_EQ(std::get<TableNumber>(lines[3].values[0]).value, 2);
  EXPECT_EQ(std::get<TableNumber>(lines[3].values[1]).value, 0);
  EXPECT_EQ(std::get<TableNumber>(lines[4].values[0]).value, 0.0076);
}

// The screening's summary: each option's MW and energy and the total cost
// in the plan's currency.
TEST(MixTables, SummariseTheMixWithTheCurrency) {
  PlannedStudy study;
  study.mix.currency = "тыс. руб.";
  const std::vector<double> curve = {300, 200, 100};
  const std::vector<plan::Technology> technologies = {{"base", 10, 1}, {"peak", 1, 5}};
  study.mix.screening = plan::Screen(curve, technologies, std::nullopt);
  const std::vector<SummaryLine> lines = MixSummaryLines(std::span(&study, 1));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].figure, "base capacity");
  EXPECT_EQ(lines[3].figure, "peak energy");
  EXPECT_EQ(lines[4].figure, "total cost");
  EXPECT_EQ(lines[4].unit, "тыс. руб.");
  // base: 10 + k < 1 + 5k from k = 3 (k = 2.25 the crossover): 100 MW at
  // 10 + 3; peak the 200 MW above it, 100 MW for 2 h and 100 for 1 h.
  EXPECT_EQ(std::get<TableNumber>(lines[0].values[0]).value, 100);
  EXPECT_EQ(std::get<TableNumber>(lines[2].values[0]).value, 200);
  EXPECT_EQ(std::get<TableNumber>(lines[4].values[0]).value,
            100 * (10 + 3) + 100 * (1 + 5 * 2) + 100 * (1 + 5 * 1));
}

}  // namespace
}  // namespace loadgraph::plot
