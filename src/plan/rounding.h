#pragma once

namespace loadgraph::plan {

// The placement's figures are exact to far better than these steps, but the
// last bits of a sum or a division show in a shortest round-trip text: a
// level of 650 found as 649.9999999999999. Printed figures are rounded first,
// loads to 1e-6 MW and energies to 1e-9 thousand MWh; a value too large for
// the step to matter is kept as it is, and -0 becomes 0.
double RoundedPower(double megawatts);
double RoundedEnergy(double thousandMWh);
// A cost to 1e-3 of its currency: a year's cost of a system runs to
// eleven digits before the point, and a workbook's cell keeps fifteen.
double RoundedCost(double cost);
// A probability of the outage table to 1e-12, the smallest step its
// printed rows keep.
double RoundedProbability(double probability);

}  // namespace loadgraph::plan
