/*
 * Builds the footer from the environment and the clock: DrawingDate gets the variable's raw text
 * and the current time, and an empty result becomes a PlotError quoting that text.
 */
#include "plot/cli/run_footer.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "plot/cli/option_value.h"
#include "plot/read/plot_error.h"

namespace loadgraph::plot {

PageFooter RunFooter() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  const std::optional<std::string> date = DrawingDate(epoch, std::time(nullptr));
  if (!date) {
    throw PlotError(
        "SOURCE_DATE_EPOCH: expected a whole number of seconds since 1970-01-01, found " +
        Quote(epoch == nullptr ? "" : epoch));
  }
  return {"loadgraph-plot " LOADGRAPH_VERSION, *date};
}

}  // namespace loadgraph::plot
