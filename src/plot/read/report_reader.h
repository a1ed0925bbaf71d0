#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plot/read/study.h"

namespace loadgraph::plot {

// The two tables of a report, read back from its bytes (code page 866 or
// UTF-8, lines ended by CR LF or LF) and found by their structure: the
// titles, rules and column headings as the program writes them, then the
// rows in order. `name` stands for the report in messages; the study's path
// is left empty. A field of asterisks (a value too wide for its field)
// becomes a missing point and adds a warning "NAME:LINE:COLUMN: warning:
// ..." to `warnings`; anything else that is not as the program writes it
// throws PlotError "NAME:LINE: expected ..., found ...".
Study ParseReport(std::string_view bytes, std::string_view name,
                  std::vector<std::string>& warnings);

// Reads the report at `path` ("-": standard input) whole and parses it; the
// study's path is `path`. A file that cannot be read throws PlotError.
Study ReadReport(const std::string& path, std::vector<std::string>& warnings);

}  // namespace loadgraph::plot
