#pragma once

// The thermal mix of a planned study: the least-cost technologies by
// screening curves on its thermal load-duration curve, and the adequacy of
// the plan's units on its thermal load of every hour.

#include <optional>
#include <string>
#include <vector>

#include "plan/adequacy.h"
#include "plan/balance.h"
#include "plan/screening.h"
#include "plan/year.h"
#include "plan/year_plants.h"

namespace loadgraph::plot {

// What a plan gives of the mix, the same for every study.
struct MixTerms {
  std::optional<std::string> currency;  // the label of every cost
  std::vector<plan::Technology> technologies;
  std::optional<double> unserved;  // the cost of a MWh not served
  std::vector<plan::Unit> units;
  std::optional<double> target;  // LOLE, hours a year
  std::optional<plan::Unit> candidate;
};

struct PlannedAdequacy {
  plan::OutageTable table;  // of the plan's units
  plan::AdequacyFigures figures;
  double largestLoad = 0;  // MW: the year's largest load the units serve
  std::optional<double> target;
  std::string candidate;
  std::optional<plan::TargetSearch> search;  // with a target
};

struct PlannedMix {
  std::optional<std::string> currency;
  std::optional<plan::Screening> screening;  // with technologies
  std::optional<PlannedAdequacy> adequacy;   // with units
};

// The load the units must serve in every hour of the year: what is left
// for thermal plants (the pumping counted in it) and the month's
// maintenance, each hour with its month and its day.
std::vector<plan::HourLoad> UnitLoads(const plan::StudyYear& year, const plan::PlacedYear& placed,
                                      const plan::ThermalPlan& thermal);

PlannedMix PlanMix(const plan::StudyYear& year, const plan::PlacedYear& placed,
                   const plan::ThermalPlan& thermal, const MixTerms& terms);

// The units' capacities together, MW.
double InstalledUnits(const std::vector<plan::Unit>& units);

}  // namespace loadgraph::plot
