// The least-cost mix by screening curves: the manual's worked example, small
// cases worked by hand, and seeded random curves against a plain reference
// in whole numbers, slice by slice.
#include "plan/screening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace loadgraph::plan {
namespace {

constexpr double kTolerance = 1e-9;

void ExpectClose(double actual, double expected, double scale, const std::string& what) {
  EXPECT_NEAR(actual, expected, kTolerance * std::max(1.0, std::abs(scale))) << what;
}

// H = 8760, L_k = 1000 - 1000 k / 8760 MW; coal F = 15 x 8760, V = 2; gas
// F = 10 x 8760, V = 12; unserved energy at 1012. Coal and gas cost alike at
// k = 4380 (the tie goes to coal, of the lower V), gas and unserved energy
// at k = 87.6.
TEST(ScreeningTest, WorkedExample) {
  constexpr int kHours = 8760;
  std::vector<double> curve;
  for (int k = 1; k <= kHours; ++k) curve.push_back(1000.0 - 1000.0 * k / kHours);
  const std::vector<Technology> technologies = {{"coal", 15.0 * kHours, 2.0},
                                                {"gas", 10.0 * kHours, 12.0}};
  const Screening screening = Screen(curve, technologies, 1012.0);

  ASSERT_EQ(screening.rows.size(), 2u);
  ASSERT_TRUE(screening.unserved.has_value());
  EXPECT_EQ(screening.hours, kHours);
  const ScreeningRow& coal = screening.rows[0];
  const ScreeningRow& gas = screening.rows[1];
  const ScreeningRow& unserved = *screening.unserved;
  EXPECT_EQ(coal.name, "coal");
  EXPECT_EQ(unserved.name, "unserved");
  EXPECT_EQ(coal.fromHour, 4380);
  EXPECT_EQ(coal.toHour, kHours);
  EXPECT_EQ(gas.fromHour, 88);
  EXPECT_EQ(gas.toHour, 4379);
  EXPECT_EQ(unserved.fromHour, 1);
  EXPECT_EQ(unserved.toHour, 87);
  ExpectClose(coal.capacity, 500.0, 1000, "coal MW");
  ExpectClose(gas.capacity, 489.954338, 1000, "gas MW");
  ExpectClose(unserved.capacity, 9.931507, 1000, "unserved MW");
  EXPECT_NEAR(gas.capacity, 500.0 - 1000.0 * 88 / kHours, 1e-9);
  EXPECT_NEAR(unserved.capacity, 1000.0 * 87 / kHours, 1e-9);
  // Coal's band [0, 500] under the curve: 4379 hours at its whole height and
  // L_k at k = 4380..8760, 1000 (4381 - 28783170 / 8760) MWh: 3284750 MWh,
  // a capacity factor of 3284750 / (500 x 8760), and 500 x 131400 +
  // 2 x 3284750 a year.
  ExpectClose(coal.energy, 3284.75, 3284.75, "coal thousand MWh");
  ASSERT_TRUE(coal.capacityFactor.has_value());
  EXPECT_NEAR(*coal.capacityFactor, 3284750.0 / (500.0 * kHours), 1e-12);
  ExpectClose(coal.cost, 72269500.0, 72269500.0, "coal cost");
  ExpectClose(screening.capacity, 1000.0 - 1000.0 / kHours, 1000, "total MW");
  ExpectClose(screening.cost, coal.cost + gas.cost + unserved.cost, screening.cost, "total cost");
}

// Small cases worked by hand: the curve, the options, and per row its range
// of hours and its MW.
struct Expected {
  std::optional<int> fromHour;
  std::optional<int> toHour;
  double capacity = 0.0;
};

struct SmallCase {
  const char* name;
  std::vector<double> curve;
  std::vector<Technology> technologies;
  std::optional<double> unservedCost;
  std::vector<Expected> rows;  // the technologies, then unserved energy when priced
};

const std::vector<SmallCase>& SmallCases() {
  static const std::vector<SmallCase> cases = {
      // Lines 10 + 3k and 16 + k meet at k = 3: the tie goes to the lower V.
      {"tie to the lower V",
       {40, 30, 20, 10},
       {{"peak", 10, 3}, {"base", 16, 1}},
       {},
       {{1, 2, 20}, {3, 4, 20}}},
      // The same line twice: the earlier in the plan takes it all; the other
      // is never lowest, serves 0 MW and is still listed.
      {"same line, plan's order",
       {5, 4, 3},
       {{"first", 7, 2}, {"second", 7, 2}},
       {},
       {{1, 3, 5}, {{}, {}, 0}}},
      // Above the other line at every hour.
      {"never cheapest",
       {9, 6, 3},
       {{"cheap", 5, 1}, {"dear", 6, 2}},
       {},
       {{1, 3, 9}, {{}, {}, 0}}},
      // A flat curve has height only at k = H: the peak technology is the
      // lowest line at 1..2 hours but serves nothing.
      {"lowest where the curve has no height",
       {100, 100, 100, 100},
       {{"peak", 0, 10}, {"base", 14, 4}},
       {},
       {{1, 2, 0}, {3, 4, 100}}},
      // Unserved energy at the V of a technology: the technology first.
      {"unserved energy ties after the plan",
       {8, 2},
       {{"peaker", 0, 5}},
       5.0,
       {{1, 2, 8}, {{}, {}, 0}}},
      // Unserved energy cheapest at the top hours.
      {"unserved at the top", {30, 20, 10}, {{"only", 6, 1}}, 4.0, {{2, 3, 20}, {1, 1, 10}}},
      // Heights given in any order, some below zero: taken from the highest
      // down, the negative ones as 0.
      {"unsorted, below zero",
       {-5, 10, 30, 20},
       {{"peak", 0, 10}, {"base", 15, 1}},
       {},
       {{1, 1, 10}, {2, 4, 20}}},
      {"no hours", {}, {{"a", 1, 1}, {"b", 2, 0}}, 3.0, {{{}, {}, 0}, {{}, {}, 0}, {{}, {}, 0}}},
  };
  return cases;
}

TEST(ScreeningTest, SmallCases) {
  for (const SmallCase& testCase : SmallCases()) {
    SCOPED_TRACE(testCase.name);
    const Screening screening =
        Screen(testCase.curve, testCase.technologies, testCase.unservedCost);
    std::vector<ScreeningRow> rows = screening.rows;
    if (screening.unserved) rows.push_back(*screening.unserved);
    ASSERT_EQ(screening.unserved.has_value(), testCase.unservedCost.has_value());
    ASSERT_EQ(rows.size(), testCase.rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
      SCOPED_TRACE(rows[row].name);
      EXPECT_EQ(rows[row].fromHour, testCase.rows[row].fromHour);
      EXPECT_EQ(rows[row].toHour, testCase.rows[row].toHour);
      EXPECT_DOUBLE_EQ(rows[row].capacity, testCase.rows[row].capacity);
      EXPECT_EQ(rows[row].capacityFactor.has_value(), rows[row].capacity > 0);
      if (rows[row].capacity == 0) {
        EXPECT_EQ(rows[row].energy, 0.0);
        EXPECT_EQ(rows[row].cost, 0.0);
      }
    }
  }
}

TEST(ScreeningTest, AnnualisedFixedCost) {
  // 1000 over 2 years at 10 %: 1000 x 0.1 x 1.21 / 0.21 = 576.190476...
  EXPECT_NEAR(AnnualisedFixed(1000, 2, 0.1, 0), 121000.0 / 210.0, 1e-10);
  EXPECT_NEAR(AnnualisedFixed(1000, 2, 0.1, 50), 121000.0 / 210.0 + 50, 1e-10);
  EXPECT_DOUBLE_EQ(AnnualisedFixed(2500000, 25, 0.0, 7), 100007.0);
  // A rate near 0 goes smoothly to investment / n: the first order term is
  // investment (n + 1) r / (2 n).
  const double tiny = 1e-9;
  EXPECT_NEAR(AnnualisedFixed(3000, 30, tiny, 0), 100.0 + 3000 * 31 * tiny / 60, 1e-9);
  // A single year pays the investment back with its interest.
  EXPECT_NEAR(AnnualisedFixed(1000, 1, 0.08, 0), 1080.0, 1e-9);
}

// The plain reference: the winner of every slice by whole-number costs, the
// slice's MW, MWh and cost added to it.
struct ReferenceRow {
  std::optional<int> fromHour;
  std::optional<int> toHour;
  std::int64_t capacity = 0;
  std::int64_t energy = 0;  // MWh
  std::int64_t cost = 0;
};

struct IntegerOption {
  std::int64_t fixed;
  std::int64_t variable;
};

std::vector<ReferenceRow> Reference(const std::vector<std::int64_t>& curve,
                                    const std::vector<IntegerOption>& options) {
  std::vector<ReferenceRow> rows(options.size());
  const int hours = static_cast<int>(curve.size());
  for (int k = 1; k <= hours; ++k) {
    std::size_t best = 0;
    for (std::size_t option = 1; option < options.size(); ++option) {
      const std::int64_t cost = options[option].fixed + options[option].variable * k;
      const std::int64_t bestCost = options[best].fixed + options[best].variable * k;
      if (cost < bestCost ||
          (cost == bestCost && options[option].variable < options[best].variable))
        best = option;
    }
    const std::int64_t slice = curve[k - 1] - (k < hours ? curve[k] : 0);
    ReferenceRow& row = rows[best];
    if (!row.fromHour) row.fromHour = k;
    row.toHour = k;
    row.capacity += slice;
    row.energy += slice * k;
    row.cost += slice * (options[best].fixed + options[best].variable * k);
  }
  return rows;
}

TEST(ScreeningTest, RandomCurvesAgainstTheReference) {
  std::mt19937_64 random(20270103);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int trial = 0; trial < 400; ++trial) {
    const int hours = trial % 10 == 0 ? pick(1000, 9000) : pick(1, 40);
    std::vector<std::int64_t> curve(hours);
    for (std::int64_t& level : curve) level = pick(0, 1000);
    std::sort(curve.begin(), curve.end(), std::greater<>());
    // Small costs, so that lines cross and tie at whole hours often.
    std::vector<Technology> technologies;
    std::vector<IntegerOption> options;
    const int count = pick(1, 5);
    const int span = hours < 100 ? 60 : 60000;
    for (int t = 0; t < count; ++t) {
      options.push_back({pick(0, span), pick(0, 12)});
      technologies.push_back({"t" + std::to_string(t), static_cast<double>(options.back().fixed),
                              static_cast<double>(options.back().variable)});
    }
    std::optional<double> unservedCost;
    if (pick(0, 1) == 1) {
      options.push_back({0, pick(0, 40)});
      unservedCost = static_cast<double>(options.back().variable);
    }
    const std::vector<double> levels(curve.begin(), curve.end());
    const Screening screening = Screen(levels, technologies, unservedCost);
    std::vector<ScreeningRow> rows = screening.rows;
    if (screening.unserved) rows.push_back(*screening.unserved);
    const std::vector<ReferenceRow> expected = Reference(curve, options);

    std::ostringstream described;
    described << "trial " << trial << ", " << hours << " h";
    SCOPED_TRACE(described.str());
    ASSERT_EQ(rows.size(), expected.size());
    // Each figure within 1e-9 of the whole curve's: a row's MW is a
    // difference of its levels.
    const double height = static_cast<double>(curve.front());
    std::int64_t totalCost = 0;
    for (const ReferenceRow& row : expected) totalCost += row.cost;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      SCOPED_TRACE(rows[row].name);
      EXPECT_EQ(rows[row].fromHour, expected[row].fromHour);
      EXPECT_EQ(rows[row].toHour, expected[row].toHour);
      const double capacity = static_cast<double>(expected[row].capacity);
      const double energy = static_cast<double>(expected[row].energy);
      const double cost = static_cast<double>(expected[row].cost);
      ExpectClose(rows[row].capacity, capacity, height, "MW");
      ExpectClose(rows[row].energy, energy / 1000, height * hours / 1000, "thousand MWh");
      ExpectClose(rows[row].cost, cost, static_cast<double>(totalCost), "cost");
      ASSERT_EQ(rows[row].capacityFactor.has_value(), expected[row].capacity > 0);
      if (rows[row].capacityFactor)
        ExpectClose(*rows[row].capacityFactor, energy / (capacity * hours), 1, "capacity factor");
    }
    ExpectClose(screening.capacity, height, height, "total MW");
    ExpectClose(screening.cost, static_cast<double>(totalCost), static_cast<double>(totalCost),
                "total cost");
  }
}

}  // namespace
}  // namespace loadgraph::plan
