/*
 * Places plants and pumped storage on a day's load graph, one request after another, and sums up
 * what is left for thermal plants. PlaceAll builds one DayState and hands it to the Place overload
 * for each request, which has a band fitted, cuts it out of the graph and the columns together,
 * and fills in a Placement. Since each request changes that shared state, their order affects the
 * result. The thermal figures, the peak need and the residual are read only after the last one.
 */
#include "plan/placement.h"

#include <algorithm>
#include <cmath>

#include "plan/bands.h"
#include "plan/columns.h"

namespace loadgraph::plan {

using namespace placement_detail;

namespace {

// The day's graph as the placements so far leave it, and what is left of
// the original columns.
struct DayState {
  // Taken from the original day, so they stay the same while the graph shrinks.
  Tolerances tolerances;
  std::vector<double> graph;
  // Must change together with graph: cutting or filling an hour in one without the other would
  // make the zone energies disagree with the outputs.
  Columns columns;
};

// What a band [lower, lower + height] leaves of a load, formed so that the
// loads it cuts off end exactly at its lower level.
double LeftBelowBand(double load, double lower, double height) {
  // With lower 300 and height 150, a load of 250 stays, 400 becomes 300 and 500 becomes 350.
  // Returning lower itself, not load - (load - lower), keeps rounding from leaving cut hours
  // slightly uneven.
  if (load <= lower) return load;
  if (load <= lower + height) return lower;
  return load - height;
}

Placement Started(const std::string& name, PlacementKind kind, const DayState& state) {
  Placement placement;
  placement.name = name;
  placement.kind = kind;
  // A copy made before anything is taken, so this has to run ahead of TakeBand and FillValley.
  placement.placedOn = state.graph;
  placement.output.assign(state.graph.size(), 0.0);
  return placement;
}

// Takes the band out of the graph hour by hour; returns the energy in MWh.
double TakeBand(Placement& placement, double lower, double height, DayState& state,
                ZoneSums& sums) {
  double energy = 0.0;
  for (std::size_t hour = 0; hour < state.graph.size(); ++hour) {
    double& load = state.graph[hour];
    const double output = std::min(std::max(load - lower, 0.0), height);
    // Hours that do not rise above the band keep their load and an output of 0, and get no strips.
    if (output <= 0.0) continue;
    // The slice is given in levels of the current graph, so it is taken before load is lowered
    // below.
    TakeSlice(state.columns, static_cast<int>(hour), lower, lower + output, placement.strips, sums);
    placement.output[hour] = output;
    load = LeftBelowBand(load, lower, height);
    energy += output;
  }
  return energy;
}

Placement Place(const Plant& plant, DayState& state) {
  Placement placement = Started(plant.name, PlacementKind::plant, state);
  // The fit works in MWh, while the request and the placement hold thousand MWh.
  const PlantBand band =
      FitPlant(state.graph, plant.capacity, plant.energy * kMWhPerThousand, state.tolerances);
  placement.placementCase = band.placementCase;
  if (band.placementCase == PlacementCase::none) {
    // Nothing is placed, so the whole capacity is reserve and the whole energy, which may be 0,
    // counts as spilled; the band stays empty.
    placement.reserve = plant.capacity;
    placement.spill = plant.energy;
    return placement;
  }
  ZoneSums sums;
  const double energy = TakeBand(placement, band.lower, band.height, state, sums);
  placement.lower = band.lower;
  placement.upper = band.upper;
  placement.working = band.height;
  placement.reserve = plant.capacity - band.height;
  placement.energy = energy / kMWhPerThousand;
  // Only the spill case reports a remainder. In the others a difference between asked and placed
  // energy is mere rounding and is given as 0.
  placement.spill = band.placementCase == PlacementCase::spill
                        ? std::max(plant.energy - placement.energy, 0.0)
                        : 0.0;
  placement.zones = InThousandMWh(sums);
  return placement;
}

// Fills the valley up to the level, at most `capacity` in an hour; returns
// the energy pumped in MWh.
double FillValley(Placement& placement, double level, double capacity, DayState& state) {
  double pumped = 0.0;
  for (std::size_t hour = 0; hour < state.graph.size(); ++hour) {
    double& load = state.graph[hour];
    const double fill = std::min(std::max(level - load, 0.0), capacity);
    if (fill <= 0.0) continue;
    AddPumpedLoad(state.columns.hours[hour], fill);
    // Subtracted, so pumping shows as negative output: a fill of 80 in an idle hour gives -80.
    placement.output[hour] -= fill;
    // Capped at the level, so hours filled completely end exactly on it; an hour short of capacity
    // ends at load + capacity.
    load = std::min(level, load + capacity);
    pumped += fill;
  }
  return pumped;
}

Placement Place(const PumpedStorage& storage, DayState& state) {
  Placement placement = Started(storage.name, PlacementKind::pumped, state);
  // Both bands are fitted on the graph before either is applied.
  const PumpedBands bands = FitPumped(state.graph, storage, state.tolerances);
  placement.placementCase = bands.placementCase;
  if (bands.placementCase == PlacementCase::none) {
    placement.reserve = storage.generating;
    // Set to 0, not left empty, which tells idle storage from a plant, where these fields have no
    // value.
    placement.pumped = 0.0;
    placement.losses = 0.0;
    return placement;
  }
  // The top and the bottom are read before TakeBand and FillValley change the graph they describe.
  const double top = Highest(state.graph);
  const double valleyBottom = Lowest(state.graph);
  ZoneSums sums;
  const double height = top - bands.generationLower;
  const double generation = TakeBand(placement, bands.generationLower, height, state, sums);
  const double pumped = FillValley(placement, bands.fillLevel, storage.pumping, state);
  placement.lower = bands.generationLower;
  placement.upper = top;
  placement.working = height;
  placement.reserve = storage.generating - height;
  placement.energy = generation / kMWhPerThousand;
  placement.zones = InThousandMWh(sums);
  // The smaller of the two keeps the pumping range from turning upside down if the fill level lies
  // below the graph's minimum.
  placement.pumpLower = std::min(valleyBottom, bands.fillLevel);
  placement.pumpUpper = bands.fillLevel;
  placement.pumped = pumped / kMWhPerThousand;
  // Pumping 800 MWh to generate 600 MWh loses 0.2 thousand MWh.
  placement.losses = (pumped - generation) / kMWhPerThousand;
  return placement;
}

Thermal ThermalOf(const DayState& state) {
  Thermal thermal;
  thermal.maximum = Highest(state.graph);
  thermal.minimum = Lowest(state.graph);
  thermal.energy = Sum(state.graph) / kMWhPerThousand;
  // A graph without load leaves the ratio empty instead of dividing 0 by 0.
  if (thermal.maximum > 0.0) thermal.ratio = thermal.minimum / thermal.maximum;
  thermal.zones = InThousandMWh(LeftInColumns(state.columns));
  return thermal;
}

bool Placeable(const std::optional<double>& load) {
  return load && std::isfinite(*load) && *load >= 0.0;
}

}  // namespace

std::string_view KindName(PlacementKind kind) {
  return kind == PlacementKind::plant ? "plant" : "pumped";
}

std::string_view CaseName(PlacementCase placementCase) {
  switch (placementCase) {
    case PlacementCase::none:
      return "none";
    case PlacementCase::energy:
      return "energy";
    case PlacementCase::exact:
      return "exact";
    case PlacementCase::capacity:
      return "capacity";
    case PlacementCase::spill:
      return "spill";
    case PlacementCase::valley:
      return "valley";
  }
  // Reached only by a value outside the enumerators.
  return "none";
}

std::optional<std::vector<double>> PlaceableLoads(std::span<const std::optional<double>> hours) {
  std::vector<double> loads;
  loads.reserve(hours.size());
  for (const auto& load : hours) {
    // One missing, negative, NaN or infinite hour rejects the whole day; an empty input gives an
    // empty list, not nullopt.
    if (!Placeable(load)) return std::nullopt;
    loads.push_back(*load);
  }
  return loads;
}

DayPlacements PlaceAll(std::span<const double> day, std::span<const PlacementRequest> requests,
                       std::optional<double> thermalMinimum) {
  DayState state{DayTolerances(day), {day.begin(), day.end()}, StartColumns(day, Zones(day))};
  DayPlacements result;
  result.placements.reserve(requests.size());
  for (const PlacementRequest& request : requests)
    result.placements.push_back(
        std::visit([&](const auto& asked) { return Place(asked, state); }, request));
  result.thermal = ThermalOf(state);
  if (thermalMinimum) result.peakNeed = ThermalPeakNeed(state.graph, *thermalMinimum);
  result.zones = state.columns.zones;
  // Moved out last, since the thermal figures and the peak need above still read the graph.
  result.residual = std::move(state.graph);
  return result;
}

PeakNeed ThermalPeakNeed(std::span<const double> residual, double thermalMinimum) {
  PeakNeed need;
  // With a lowest load of 300 and K = 0.5 this is 600; a highest load of 700 then needs 100 MW
  // more, and one of 550 needs none. K must not be 0.
  need.lower = Lowest(residual) / thermalMinimum;
  need.upper = Highest(residual);
  need.capacity = std::max(need.upper - need.lower, 0.0);
  need.energy = SumAbove(residual, need.lower) / kMWhPerThousand;
  return need;
}

}  // namespace loadgraph::plan
