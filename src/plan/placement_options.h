#pragma once

#include <optional>
#include <span>
#include <vector>

#include "plan/placement.h"
#include "plan/year_plants.h"

namespace loadgraph::plan {

// Peak shaving to a level L (MW) by a store of a cycle efficiency.
struct ShaveRequest {
  double level = 0.0;
  double efficiency = 1.0;
};

// The capacities of a placement as given: a plant's N (`first`), or a
// pumped-storage plant's NG and NP, each in MW or as a share of each study's
// annual maximum.
struct PlacementCapacities {
  Capacity first;
  Capacity second;
};

// What a run asks of the placement, the same for every study: the
// placements in the order given, once for each day (a plant may give each
// day an energy of its own), the zones drawn, the share of their maximum
// that thermal units run down to, and the level to shave the peak to. A
// capacity given as a share is sized for each study (SizedRequests).
struct PlacementOptions {
  std::vector<PlacementRequest> winter;
  std::vector<PlacementRequest> summer;
  // By placement, as given; empty when every capacity is the requests' own
  // in MW.
  std::vector<PlacementCapacities> capacities;
  bool zones = false;
  std::optional<double> thermalMinimum;
  std::optional<ShaveRequest> shave;
};

// Whether a capacity is given as a share of the annual maximum.
inline bool AnyShare(std::span<const PlacementCapacities> capacities) {
  for (const PlacementCapacities& given : capacities) {
    if (given.first.share || given.second.share) return true;
  }
  return false;
}

// The requests of a day with their capacities in MW for a study of this
// annual maximum (Megawatts).
inline std::vector<PlacementRequest> SizedRequests(std::span<const PlacementRequest> requests,
                                                   std::span<const PlacementCapacities> capacities,
                                                   double annualMaximum) {
  std::vector<PlacementRequest> sized(requests.begin(), requests.end());
  for (std::size_t i = 0; i < sized.size() && i < capacities.size(); ++i) {
    const PlacementCapacities& given = capacities[i];
    if (Plant* plant = std::get_if<Plant>(&sized[i])) {
      plant->capacity = Megawatts(given.first, annualMaximum);
    } else if (PumpedStorage* storage = std::get_if<PumpedStorage>(&sized[i])) {
      storage->generating = Megawatts(given.first, annualMaximum);
      storage->pumping = Megawatts(given.second, annualMaximum);
    }
  }
  return sized;
}

// Whether any of it was asked for.
inline bool AnyPlacementOption(const PlacementOptions& options) {
  return !options.winter.empty() || options.zones || options.thermalMinimum || options.shave;
}

// Whether a picture draws the placement: plants or pumped storage to place,
// the zones, the thermal minimum or the shaving to draw. Such a picture
// gives each study a page of its own.
inline bool DrawnOnPages(const PlacementOptions& options) {
  return AnyPlacementOption(options);
}

}  // namespace loadgraph::plan
