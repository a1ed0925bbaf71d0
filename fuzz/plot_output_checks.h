#pragma once

// The checks of loadgraph-plot's outputs that both fuzz targets make: the
// report target on the study it read, the command-line target with the
// placement's options it accepted.

#include <span>
#include <string_view>

#include "plan/placement_options.h"
#include "plot/layout/layout.h"
#include "plot/placed/placed_studies.h"
#include "plot/read/study.h"

namespace fuzzing {

void ExpectUtf8(std::string_view text, std::string_view what);

// Every coordinate of the layout is finite, every text valid UTF-8, and
// every sample and swatch has its style.
void CheckLayout(const loadgraph::plot::PageLayout& page);

// The studies placed with the options: the placement refuses no figure as
// not finite (the options' ranges keep them finite), and every table of the
// placement and every line it adds to the summary holds finite numbers that
// print as short texts (no more digits than a double has), a cell for each
// column, and valid UTF-8. Returns the days placed.
std::vector<loadgraph::plot::PlacedStudy> CheckPlacementOutputs(
    std::span<const loadgraph::plot::Study> studies,
    const loadgraph::plan::PlacementOptions& options);

}  // namespace fuzzing
