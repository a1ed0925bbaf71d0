/*
 * Joins a study's placed year to the plan's terms for the mix. The screening reads the thermal
 * load-duration curve; the adequacy reads the hourly loads that UnitLoads prepares and an outage
 * table built from the units. Each part is left empty when the terms give nothing for it.
 */
#include "plot/placed/planned_mix.h"

#include <algorithm>

namespace loadgraph::plot {

// The months and days run parallel to `placed.thermal`, kHoursADay entries for each day counted
// from 1, so the loads must be in calendar order or they would take another month's maintenance.
std::vector<plan::HourLoad> UnitLoads(const plan::StudyYear& year, const plan::PlacedYear& placed,
                                      const plan::ThermalPlan& thermal) {
  const plan::Calendar& calendar = year.calendar;
  std::vector<int> months;
  std::vector<int> days;
  months.reserve(placed.thermal.size());
  days.reserve(placed.thermal.size());
  for (int day = 1; day <= static_cast<int>(calendar.days.size()); ++day) {
    const int month = plan::MonthOfDay(calendar, day);
    for (int hour = 0; hour < plan::kHoursADay; ++hour) {
      months.push_back(month);
      days.push_back(day);
    }
  }
  return plan::AdequacyHours(placed.thermal, months, days, thermal.maintenance);
}

// Two units of 200 MW and three of 100 MW give 700; no units give 0.
double InstalledUnits(const std::vector<plan::Unit>& units) {
  double installed = 0;
  for (const plan::Unit& unit : units) installed += static_cast<double>(unit.capacity) * unit.count;
  return installed;
}

PlannedMix PlanMix(const plan::StudyYear& year, const plan::PlacedYear& placed,
                   const plan::ThermalPlan& thermal, const MixTerms& terms) {
  PlannedMix mix;
  mix.currency = terms.currency;
  if (!terms.technologies.empty()) {
    mix.screening = plan::Screen(placed.thermalCurve, terms.technologies, terms.unserved);
  }
  // A screening already made is still returned when there are no units.
  if (terms.units.empty()) return mix;
  PlannedAdequacy adequacy;
  adequacy.table = plan::BuildOutageTable(terms.units);
  const std::vector<plan::HourLoad> hours = UnitLoads(year, placed, thermal);
  adequacy.figures = plan::Adequacy(adequacy.table, hours);
  for (const plan::HourLoad& hour : hours) {
    adequacy.largestLoad = std::max(adequacy.largestLoad, hour.load);
  }
  adequacy.target = terms.target;
  // A target without a candidate is recorded but starts no search.
  if (terms.target && terms.candidate) {
    adequacy.candidate = terms.candidate->name;
    adequacy.search = plan::SearchTarget(adequacy.table, *terms.candidate, hours, *terms.target);
  }
  mix.adequacy = std::move(adequacy);
  return mix;
}

}  // namespace loadgraph::plot
