#pragma once

#include <span>
#include <string>
#include <vector>

#include "plan/placement_options.h"
#include "plot/tables/placed_studies.h"
#include "plot/tables/summary.h"

namespace loadgraph::plot {

// The lines that the placement adds to the summary, for each day: its zones'
// energies, for each placement its case, its band's lower and upper level
// in MW, its energy and a plant's spill (a line each), what is left for
// thermal plants, and with a thermal minimum or a level to shave to, their
// figures. Each line has a cell for each study, "not placed" on a day that
// is not; a placement's lines are named by its order and name as given.
std::vector<SummaryLine> PlacementSummaryLines(std::span<const PlacedStudy> placed,
                                               const plan::PlacementOptions& options);

// The notes that follow the summary's table for the energy that placements
// draw from load that pumping added, which the zones' columns leave out:
// "NAME: the winter day: ГЭС takes 0.4 thousand MWh (16.0% of its energy)
// from load that pumping added, which no zone holds".
std::vector<std::string> PumpedLoadNotes(std::span<const Study> studies,
                                         std::span<const PlacedStudy> placed);

}  // namespace loadgraph::plot
