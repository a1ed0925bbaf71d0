/*
 * Adds up the placements of each month's working and non-working day into energies of the plants,
 * pumping and thermal units, by month and for the year. YearEnergiesOf takes each month through
 * MonthEnergy, which calls EnergyOf for each plant, and AddTo gathers the months into the year.
 * Plants are matched by position, so the plan's list and both days' placements must share one
 * order.
 */
#include "plan/energies.h"

#include <algorithm>

#include "plan/graph_sums.h"

namespace loadgraph::plan {

using namespace placement_detail;

namespace {

PlantEnergy EnergyOf(const PlanPlant& plant, const MonthDays& days, const Placement& working,
                     const Placement& nonWorking) {
  const auto total = [&](const auto& figure) {
    return MonthTotal(days, figure(working), figure(nonWorking));
  };
  PlantEnergy energy;
  energy.name = plant.name;
  energy.kind = plant.kind;
  energy.energy = total([](const Placement& p) { return p.energy; });
  // An optional the placement leaves empty counts as 0, so no plant kind needs a case of its own.
  energy.spill = total([](const Placement& p) { return p.spill.value_or(0.0); });
  energy.pumped = total([](const Placement& p) { return p.pumped.value_or(0.0); });
  energy.losses = total([](const Placement& p) { return p.losses.value_or(0.0); });
  return energy;
}

PeriodEnergy MonthEnergy(const MonthOfYear& month, const PlacedMonth& placed,
                         std::span<const PlanPlant> plants) {
  PeriodEnergy energy;
  energy.load = month.energy;
  for (std::size_t i = 0; i < plants.size(); ++i) {
    energy.plants.push_back(EnergyOf(plants[i], month.days, placed.working.placements[i],
                                     placed.nonWorking.placements[i]));
    energy.pumping += energy.plants.back().pumped;
  }
  energy.thermal =
      MonthTotal(month.days, placed.working.thermal.energy, placed.nonWorking.thermal.energy);
  return energy;
}

void AddTo(PeriodEnergy& sum, const PeriodEnergy& month) {
  sum.load += month.load;
  sum.pumping += month.pumping;
  sum.thermal += month.thermal;
  // The first month's plants are copied whole, which gives the year their names and kinds; later
  // months add only figures. The return stands after the three totals because the first month must
  // count in them too.
  if (sum.plants.empty()) {
    sum.plants = month.plants;
    return;
  }
  for (std::size_t i = 0; i < month.plants.size(); ++i) {
    sum.plants[i].energy += month.plants[i].energy;
    sum.plants[i].spill += month.plants[i].spill;
    sum.plants[i].pumped += month.plants[i].pumped;
    sum.plants[i].losses += month.plants[i].losses;
  }
}

}  // namespace

YearEnergies YearEnergiesOf(const StudyYear& year, const PlacedYear& placed,
                            std::span<const PlanPlant> plants) {
  YearEnergies energies;
  for (int j = 0; j < kMonths; ++j) {
    energies.months[j] = MonthEnergy(year.months[j], placed.months[j], plants);
    AddTo(energies.year, energies.months[j]);
  }
  energies.thermalMaximum = Highest(placed.thermal);
  // The factor turns thousand MWh into MWh, so the quotient is in hours: 3000 thousand MWh over
  // 600 MW is 5000 h. A maximum of zero leaves the optional empty instead of dividing by it.
  if (energies.thermalMaximum > 0.0)
    energies.thermalHours = energies.year.thermal * kMWhPerThousand / energies.thermalMaximum;
  return energies;
}

}  // namespace loadgraph::plan
