#pragma once

// The screening page of a study as planned: the cost lines of the options
// over the thermal load-duration curve.

#include <string_view>

#include "plot/layout/layout.h"
#include "plot/layout/mix_pages.h"
#include "plot/placed/planned_studies.h"

namespace loadgraph::plot {

// The screening page of a study with technologies: the title block and the
// plan's line, the cost lines F + V t of the options over 0..H hours (the
// currency in the axis's name), under them the thermal load-duration curve
// with each option's band filled and labelled with its MW, the hours where
// the cheapest option changes dropped from the cost lines onto the curve,
// the keys, a line of the total cost and the year's warnings.
PageLayout LayOutScreeningPage(const PlannedStudy& study, std::string_view planName, double width,
                               double height, const MeasureText& measure);

}  // namespace loadgraph::plot
