#pragma once

// Where a plant or a pumped-storage plant sits on the graph it is placed on:
// the search on the integral curve, apart from the records it fills.

#include "plan/graph_sums.h"
#include "plan/placement.h"

namespace loadgraph::plan::placement_detail {

// The day's tolerances in MWh: kCaseTolerance and kSearchSlack of its energy.
struct Tolerances {
  double caseBoundary = 0.0;
  double slack = 0.0;
};

Tolerances DayTolerances(Graph day);

// The band [lower, upper] a plant works in, upper - lower = height; its
// output in hour h is min(max(P_h - lower, 0), height). A band at the top
// has the graph's maximum itself as its upper end.
struct PlantBand {
  PlacementCase placementCase = PlacementCase::none;
  double lower = 0.0;
  double upper = 0.0;
  double height = 0.0;
};

// A plant of capacity N (MW) and energy A (MWh) on the graph.
PlantBand FitPlant(Graph graph, double capacity, double energy, const Tolerances& tolerances);

// A pumped-storage plant generates above U and fills the valley up to V,
// at most NP in an hour.
struct PumpedBands {
  PlacementCase placementCase = PlacementCase::none;
  double generationLower = 0.0;  // U
  double fillLevel = 0.0;        // V
};

PumpedBands FitPumped(Graph graph, const PumpedStorage& storage, const Tolerances& tolerances);

}  // namespace loadgraph::plan::placement_detail
