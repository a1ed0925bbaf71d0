#pragma once

// The adequacy page of a study as planned: LOLE and EENS by month and the
// outage table's cumulative curve.

#include <string_view>

#include "plot/layout/layout.h"
#include "plot/layout/mix_pages.h"
#include "plot/placed/planned_studies.h"

namespace loadgraph::plot {

// The adequacy page of a study with units: LOLE and EENS of each month as
// bars (with the units added for a target beside them), the LOLE summed
// over the months as steps against the target's line, the outage table's
// cumulative probability over the available MW with the year's largest
// load the units serve, the keys, a line of the year's figures and the
// warnings.
PageLayout LayOutAdequacyPage(const PlannedStudy& study, std::string_view planName, double width,
                              double height, const MeasureText& measure);

}  // namespace loadgraph::plot
