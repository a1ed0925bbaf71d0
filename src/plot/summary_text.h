#pragma once

#include <span>
#include <string>

#include "plot/study.h"

namespace loadgraph::plot {

// The summary figures of the studies as an aligned UTF-8 text table, one
// line per figure and one column per study headed by its path; an undefined
// figure shows as "—".
std::string SummaryText(std::span<const Study> studies);

}  // namespace loadgraph::plot
