// The capacity outage table and the figures of adequacy: the manual's worked
// example and small cases worked by hand.
#include "plan/adequacy.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace loadgraph::plan {
namespace {

// Hours of one day in January, one figure per load.
std::vector<HourLoad> OneDay(const std::vector<double>& loads) {
  std::vector<HourLoad> hours;
  for (double load : loads) hours.push_back({load, 1, 1});
  return hours;
}

// Two units of 100 MW with q = 0.1: 200 MW at 0.81, 100 MW at 0.18, 0 MW
// at 0.01; for loads 150, 120, 90 and 60 MW, LOLE 0.19 + 0.19 + 0.01 + 0.01
// and EENS (1.5 + 9) + (1.2 + 3.6) + 0.9 + 0.6.
TEST(AdequacyTest, WorkedExample) {
  const std::vector<Unit> units = {{"unit", 100, 2, 0.1}};
  const OutageTable table = BuildOutageTable(units);
  ASSERT_EQ(table.installed, 200);
  ASSERT_EQ(table.probability.size(), 201u);
  for (int c = 0; c <= 200; ++c) {
    const double expected = c == 200 ? 0.81 : c == 100 ? 0.18 : c == 0 ? 0.01 : 0.0;
    EXPECT_NEAR(table.probability[c], expected, 1e-15) << c << " MW";
  }
  EXPECT_NEAR(table.atMost[99], 0.01, 1e-15);
  EXPECT_NEAR(table.atMost[100], 0.19, 1e-15);
  EXPECT_NEAR(table.atMost[200], 1.0, 1e-15);

  const AdequacyFigures figures = Adequacy(table, OneDay({150, 120, 90, 60}));
  EXPECT_NEAR(figures.year.lole, 0.40, 1e-12);
  EXPECT_NEAR(figures.year.eens, 16.8, 1e-12);
  // The day's largest load, 150 MW, is short at 0.19.
  EXPECT_NEAR(figures.year.days, 0.19, 1e-12);
  EXPECT_NEAR(figures.months[0].lole, 0.40, 1e-12);
  EXPECT_EQ(figures.months[1].lole, 0.0);
}

// One load against a table, with P(available < load) and the expected
// shortfall worked by hand.
struct LoadCase {
  const char* name;
  std::vector<Unit> units;
  double load;
  double probability;
  double shortfall;
};

TEST(AdequacyTest, SmallCases) {
  const std::vector<Unit> pair = {{"pair", 100, 2, 0.1}};
  const std::vector<Unit> certain = {{"certain", 100, 1, 0.0}};
  const std::vector<Unit> three = {{"three", 50, 3, 0.2}};
  const std::vector<Unit> mixed = {{"one", 1, 1, 0.5}, {"two", 2, 1, 0.5}};
  const std::vector<LoadCase> cases = {
      {"whole load on a state", pair, 100, 0.01, 1.0},
      {"just above a state", pair, 100.25, 0.19, 100.25 * 0.01 + 0.25 * 0.18},
      {"just below a state", pair, 99.75, 0.01, 0.9975},
      {"at the installed capacity", pair, 200, 0.19, 200 * 0.01 + 100 * 0.18},
      {"above the installed capacity", pair, 250, 1.0, 250 - 180},
      {"a fraction above installed", pair, 200.5, 1.0, 200.5 - 180},
      {"no load", pair, 0, 0.0, 0.0},
      {"negative load", pair, -30, 0.0, 0.0},
      {"a unit that never fails, at its capacity", certain, 100, 0.0, 0.0},
      {"a unit that never fails, above it", certain, 100.5, 1.0, 0.5},
      {"a unit that never fails, below it", certain, 50, 0.0, 0.0},
      // Below the smallest unit only the state of all units out falls short.
      {"all units out", three, 30, 0.008, 30 * 0.008},
      {"all units out, at a unit", three, 50, 0.008, 50 * 0.008},
      {"one unit in", three, 50.5, 0.008 + 3 * 0.032, 50.5 * 0.008 + 0.5 * 0.096},
      // 0, 1, 2 and 3 MW at 1/4 each.
      {"every whole MW a state", mixed, 2.5, 0.75, (2.5 + 1.5 + 0.5) / 4},
      {"a fraction of the first MW", mixed, 0.4, 0.25, 0.1},
  };
  for (const LoadCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const OutageTable table = BuildOutageTable(testCase.units);
    EXPECT_NEAR(LossOfLoadProbability(table, testCase.load), testCase.probability, 1e-14);
    EXPECT_NEAR(ExpectedShortfall(table, testCase.load), testCase.shortfall, 1e-12);
    const AdequacyFigures figures = Adequacy(table, OneDay({testCase.load}));
    EXPECT_NEAR(figures.year.lole, testCase.probability, 1e-14);
    EXPECT_NEAR(figures.year.eens, testCase.shortfall, 1e-12);
  }
}

TEST(AdequacyTest, NoUnits) {
  const OutageTable table = BuildOutageTable({});
  EXPECT_EQ(table.installed, 0);
  EXPECT_EQ(LossOfLoadProbability(table, 0), 0.0);
  EXPECT_EQ(LossOfLoadProbability(table, 0.5), 1.0);
  EXPECT_EQ(ExpectedShortfall(table, 7.25), 7.25);
}

// Days and months: each day's figure is its largest load's probability,
// counted in the month of the day.
TEST(AdequacyTest, DaysAndMonths) {
  const OutageTable table = BuildOutageTable(std::vector<Unit>{{"pair", 100, 2, 0.1}});
  const std::vector<HourLoad> hours = {
      {150, 1, 31}, {90, 1, 31}, {60, 2, 32}, {120, 2, 32}, {90, 2, 33}, {210, 12, 365},
  };
  const AdequacyFigures figures = Adequacy(table, hours);
  EXPECT_NEAR(figures.months[0].lole, 0.20, 1e-14);
  EXPECT_NEAR(figures.months[0].days, 0.19, 1e-14);
  EXPECT_NEAR(figures.months[1].lole, 0.21, 1e-14);
  EXPECT_NEAR(figures.months[1].days, 0.20, 1e-14);
  EXPECT_NEAR(figures.months[11].lole, 1.0, 1e-14);
  EXPECT_NEAR(figures.months[11].eens, 30.0, 1e-12);
  EXPECT_NEAR(figures.months[11].days, 1.0, 1e-14);
  for (int month = 3; month <= 11; ++month) EXPECT_EQ(figures.months[month - 1].lole, 0.0);
  EXPECT_NEAR(figures.year.lole, 1.41, 1e-13);
  EXPECT_NEAR(figures.year.eens, 10.5 + 0.9 + 0.6 + 4.8 + 0.9 + 30.0, 1e-12);
  EXPECT_NEAR(figures.year.days, 1.39, 1e-13);
}

TEST(AdequacyTest, HoursCarryTheirMonthsMaintenance) {
  std::array<double, 12> maintenance{};
  maintenance[0] = 5;
  maintenance[6] = 250.5;
  const std::vector<double> thermal = {100, 200, 300};
  const std::vector<int> months = {1, 2, 7};
  const std::vector<int> days = {1, 32, 190};
  const std::vector<HourLoad> hours = AdequacyHours(thermal, months, days, maintenance);
  ASSERT_EQ(hours.size(), 3u);
  EXPECT_EQ(hours[0].load, 105);
  EXPECT_EQ(hours[1].load, 200);
  EXPECT_EQ(hours[2].load, 550.5);
  EXPECT_EQ(hours[2].month, 7);
  EXPECT_EQ(hours[2].day, 190);
}

TEST(AdequacyTest, TargetAlreadyMet) {
  const OutageTable table = BuildOutageTable(std::vector<Unit>{{"pair", 100, 2, 0.1}});
  const std::vector<HourLoad> hours = OneDay({150, 120, 90, 60});
  const TargetSearch search = SearchTarget(table, {"pair", 100, 1, 0.1}, hours, 0.40 + 1e-9);
  EXPECT_TRUE(search.reached);
  EXPECT_EQ(search.added, 0);
  EXPECT_NEAR(search.figures.year.lole, 0.40, 1e-12);
}

// With one more 100 MW unit at q = 0.1 the loads of the worked example are
// short at 0.028 (150, 120 MW: two units out) and 0.001 (90, 60 MW): LOLE
// 0.058; with two more, 0.0037 + 0.0037 + 0.0001 + 0.0001 = 0.0076.
TEST(AdequacyTest, TargetReachedByTheFewestUnits) {
  const OutageTable table = BuildOutageTable(std::vector<Unit>{{"pair", 100, 2, 0.1}});
  const std::vector<HourLoad> hours = OneDay({150, 120, 90, 60});
  const Unit candidate = {"pair", 100, 1, 0.1};
  const TargetSearch one = SearchTarget(table, candidate, hours, 0.06);
  EXPECT_TRUE(one.reached);
  EXPECT_EQ(one.added, 1);
  EXPECT_NEAR(one.figures.year.lole, 0.058, 1e-12);
  const TargetSearch two = SearchTarget(table, candidate, hours, 0.05);
  EXPECT_TRUE(two.reached);
  EXPECT_EQ(two.added, 2);
  EXPECT_NEAR(two.figures.year.lole, 0.0076, 1e-12);
}

// A load that even a thousand more units of 1 MW cannot carry.
TEST(AdequacyTest, TargetOutOfReach) {
  const OutageTable table = BuildOutageTable(std::vector<Unit>{{"unit", 10, 1, 0.05}});
  const TargetSearch search =
      SearchTarget(table, {"small", 1, 1, 0.0}, OneDay({10 + kMostAddedUnits + 0.5}), 0.5);
  EXPECT_FALSE(search.reached);
  EXPECT_EQ(search.added, 0);
  EXPECT_EQ(search.figures.year.lole, 0.0);
  // One unit fewer of load, and the last of the thousand carries it.
  const TargetSearch last =
      SearchTarget(table, {"small", 1, 1, 0.0}, OneDay({10 + kMostAddedUnits - 0.5}), 0.5);
  EXPECT_TRUE(last.reached);
  EXPECT_EQ(last.added, kMostAddedUnits);
}

}  // namespace
}  // namespace loadgraph::plan
