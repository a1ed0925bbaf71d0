#pragma once

// A study's year planned as loadgraph-plan plans it, for the tests of its
// pages: the study of the given inputs as its report prints it, named, with
// a hydro and a pumped-storage plant (or the plants given) and the thermal
// plants of the example plan.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/calendar.h"
#include "plot/placed/planned_studies.h"
#include "plot/recover/model_limits.h"
#include "plot/recover/recovery.h"

namespace loadgraph::plot::test {

inline std::vector<plan::PlanPlant> ExamplePlants() {
  plan::PlanPlant hydro;
  hydro.name = "ГЭС";
  hydro.capacity = {8000, false};
  hydro.energy = plan::MonthlyEnergies(30, 25);
  plan::PlanPlant pumped;
  pumped.name = "ГАЭС";
  pumped.kind = plan::PlantKind::pumped;
  pumped.generating = {3000, false};
  pumped.pumping = {3000, false};
  pumped.efficiency = 0.75;
  pumped.limit = 15;
  return {hydro, pumped};
}

inline PlanTerms ExampleTerms(std::optional<double> installed = 64000, int year = 2027) {
  PlanTerms terms;
  terms.calendar = plan::MakeCalendar(year, {});
  terms.reserve = 0.12;
  terms.thermal.installed = installed;
  terms.thermal.maintenance = {0, 0, 0, 1000, 3000, 5000, 6000, 5000, 3000, 1000, 0, 0};
  return terms;
}

inline PlannedStudy Planned(StudyInputs inputs, std::string name,
                            std::vector<plan::PlanPlant> plants = ExamplePlants(),
                            const PlanTerms& terms = ExampleTerms()) {
  Study study = PrintedStudy(inputs);
  study.name = std::move(name);
  return PlanStudy(study, CoefficientsExtendedAt(inputs), std::move(plants), terms);
}

}  // namespace loadgraph::plot::test
