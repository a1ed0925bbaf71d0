#pragma once

#include "plot/layout/footer.h"

namespace loadgraph::plot {

// The footer of this run's pages: "loadgraph-plot VERSION" and the date
// drawn, that of SOURCE_DATE_EPOCH when it is set, else today's in UTC.
// Throws PlotError for a SOURCE_DATE_EPOCH that is not a whole number of
// seconds from 0 on.
PageFooter RunFooter();

}  // namespace loadgraph::plot
