#pragma once

#include <span>
#include <vector>

#include "plan/placement_options.h"
#include "plot/placed/placed_studies.h"
#include "plot/tables/summary.h"

namespace loadgraph::plot {

// The lines that the placement adds to the summary, for each day: its zones'
// energies, a line for each placement (its case, its band in MW and its
// energy, as one text), what is left for thermal plants, and with a thermal
// minimum or a level to shave to, their figures. Each line has a cell for
// each study, "not placed" on a day that is not; a placement's line is
// named by the plant's name as given.
std::vector<SummaryLine> PlacementSummaryLines(std::span<const PlacedStudy> placed,
                                               const plan::PlacementOptions& options);

}  // namespace loadgraph::plot
