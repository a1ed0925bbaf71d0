#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "plan/calendar.h"
#include "plan/year.h"
#include "plan/year_plants.h"

namespace loadgraph::plan {

// A plant's energies over a month or the year, thousand MWh.
struct PlantEnergy {
  std::string name;
  PlantKind kind = PlantKind::hydro;
  double energy = 0.0;  // what it gives (pumped storage: its generation)
  double spill = 0.0;   // hydro: what it could not place
  double pumped = 0.0;  // pumped storage
  double losses = 0.0;  // pumped storage: pumped - energy
};

// The energies of a month or the year: load + pumping = the plants'
// energies + thermal.
struct PeriodEnergy {
  double load = 0.0;
  std::vector<PlantEnergy> plants;  // in the plan's order
  double pumping = 0.0;             // the plants' pumped energy together
  double thermal = 0.0;
};

struct YearEnergies {
  std::array<PeriodEnergy, kMonths> months{};
  PeriodEnergy year;
  double thermalMaximum = 0.0;         // the year's largest thermal working MW
  std::optional<double> thermalHours;  // year.thermal / thermalMaximum; empty for no thermal load
};

// The plants' kinds come from `plants`, their figures from the placements.
YearEnergies YearEnergiesOf(const StudyYear& year, const PlacedYear& placed,
                            std::span<const PlanPlant> plants);

}  // namespace loadgraph::plan
