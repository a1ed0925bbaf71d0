#pragma once

#include <span>
#include <string>

#include "plot/read/study.h"
#include "plot/tables/summary.h"

namespace loadgraph::plot {

// The summary figures of the studies as an aligned UTF-8 text table, one
// line per figure and one column per study headed by its name; a figure is
// shown rounded to its decimals, and an undefined one as "—". The `more`
// lines follow the figures in the same way. After the table and an empty
// line, each note of a study on a line of its own: "NAME: inputs not
// recovered", then the `moreNotes`, each already headed by its study's name.
std::string SummaryText(std::span<const Study> studies, std::span<const SummaryLine> more = {},
                        std::span<const std::string> moreNotes = {});

// The same of the `lines` alone, without the report's figures.
std::string LinesText(std::span<const Study> studies, std::span<const SummaryLine> lines,
                      std::span<const std::string> moreNotes = {});

}  // namespace loadgraph::plot
