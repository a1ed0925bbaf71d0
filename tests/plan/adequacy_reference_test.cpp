// Seeded random units and loads against a plain reference in exact
// fractions: every combination of units in and out is enumerated, with
// outage rates of whole hundredths and loads of whole quarters of a MW, so
// that each figure is a whole number over 100^n (x 4) and is summed without
// rounding in 128 bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "plan/adequacy.h"

namespace loadgraph::plan {
namespace {

// GCC's 128-bit integer, an extension of the language.
__extension__ typedef __int128 Whole;

// A unit of the reference: its MW and its outage rate in hundredths.
struct ExactUnit {
  int capacity;
  int outageHundredths;
};

// An hour: its load in quarters of a MW, its month and its day.
struct ExactHour {
  int quarters;
  int month;
  int day;
};

// A state of the units: its available MW and its probability's numerator
// over 100^n.
struct State {
  int available;
  Whole weight;
};

std::vector<State> States(const std::vector<ExactUnit>& units) {
  std::vector<State> states;
  for (std::uint32_t out = 0; out < (1u << units.size()); ++out) {
    State state{0, 1};
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
      if (out & (1u << unit)) {
        state.weight *= units[unit].outageHundredths;
      } else {
        state.weight *= 100 - units[unit].outageHundredths;
        state.available += units[unit].capacity;
      }
    }
    states.push_back(state);
  }
  return states;
}

// P(available < load) x 100^n, and E[max(load - available, 0)] x 4 x 100^n.
Whole ShortWeight(const std::vector<State>& states, int quarters) {
  Whole weight = 0;
  for (const State& state : states)
    if (4 * state.available < quarters) weight += state.weight;
  return weight;
}

Whole ShortfallWeight(const std::vector<State>& states, int quarters) {
  Whole weight = 0;
  for (const State& state : states)
    if (4 * state.available < quarters) weight += (quarters - 4 * state.available) * state.weight;
  return weight;
}

// The exact figures as fractions over a common denominator, by month and
// for the year.
struct ExactFigures {
  Whole denominator = 1;
  std::vector<Whole> lole = std::vector<Whole>(13);  // month 1..12 at 1..12, the year at 0
  std::vector<Whole> eens = std::vector<Whole>(13);  // over 4 x denominator
  std::vector<Whole> days = std::vector<Whole>(13);
};

ExactFigures Exact(const std::vector<ExactUnit>& units, const std::vector<ExactHour>& hours) {
  ExactFigures figures;
  for (std::size_t unit = 0; unit < units.size(); ++unit) figures.denominator *= 100;
  const std::vector<State> states = States(units);
  for (const ExactHour& hour : hours) {
    const Whole short_ = ShortWeight(states, hour.quarters);
    const Whole shortfall = ShortfallWeight(states, hour.quarters);
    figures.lole[hour.month] += short_;
    figures.lole[0] += short_;
    figures.eens[hour.month] += shortfall;
    figures.eens[0] += shortfall;
  }
  // Each day by the largest load of its hours, in its first hour's month.
  for (std::size_t first = 0; first < hours.size();) {
    std::size_t end = first;
    int largest = hours[first].quarters;
    while (end < hours.size() && hours[end].day == hours[first].day)
      largest = std::max(largest, hours[end++].quarters);
    const Whole short_ = ShortWeight(states, largest);
    figures.days[hours[first].month] += short_;
    figures.days[0] += short_;
    first = end;
  }
  return figures;
}

long double Ratio(Whole numerator, Whole denominator) {
  return static_cast<long double>(numerator) / static_cast<long double>(denominator);
}

void ExpectExact(double actual, long double exact, const std::string& what) {
  const long double tolerance = std::max(1e-9L * std::fabs(exact), 1e-12L);
  EXPECT_LE(std::fabs(actual - exact), tolerance)
      << what << ": " << actual << " against " << static_cast<double>(exact);
}

using Random = std::mt19937_64;

int Pick(Random& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

// Units of a few sizes (so that states share capacities) or of any size, and
// outage rates anywhere in 0..0.99, now and then 0.
std::vector<ExactUnit> RandomUnits(Random& random, int count) {
  std::vector<ExactUnit> units;
  const bool fewSizes = Pick(random, 0, 1) == 0;
  for (int unit = 0; unit < count; ++unit) {
    const int capacity = fewSizes ? 10 * Pick(random, 1, 3) : Pick(random, 1, 60);
    const int outage = Pick(random, 0, 5) == 0 ? 0 : Pick(random, 1, 99);
    units.push_back({capacity, outage});
  }
  return units;
}

// Days of one to four hours, their months rising through the year; loads
// in quarters of a MW from below zero to above the installed capacity.
std::vector<ExactHour> RandomHours(Random& random, int installed) {
  std::vector<ExactHour> hours;
  const int dayCount = Pick(random, 1, 20);
  int month = 1;
  for (int day = 1; day <= dayCount; ++day) {
    month = std::min(12, month + Pick(random, 0, 2));
    const int length = Pick(random, 1, 4);
    for (int hour = 0; hour < length; ++hour)
      hours.push_back({Pick(random, -8, 4 * (installed + 10)), month, day});
  }
  return hours;
}

// The plan's units from the reference's: runs of equal units as one with
// its count, as a plan would give them.
std::vector<Unit> PlanUnits(const std::vector<ExactUnit>& units) {
  std::vector<Unit> plan;
  for (const ExactUnit& unit : units) {
    const double outage = unit.outageHundredths / 100.0;
    if (!plan.empty() && plan.back().capacity == unit.capacity && plan.back().outage == outage)
      ++plan.back().count;
    else
      plan.push_back({"u", unit.capacity, 1, outage});
  }
  return plan;
}

std::vector<HourLoad> PlanHours(const std::vector<ExactHour>& hours) {
  std::vector<HourLoad> plan;
  for (const ExactHour& hour : hours) plan.push_back({hour.quarters / 4.0, hour.month, hour.day});
  return plan;
}

int Installed(const std::vector<ExactUnit>& units) {
  int installed = 0;
  for (const ExactUnit& unit : units) installed += unit.capacity;
  return installed;
}

std::string Described(int trial, const std::vector<ExactUnit>& units,
                      const std::vector<ExactHour>& hours) {
  std::ostringstream text;
  text << "trial " << trial << "; units (MW, q %):";
  for (const ExactUnit& unit : units) text << ' ' << unit.capacity << '/' << unit.outageHundredths;
  text << "; loads (MW):";
  for (const ExactHour& hour : hours) text << ' ' << hour.quarters / 4.0;
  return text.str();
}

void ExpectFigures(const AdequacyFigures& figures, const ExactFigures& exact) {
  const Whole quarters = 4 * exact.denominator;
  ExpectExact(figures.year.lole, Ratio(exact.lole[0], exact.denominator), "year LOLE");
  ExpectExact(figures.year.eens, Ratio(exact.eens[0], quarters), "year EENS");
  ExpectExact(figures.year.days, Ratio(exact.days[0], exact.denominator), "year days");
  for (int month = 1; month <= 12; ++month) {
    const Reliability& of = figures.months[month - 1];
    const std::string name = "month " + std::to_string(month);
    ExpectExact(of.lole, Ratio(exact.lole[month], exact.denominator), name + " LOLE");
    ExpectExact(of.eens, Ratio(exact.eens[month], quarters), name + " EENS");
    ExpectExact(of.days, Ratio(exact.days[month], exact.denominator), name + " days");
  }
}

TEST(AdequacyReferenceTest, RandomUnitsAndLoads) {
  Random random(20270103);
  for (int trial = 0; trial < 300; ++trial) {
    const std::vector<ExactUnit> units = RandomUnits(random, Pick(random, 1, 8));
    const std::vector<ExactHour> hours = RandomHours(random, Installed(units));
    SCOPED_TRACE(Described(trial, units, hours));
    const OutageTable table = BuildOutageTable(PlanUnits(units));
    ASSERT_EQ(table.installed, Installed(units));
    ExpectFigures(Adequacy(table, PlanHours(hours)), Exact(units, hours));
  }
}

// The fewest candidate units against the reference's LOLE with 0, 1, 2, ...
// of them, for a target that lies clear of every one of those figures.
TEST(AdequacyReferenceTest, RandomTargets) {
  Random random(20270104);
  constexpr int kMostTried = 5;
  for (int trial = 0; trial < 150; ++trial) {
    std::vector<ExactUnit> units = RandomUnits(random, Pick(random, 1, 4));
    const ExactUnit candidate = RandomUnits(random, 1).front();
    const std::vector<ExactHour> hours = RandomHours(random, Installed(units) + candidate.capacity);
    const OutageTable table = BuildOutageTable(PlanUnits(units));
    std::vector<ExactFigures> exact;
    std::vector<long double> lole;
    for (int added = 0; added <= kMostTried; ++added) {
      exact.push_back(Exact(units, hours));
      lole.push_back(Ratio(exact.back().lole[0], exact.back().denominator));
      units.push_back(candidate);
    }
    // A target between the LOLE with none added and with the most tried.
    const long double target =
        lole.back() + (lole.front() - lole.back()) * Pick(random, 0, 1000) / 1000.0L;
    bool clear = true;
    for (long double figure : lole) clear = clear && std::fabs(figure - target) > 1e-9L;
    if (!clear) continue;
    const int fewest = static_cast<int>(
        std::find_if(lole.begin(), lole.end(), [&](long double v) { return v <= target; }) -
        lole.begin());
    SCOPED_TRACE(Described(trial, units, hours));
    const TargetSearch search =
        SearchTarget(table, {"c", candidate.capacity, 1, candidate.outageHundredths / 100.0},
                     PlanHours(hours), static_cast<double>(target));
    ASSERT_TRUE(search.reached);
    EXPECT_EQ(search.added, fewest);
    // Every figure with the units added, though the search keeps only the
    // states below the largest load.
    ExpectFigures(search.figures, exact[fewest]);
  }
}

}  // namespace
}  // namespace loadgraph::plan
