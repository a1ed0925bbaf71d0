#pragma once

#include <span>

namespace loadgraph::plan {

// The integral curve of a graph of hourly loads (MW, hour 1 at index 0): the
// day itself or what the placements before one leave of it. Energies are in
// thousand MWh. The loads are finite and not negative.

// E(P) = sum over h of min(P_h, P) / 1000: the graph capped at the level P.
double Integral(std::span<const double> graph, double level);

// W - E(P), the energy above the level, summed directly so that a thin top
// band keeps its digits.
double EnergyAbove(std::span<const double> graph, double level);

// The level P in [0, max] where E(P) = energy: 0 for an energy of 0 or less,
// the maximum for the day's energy or more. E rises over the whole of
// [0, max], so the level is unique.
double InverseIntegral(std::span<const double> graph, double energy);

// The energy of the band [lower, upper] under the graph, E(upper) - E(lower).
double BandEnergy(std::span<const double> graph, double lower, double upper);

}  // namespace loadgraph::plan
