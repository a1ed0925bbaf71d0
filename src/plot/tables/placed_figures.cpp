#include "plot/tables/placed_figures.h"

#include "plan/rounding.h"

namespace loadgraph::plot {

TableNumber PlacedPower(double megawatts) {
  return {plan::RoundedPower(megawatts), 1};
}

TableNumber PlacedEnergy(double thousandMWh) {
  return {plan::RoundedEnergy(thousandMWh), 3};
}

TableNumber PlacedRatio(double ratio) {
  return {ratio, 3};
}

// A factor and hours of use are rounded with the step of an energy's, 1e-9.
TableNumber PlannedFactor(double value) {
  return {plan::RoundedEnergy(value), 3};
}

TableNumber PlannedHours(double hours) {
  return {plan::RoundedEnergy(hours), 1};
}

}  // namespace loadgraph::plot
