#pragma once

#include <span>
#include <vector>

#include "plan/placement.h"

namespace loadgraph::plan {

// E(P) in MWh, summed here from its definition rather than by the library.
double CappedMWh(std::span<const double> graph, double level);

// What must hold of any placed day, whatever the requests: each placement
// sits on the graph the one before it left, its output per hour sums to its
// energy and is what its band takes, the band's energy is E's difference at
// its ends, the zone split adds up, and the energy is conserved.
void ExpectConsistent(std::span<const double> day, std::span<const PlacementRequest> requests,
                      const DayPlacements& placed);

}  // namespace loadgraph::plan
