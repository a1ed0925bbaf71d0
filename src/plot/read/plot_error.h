#pragma once

#include <stdexcept>

namespace loadgraph::plot {

// A failure that ends a run of loadgraph-plot with exit status 2. The text is
// the whole message after "loadgraph-plot: ", naming the file concerned.
struct PlotError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace loadgraph::plot
