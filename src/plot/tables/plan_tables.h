#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "plot/placed/planned_studies.h"
#include "plot/tables/summary.h"
#include "plot/tables/table.h"

namespace loadgraph::plot {

// The tables of a plan's studies, no column in a group:
//   months   per study and month: its days, the maximum and mean, the
//            energy, the working day's mean and the non-working factor;
//   balance  per study and month: the balance of capacity;
//   energy   per study, month (and "year") and name: the load, each
//            plant's energy, spill, pumping and losses, and thermal;
//   year     per study and hour of the year: the load and what is left for
//            thermal plants;
//   ldc      per study and hour: the load-duration curve of the load and of
//            what is left for thermal plants, each from the highest down;
//   screening, adequacy, outage table: the thermal mix's (mix_tables.h).
enum class PlanTable { months, balance, energy, year, ldc, screening, adequacy, outageTable };

struct PlanTableName {
  std::string_view name;
  PlanTable table;
};
constexpr PlanTableName kPlanTableNames[] = {
    {"months", PlanTable::months},     {"balance", PlanTable::balance},
    {"energy", PlanTable::energy},     {"year", PlanTable::year},
    {"ldc", PlanTable::ldc},           {"screening", PlanTable::screening},
    {"adequacy", PlanTable::adequacy}, {"outage table", PlanTable::outageTable},
};

Table PlanTableOf(PlanTable table, std::span<const PlannedStudy> planned);

// The summary of the plan: one line a figure, a cell for each study: the
// annual energy and the hours of use it implies, the thermal capacity
// needed and its month, the month of the smallest surplus, the thermal
// energy and hours of use, and each plant's annual energy and spill (empty
// in a study it is not placed in); then the thermal mix's lines.
std::vector<SummaryLine> PlanSummaryLines(std::span<const PlannedStudy> planned);

}  // namespace loadgraph::plot
