#include "plan/rounding.h"

#include <cmath>

namespace loadgraph::plan {
namespace {

// Rounds to a whole number of 1 / `steps`; past 2^52 steps a double has no
// fraction left to round. The quotient of two exact integers is the double
// nearest to the decimal, so its shortest text is that decimal.
double RoundedTo(double value, double steps) {
  const double scaled = value * steps;
  if (!(std::fabs(scaled) < 0x1p52)) return value;
  return std::round(scaled) / steps + 0.0;
}

}  // namespace

double RoundedPower(double megawatts) {
  return RoundedTo(megawatts, 1e6);
}

double RoundedEnergy(double thousandMWh) {
  return RoundedTo(thousandMWh, 1e9);
}

double RoundedCost(double cost) {
  return RoundedTo(cost, 1e3);
}

double RoundedProbability(double probability) {
  return RoundedTo(probability, 1e12);
}

}  // namespace loadgraph::plan
