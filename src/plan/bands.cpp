#include "plan/bands.h"

#include <array>
#include <cmath>

namespace loadgraph::plan::placement_detail {
namespace {

// The level P* in [from, top] with energy E_top above it.
double TopBandLower(Graph graph, double from, double top, double energy, double slack) {
  constexpr std::array<double, 1> kAtLoads{0.0};
  const std::vector<double> levels = Breaks(graph, kAtLoads, from, top);
  const auto above = [&](double level) { return SumAbove(graph, level); };
  return FarthestReaching(levels, above, energy, slack);
}

// The highest x in [0, top - height] whose band [x, x + height] holds the
// energy. A band's energy does not rise as it moves up (it gains the hours
// that reach its top and loses those that leave its bottom), so the bands
// that hold it are one stretch and the search takes its upper end.
double HighestBandLower(Graph graph, double top, double height, double energy, double slack) {
  const std::array<double, 2> atEnds{0.0, -height};
  const std::vector<double> levels = Breaks(graph, atEnds, 0.0, top - height);
  const auto band = [&](double lower) { return BandSum(graph, lower, height); };
  return FarthestReaching(levels, band, energy, slack);
}

// The lowest V in [from, to] to which filling the valley, at most `capacity`
// in an hour, takes the energy.
double LowestFillLevel(Graph graph, double from, double to, double capacity, double energy,
                       double slack) {
  const std::array<double, 2> atEnds{0.0, capacity};
  std::vector<double> levels = Breaks(graph, atEnds, from, to);
  std::reverse(levels.begin(), levels.end());
  const auto fill = [&](double level) { return FillSum(graph, level, capacity); };
  return FarthestReaching(levels, fill, energy, slack);
}

// The level L in [from, top] where the generation above L is the efficiency
// times the pumping below it: generation falls and pumping rises with L.
double BalanceLevel(Graph graph, double from, double top, const PumpedStorage& storage,
                    double slack) {
  const std::array<double, 2> atEnds{0.0, storage.pumping};
  const std::vector<double> levels = Breaks(graph, atEnds, from, top);
  const auto surplus = [&](double level) {
    return SumAbove(graph, level) - storage.efficiency * FillSum(graph, level, storage.pumping);
  };
  return FarthestReaching(levels, surplus, 0.0, slack);
}

}  // namespace

Tolerances DayTolerances(Graph day) {
  const double energy = Sum(day);
  return {kCaseTolerance * energy, kSearchSlack * energy};
}

PlantBand FitPlant(Graph graph, double capacity, double energy, const Tolerances& tolerances) {
  if (capacity <= 0.0 || energy <= 0.0) return {};
  const double top = Highest(graph);
  const double height = std::min(capacity, top);
  const double atTop = SumAbove(graph, top - height);
  if (std::abs(energy - atTop) <= tolerances.caseBoundary)
    return {PlacementCase::exact, top - height, top, height};
  if (energy < atTop) {
    const double lower = TopBandLower(graph, top - height, top, energy, tolerances.slack);
    return {PlacementCase::energy, lower, top, top - lower};
  }
  const double fullest = BandSum(graph, 0.0, height);
  const bool spills = energy >= fullest - tolerances.caseBoundary;
  const double lower =
      HighestBandLower(graph, top, height, spills ? fullest : energy, tolerances.slack);
  return {spills ? PlacementCase::spill : PlacementCase::capacity, lower, lower + height, height};
}

PumpedBands FitPumped(Graph graph, const PumpedStorage& storage, const Tolerances& tolerances) {
  if (storage.generating <= 0.0 || storage.pumping <= 0.0) return {};
  if (storage.generationLimit && *storage.generationLimit <= 0.0) return {};
  const double top = Highest(graph);
  const double height = std::min(storage.generating, top);
  const double atTop = SumAbove(graph, top - height);
  const double generation =
      storage.generationLimit ? std::min(*storage.generationLimit * kMWhPerThousand, atTop) : atTop;
  // An empty graph leaves nothing to generate.
  if (generation <= 0.0) return {};
  const PlantBand band = FitPlant(graph, height, generation, tolerances);
  const double generationLower = band.lower;
  const double pumped = generation / storage.efficiency;
  if (FillSum(graph, generationLower, storage.pumping) >= pumped - tolerances.caseBoundary) {
    const double from = std::min(Lowest(graph), generationLower);
    const double fill =
        LowestFillLevel(graph, from, generationLower, storage.pumping, pumped, tolerances.slack);
    return {band.placementCase, generationLower, std::min(fill, generationLower)};
  }
  const double level = BalanceLevel(graph, generationLower, top, storage, tolerances.slack);
  return {PlacementCase::valley, level, level};
}

}  // namespace loadgraph::plan::placement_detail
