#pragma once

// The tables and the summary lines of a plan's thermal mix:
//   screening     per study and technology: its costs, the hours its cost
//                 line is the lowest, its capacity, energy, capacity factor
//                 and cost; then unserved energy when priced, and the total;
//   adequacy      per study: LOLE, EENS and loss-of-load days by month and
//                 for the year, with the plan's units (0 units added) and,
//                 with a target met, with the candidate units added;
//   outage table  per study: every available capacity of the plan's units
//                 of a probability above 0, with its cumulative probability.

#include <span>
#include <vector>

#include "plot/placed/planned_studies.h"
#include "plot/tables/summary.h"
#include "plot/tables/table.h"

namespace loadgraph::plot {

Table ScreeningTable(std::span<const PlannedStudy> planned);
Table AdequacyTable(std::span<const PlannedStudy> planned);
Table OutageTableOf(std::span<const PlannedStudy> planned);

// The screening of a study as its table has it, from a row per option to
// the total: how a curve of any source is tabled.
void AppendScreening(Table& out, const std::string& study, const plan::Screening& screening);

// Whether any study of the plan has a screening, or an adequacy.
bool AnyScreening(std::span<const PlannedStudy> planned);
bool AnyAdequacy(std::span<const PlannedStudy> planned);

// The summary's lines of the mix: each technology's MW and energy, the
// unserved energy's when priced and the total cost (its unit the plan's
// currency); the year's LOLE, EENS and loss-of-load days, and with a target
// the units added and the year's figures with them.
std::vector<SummaryLine> MixSummaryLines(std::span<const PlannedStudy> planned);

// A cost as the tables hold it, rounded to 1e-3.
TableNumber PlannedCost(double cost);

}  // namespace loadgraph::plot
