/*
 * Places a plan's plants in the days of a built year and gathers the load left for thermal plants.
 * Each month's requests are built once and placed on both its working and its non-working day; the
 * residuals of those days are then laid out hour by hour along the calendar and sorted into the
 * thermal curve. All twelve months must be placed before the hours are gathered, since the
 * gathering reads their residuals.
 */
#include "plan/year_plants.h"

namespace loadgraph::plan {
namespace {

std::vector<PlacementRequest> MonthRequests(std::span<const PlanPlant> plants, int month,
                                            double annualMaximum) {
  std::vector<PlacementRequest> requests;
  requests.reserve(plants.size());
  for (const PlanPlant& plant : plants) requests.push_back(RequestOf(plant, month, annualMaximum));
  return requests;
}

}  // namespace

std::string_view PlantKindName(PlantKind kind) {
  return kind == PlantKind::hydro ? "hydro" : "pumped";
}

double Megawatts(const Capacity& capacity, double annualMaximum) {
  // A share of 0.13 with a maximum of 60000 MW gives 7800 MW; without `share` the value is already
  // in MW and the maximum plays no part.
  return capacity.share ? capacity.value * annualMaximum : capacity.value;
}

std::array<double, kMonths> MonthlyEnergies(double winter, double summer) {
  std::array<double, kMonths> energies{};
  for (int month = 1; month <= kMonths; ++month) {
    const double b = BlendWeight(month);
    // With 30 in winter and 25 in summer, March has b = 0.4 and gets 0.6 x 30 + 0.4 x 25 = 28.
    energies[month - 1] = (1.0 - b) * winter + b * summer;
  }
  return energies;
}

PlacementRequest RequestOf(const PlanPlant& plant, int month, double annualMaximum) {
  // The month matters only here, for the hydro energy; a pumped plant's request is the same all
  // year.
  if (plant.kind == PlantKind::hydro)
    return Plant{plant.name, Megawatts(plant.capacity, annualMaximum), plant.energy[month - 1]};
  return PumpedStorage{plant.name, Megawatts(plant.generating, annualMaximum),
                       Megawatts(plant.pumping, annualMaximum), plant.efficiency, plant.limit};
}

const DayPlacements& PlacedOn(const PlacedMonth& month, DayType type) {
  return type == DayType::working ? month.working : month.nonWorking;
}

PlacedYear PlacePlants(const StudyYear& year, std::span<const PlanPlant> plants,
                       double annualMaximum) {
  PlacedYear placed;
  for (int number = 1; number <= kMonths; ++number) {
    const MonthOfYear& month = year.months[number - 1];
    const std::vector<PlacementRequest> requests = MonthRequests(plants, number, annualMaximum);
    placed.months[number - 1] = {PlaceAll(month.working, requests),
                                 PlaceAll(month.nonWorking, requests)};
  }
  placed.thermal = EveryHour(
      year.calendar, [&](int month, DayType type) -> const auto& {
        return PlacedOn(placed.months[month - 1], type).residual;
      });
  placed.thermalCurve = DurationCurve(placed.thermal);
  return placed;
}

}  // namespace loadgraph::plan
