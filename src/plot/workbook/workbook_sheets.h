#pragma once

#include <span>
#include <vector>

#include "plan/placement_options.h"
#include "plot/placed/placed_studies.h"
#include "plot/placed/planned_studies.h"
#include "plot/read/study.h"
#include "plot/workbook/workbook.h"

namespace loadgraph::plot {

// The sheets of a workbook of the studies: annual, day, integral and
// summary, each the table of its name.
std::vector<Sheet> WorkbookSheets(std::span<const Study> studies);

// With the placement of plants (`placed` holds the days of `studies` placed
// with `options`): the summary gains the lines that the text summary gains,
// and the sheets plants, zones, shave (with a level to shave to) and
// schedule follow.
std::vector<Sheet> WorkbookSheets(std::span<const Study> studies,
                                  std::span<const PlacedStudy> placed,
                                  const plan::PlacementOptions& options);

// The sheets of a workbook of a plan: months, balance, energy, year, ldc,
// screening (with technologies), adequacy and outage table (with units)
// and summary, each the table of its name.
std::vector<Sheet> PlanWorkbookSheets(std::span<const PlannedStudy> planned);

}  // namespace loadgraph::plot
