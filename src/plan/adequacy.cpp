#include "plan/adequacy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace loadgraph::plan {

namespace {

// One more unit convolved from `in` into `out`: P'(c) = q P(c) + (1 - q)
// P(c - capacity), in three stretches so that no term is a test of range,
// for c below `limit` alone (a state's probability depends on those of
// states no higher).
void Convolve(const std::vector<double>& in, std::vector<double>& out, int capacity, double outage,
              std::size_t limit) {
  const int size = static_cast<int>(in.size());
  const double up = 1.0 - outage;
  out.resize(std::min(in.size() + capacity, limit));
  const int end = static_cast<int>(out.size());
  const int low = std::min({capacity, size, end});
  const int high = std::min(std::max(capacity, size), end);
  for (int c = 0; c < low; ++c) out[c] = outage * in[c];
  if (capacity <= size) {
    for (int c = low; c < high; ++c) out[c] = outage * in[c] + up * in[c - capacity];
  } else {
    for (int c = low; c < high; ++c) out[c] = 0.0;
  }
  for (int c = high; c < end; ++c) out[c] = up * in[c - capacity];
}

// The running sums from the probabilities.
void Accumulate(OutageTable& table) {
  const std::size_t size = table.probability.size();
  table.atMost.resize(size);
  table.shortfall.resize(size);
  double atMost = 0.0;
  double shortfall = 0.0;
  for (std::size_t c = 0; c < size; ++c) {
    table.shortfall[c] = shortfall;
    atMost += table.probability[c];
    table.atMost[c] = atMost;
    shortfall += atMost;
  }
}

// The units added to the states below `limit` MW alone.
void AddUnitsBelow(OutageTable& table, int capacity, double outage, int count, std::size_t limit) {
  if (count <= 0) return;
  std::vector<double> other;
  for (int unit = 0; unit < count; ++unit) {
    Convolve(table.probability, other, capacity, outage, limit);
    std::swap(table.probability, other);
  }
  table.installed += capacity * count;
  Accumulate(table);
}

// The states a set of loads can fall short in: below the largest load.
std::size_t StatesBelow(std::span<const HourLoad> hours) {
  double largest = 0.0;
  for (const HourLoad& hour : hours) largest = std::max(largest, hour.load);
  if (!(largest < 1e15)) return std::numeric_limits<std::size_t>::max();
  return static_cast<std::size_t>(std::ceil(largest)) + 1;
}

}  // namespace

OutageTable EmptyOutageTable() {
  OutageTable table;
  table.probability = {1.0};
  Accumulate(table);
  return table;
}

void AddUnits(OutageTable& table, int capacity, double outage, int count) {
  AddUnitsBelow(table, capacity, outage, count, std::numeric_limits<std::size_t>::max());
}

OutageTable BuildOutageTable(std::span<const Unit> units) {
  OutageTable table = EmptyOutageTable();
  for (const Unit& unit : units) AddUnits(table, unit.capacity, unit.outage, unit.count);
  return table;
}

double LossOfLoadProbability(const OutageTable& table, double load) {
  if (!(load > 0)) return 0.0;
  if (load > table.installed) return 1.0;
  return table.atMost[static_cast<std::size_t>(std::ceil(load)) - 1];
}

double ExpectedShortfall(const OutageTable& table, double load) {
  if (!(load > 0)) return 0.0;
  if (load >= table.installed) return table.shortfall[table.installed] + (load - table.installed);
  const double whole = std::floor(load);
  const auto m = static_cast<std::size_t>(whole);
  return table.shortfall[m] + (load - whole) * table.atMost[m];
}

std::vector<HourLoad> AdequacyHours(std::span<const double> thermal, std::span<const int> months,
                                    std::span<const int> days,
                                    const std::array<double, 12>& maintenance) {
  std::vector<HourLoad> hours(thermal.size());
  for (std::size_t hour = 0; hour < thermal.size(); ++hour) {
    const int month = months[hour];
    hours[hour] = {thermal[hour] + maintenance[month - 1], month, days[hour]};
  }
  return hours;
}

AdequacyFigures Adequacy(const OutageTable& table, std::span<const HourLoad> hours) {
  AdequacyFigures figures;
  // The day under way: its month and its largest load so far.
  std::size_t dayStart = 0;
  double dayMaximum = 0.0;
  for (std::size_t hour = 0; hour < hours.size(); ++hour) {
    const HourLoad& now = hours[hour];
    Reliability& month = figures.months[now.month - 1];
    month.lole += LossOfLoadProbability(table, now.load);
    month.eens += ExpectedShortfall(table, now.load);
    if (hour == dayStart || now.load > dayMaximum) dayMaximum = now.load;
    if (hour + 1 == hours.size() || hours[hour + 1].day != now.day) {
      figures.months[hours[dayStart].month - 1].days += LossOfLoadProbability(table, dayMaximum);
      dayStart = hour + 1;
    }
  }
  for (const Reliability& month : figures.months) {
    figures.year.lole += month.lole;
    figures.year.eens += month.eens;
    figures.year.days += month.days;
  }
  return figures;
}

TargetSearch SearchTarget(OutageTable table, const Unit& candidate, std::span<const HourLoad> hours,
                          double target) {
  // Only the states below the largest load count, and those take nothing
  // from the ones above: the search keeps those alone, so that the table
  // does not grow with the units added.
  const std::size_t limit = StatesBelow(hours);
  if (table.probability.size() > limit) {
    table.probability.resize(limit);
    Accumulate(table);
  }
  // LOLE falls, or stays, with every unit added: the first count that meets
  // the target is the fewest.
  for (int added = 0; added <= kMostAddedUnits; ++added) {
    if (added > 0) AddUnitsBelow(table, candidate.capacity, candidate.outage, 1, limit);
    AdequacyFigures figures = Adequacy(table, hours);
    if (figures.year.lole <= target) return {.reached = true, .added = added, .figures = figures};
  }
  return {};
}

}  // namespace loadgraph::plan
