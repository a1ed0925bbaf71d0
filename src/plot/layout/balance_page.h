#pragma once

// The balance's page of a study as planned: the balance of capacity of
// each month.

#include <string_view>

#include "plot/layout/layout.h"
#include "plot/layout/plan_pages.h"
#include "plot/placed/planned_studies.h"

namespace loadgraph::plot {

// The balance's page of a planned study: the title block and the plan's
// line, a bar for each month stacked from the bottom (the plants' working
// capacity, the thermal working capacity, the maintenance, the reserve),
// the month's maximum as a step line and the thermal capacity needed (and
// installed, when the plan gives it) as step lines over the plants'
// working capacity, the keys, a note saying where those lines stand, and
// the year's warnings.
PageLayout LayOutBalancePage(const PlannedStudy& study, std::string_view planName, double width,
                             double height, const MeasureText& measure);

}  // namespace loadgraph::plot
