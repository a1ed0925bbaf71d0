#pragma once

#include <optional>
#include <vector>

#include "plan/placement.h"

namespace loadgraph::plan {

// Peak shaving to a level L (MW) by a store of a cycle efficiency.
struct ShaveRequest {
  double level = 0.0;
  double efficiency = 1.0;
};

// What a run asks of the placement, the same for every study: the
// placements in the order given, once for each day (a plant may give each
// day an energy of its own), the zones drawn, the share of their maximum
// that thermal units run down to, and the level to shave the peak to.
struct PlacementOptions {
  std::vector<PlacementRequest> winter;
  std::vector<PlacementRequest> summer;
  bool zones = false;
  std::optional<double> thermalMinimum;
  std::optional<ShaveRequest> shave;
};

// Whether any of it was asked for.
inline bool AnyPlacementOption(const PlacementOptions& options) {
  return !options.winter.empty() || options.zones || options.thermalMinimum || options.shave;
}

// Whether a picture draws the placement: plants or pumped storage to place,
// or the zones to draw. Such a picture gives each study a page of its own.
inline bool DrawnOnPages(const PlacementOptions& options) {
  return !options.winter.empty() || options.zones;
}

}  // namespace loadgraph::plan
