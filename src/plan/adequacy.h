#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace loadgraph::plan {

// Adequacy of the thermal units: the capacity outage probability table of
// units that fail independently, and from it the loss-of-load expectation
// (LOLE, hours a year), the expected energy not served (EENS, MWh a year)
// and the loss-of-load days, by month and for the year.

// Units of one kind as the plan gives them.
struct Unit {
  std::string name;
  int capacity = 0;     // whole MW, 1 or more
  int count = 1;        // how many
  double outage = 0.0;  // forced outage rate q, 0 <= q < 1
};

// The probability of each available capacity on a 1 MW grid, c = 0..installed
// MW at index c, and two running sums over it from 0 up:
//   atMost[c]    = P(available <= c),
//   shortfall[c] = E[max(c - available, 0)] = atMost[0] + ... + atMost[c - 1],
// the shortfall at a whole load of c MW (each MW more of load is short by
// the probability that no more than the load before it is available).
// The target search keeps only the states below its largest load: there the
// vectors stop short of `installed`.
struct OutageTable {
  int installed = 0;  // MW
  std::vector<double> probability;
  std::vector<double> atMost;
  std::vector<double> shortfall;
};

// The table of no unit: 0 MW available with certainty.
OutageTable EmptyOutageTable();

// The table with `count` more units of `capacity` MW and outage rate q,
// each convolved in: P'(c) = q P(c) + (1 - q) P(c - capacity).
void AddUnits(OutageTable& table, int capacity, double outage, int count);

OutageTable BuildOutageTable(std::span<const Unit> units);

// For a load x MW, fractional or not, in O(1): with m = floor(x),
//   P(available < x) = atMost[ceil(x) - 1]    (0 for x <= 0, 1 above installed),
//   E[max(x - available, 0)] = shortfall[m] + (x - m) atMost[m],
// exactly the expectation over the table, linear in x between whole MW
// (for x at or above installed: shortfall[installed] + x - installed).
double LossOfLoadProbability(const OutageTable& table, double load);
double ExpectedShortfall(const OutageTable& table, double load);

// An hour of the year: the load the units must serve (the thermal load with
// the month's maintenance), its month 1..12 and its day of the year from 1.
// Hours come in chronological order, a day's hours together.
struct HourLoad {
  double load = 0.0;  // MW
  int month = 1;
  int day = 1;
};

// Each hour's thermal load plus its month's maintenance (MW out for repairs,
// January at index 0), month and day given per hour.
std::vector<HourLoad> AdequacyHours(std::span<const double> thermal, std::span<const int> months,
                                    std::span<const int> days,
                                    const std::array<double, 12>& maintenance);

struct Reliability {
  double lole = 0.0;  // h: sum over hours of P(available < load)
  double eens = 0.0;  // MWh: sum over hours of E[max(load - available, 0)]
  double days = 0.0;  // sum over days of P(available < the day's largest load)
};

struct AdequacyFigures {
  std::array<Reliability, 12> months{};  // January at index 0
  Reliability year;                      // the sum of the months
};

AdequacyFigures Adequacy(const OutageTable& table, std::span<const HourLoad> hours);

// The most candidate units the target search adds.
inline constexpr int kMostAddedUnits = 1000;

// The fewest candidate units (0 when the table already meets the target)
// that bring the year's LOLE to at most `target` hours, and the figures with
// them; `reached` is false, and the rest empty, when even kMostAddedUnits do
// not. The candidate's count is not used: units are added one at a time,
// each convolved into the table of the ones before.
struct TargetSearch {
  bool reached = false;
  int added = 0;
  AdequacyFigures figures;
};

TargetSearch SearchTarget(OutageTable table, const Unit& candidate, std::span<const HourLoad> hours,
                          double target);

}  // namespace loadgraph::plan
