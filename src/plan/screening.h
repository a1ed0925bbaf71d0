#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace loadgraph::plan {

// The least-cost mix of thermal technologies by screening curves, on the
// year's thermal load-duration curve L_1 >= ... >= L_H (MW, L_{H+1} = 0).
// The slice between L_{k+1} and L_k runs k hours a year and is served by the
// option whose cost line F + V k is lowest there; an option of unserved
// energy, when priced, is a line with F = 0 and V = its cost. Ties go to the
// lower V, then to the earlier option: the technologies in the plan's order,
// unserved energy after them.

// A technology as the plan gives it: costs in the plan's currency.
struct Technology {
  std::string name;
  double fixed = 0.0;     // F, per MW of capacity per year
  double variable = 0.0;  // V, per MWh
};

// The fixed cost per MW-year of an investment paid back over `life` years
// at `rate`: investment r (1 + r)^n / ((1 + r)^n - 1) + fixed, and with
// r = 0 investment / n + fixed.
double AnnualisedFixed(double investment, double life, double rate, double fixed);

// What an option serves: a row of the screening table.
struct ScreeningRow {
  std::string name;
  double fixed = 0.0;     // F, per MW-year
  double variable = 0.0;  // V, per MWh
  // The hours k in 1..H where its cost line is the lowest under the tie
  // rule, whether or not the curve has height there; empty when it never is
  // (it then serves 0 MW).
  std::optional<int> fromHour;
  std::optional<int> toHour;
  double capacity = 0.0;  // MW: the sum of its slices
  double energy = 0.0;    // thousand MWh, as the table prints it: sum of slice x k
  // energy / (capacity x H); empty for 0 MW.
  std::optional<double> capacityFactor;
  double cost = 0.0;  // per year: sum of slice x (F + V k)
};

// The row name of unserved energy.
inline constexpr std::string_view kUnservedName = "unserved";

struct Screening {
  int hours = 0;                         // H
  std::vector<ScreeningRow> rows;        // a row per technology, in the plan's order
  std::optional<ScreeningRow> unserved;  // when priced
  // Of all the rows: the curve's height L_1, its energy, the total cost.
  double capacity = 0.0;  // MW
  double energy = 0.0;    // thousand MWh
  double cost = 0.0;
};

// The mix on a thermal curve given hour by hour, in any order: it is taken
// from the highest down. Heights below 0 need no capacity and count as 0.
Screening Screen(std::span<const double> curve, std::span<const Technology> technologies,
                 std::optional<double> unservedCost);

}  // namespace loadgraph::plan
