#include "plan/screening.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace loadgraph::plan {

namespace {

constexpr double kMWhPerThousand = 1000.0;

// Hours k..last won by one option.
struct Run {
  int option = 0;
  int first = 0;
  int last = 0;
};

// The option of the lowest cost line at k hours: the earliest of those
// tied at the lowest cost and the lowest V.
int CheapestAt(const std::vector<ScreeningRow>& options, int k) {
  int best = 0;
  double bestCost = options[0].fixed + options[0].variable * k;
  for (int option = 1; option < static_cast<int>(options.size()); ++option) {
    const double cost = options[option].fixed + options[option].variable * k;
    if (cost < bestCost ||
        (cost == bestCost && options[option].variable < options[best].variable)) {
      best = option;
      bestCost = cost;
    }
  }
  return best;
}

// The hours 1..H cut into runs of one cheapest option each.
std::vector<Run> CheapestRuns(const std::vector<ScreeningRow>& options, int hours) {
  std::vector<Run> runs;
  for (int k = 1; k <= hours; ++k) {
    const int option = CheapestAt(options, k);
    if (runs.empty() || runs.back().option != option)
      runs.push_back({option, k, k});
    else
      runs.back().last = k;
  }
  return runs;
}

// L_1..L_H from the highest down at 1..H, heights below 0 as 0, with
// L_0 unused and L_{H+1} = 0.
std::vector<double> Levels(std::span<const double> curve) {
  std::vector<double> levels(curve.size() + 2, 0.0);
  for (std::size_t hour = 0; hour < curve.size(); ++hour)
    levels[hour + 1] = std::max(curve[hour], 0.0);
  if (!std::is_sorted(levels.begin() + 1, levels.end() - 1, std::greater<>()))
    std::sort(levels.begin() + 1, levels.end() - 1, std::greater<>());
  return levels;
}

// A run's band of the curve, from L_{last+1} up to L_first: every hour
// before `first` runs through its whole height, hour k from `first` to
// `last` up to L_k. Summed as those non-negative parts, not as slice x k,
// so that nothing cancels.
void AddRun(ScreeningRow& row, const Run& run, const std::vector<double>& levels) {
  const double bottom = levels[run.last + 1];
  const double height = levels[run.first] - bottom;
  double energy = (run.first - 1) * height;
  for (int k = run.first; k <= run.last; ++k) energy += levels[k] - bottom;
  row.capacity += height;
  row.energy += energy;
  row.cost += row.fixed * height + row.variable * energy;
  if (!row.fromHour) row.fromHour = run.first;
  row.toHour = run.last;
}

ScreeningRow Option(std::string name, double fixed, double variable) {
  ScreeningRow row;
  row.name = std::move(name);
  row.fixed = fixed;
  row.variable = variable;
  return row;
}

// The row's energy from MWh to the table's unit, and its capacity factor.
void FinishRow(ScreeningRow& row, int hours) {
  if (row.capacity > 0) row.capacityFactor = row.energy / (row.capacity * hours);
  row.energy /= kMWhPerThousand;
}

}  // namespace

double AnnualisedFixed(double investment, double life, double rate, double fixed) {
  if (rate == 0) return investment / life + fixed;
  // (1 + r)^n - 1 by expm1, which keeps its digits for a small rate.
  const double growth = std::expm1(life * std::log1p(rate));
  return investment * rate * (growth + 1) / growth + fixed;
}

Screening Screen(std::span<const double> curve, std::span<const Technology> technologies,
                 std::optional<double> unservedCost) {
  Screening screening;
  screening.hours = static_cast<int>(curve.size());
  std::vector<ScreeningRow> options;
  for (const Technology& technology : technologies)
    options.push_back(Option(technology.name, technology.fixed, technology.variable));
  if (unservedCost) options.push_back(Option(std::string(kUnservedName), 0.0, *unservedCost));
  if (options.empty()) return screening;

  const std::vector<double> levels = Levels(curve);
  for (const Run& run : CheapestRuns(options, screening.hours))
    AddRun(options[run.option], run, levels);
  for (ScreeningRow& row : options) {
    FinishRow(row, screening.hours);
    screening.capacity += row.capacity;
    screening.energy += row.energy;
    screening.cost += row.cost;
  }
  if (unservedCost) {
    screening.unserved = std::move(options.back());
    options.pop_back();
  }
  screening.rows = std::move(options);
  return screening;
}

}  // namespace loadgraph::plan
