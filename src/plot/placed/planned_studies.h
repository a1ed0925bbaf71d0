#pragma once

#include <span>
#include <string>
#include <vector>

#include "plan/balance.h"
#include "plan/calendar.h"
#include "plan/energies.h"
#include "plan/year.h"
#include "plan/year_plants.h"
#include "plot/placed/planned_mix.h"
#include "plot/read/study.h"

namespace loadgraph::plot {

// What a plan asks of every study: the calendar of its year, the share of
// each month's maximum held in reserve and the thermal plants.
struct PlanTerms {
  plan::Calendar calendar;
  double reserve = 0.0;
  plan::ThermalPlan thermal;
  MixTerms mix;  // the technologies and the units
};

// A study's year as planned, which the tables, the summary and the pages
// share: every day built, the plants placed in every day, the balance of
// each month and the energies. `study` carries the name and the notes.
struct PlannedStudy {
  Study study;
  std::vector<plan::PlanPlant> plants;  // those placed in this study, in the plan's order
  plan::StudyYear year;
  plan::PlacedYear placed;
  plan::YearBalance balance;
  plan::YearEnergies energies;
  PlannedMix mix;  // the screening and the adequacy, where the plan asks them
};

// The figures a year is built from, as the study (every load present) has
// them; whether its coefficients are extended is loadgraph's calculation's
// to say, and comes from the caller.
plan::StudyFigures FiguresOf(const Study& study, bool coefficientsExtended);

// The study's year planned with its plants on the terms; the year's
// warnings are in `year.warnings`.
PlannedStudy PlanStudy(const Study& study, bool coefficientsExtended,
                       std::vector<plan::PlanPlant> plants, const PlanTerms& terms);

}  // namespace loadgraph::plot
