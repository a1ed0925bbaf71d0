#pragma once

#include <span>
#include <string>

#include "plot/study.h"

namespace loadgraph::plot {

enum class CsvTable { annual, day, integral, summary };
enum class CsvSeparator { comma, semicolon, tab };

// One table of the studies as CSV (RFC 4180: CR LF line ends, fields with a
// separator, a quote or a line end quoted), UTF-8, with a header line of
// column names and units. The first column numbers the rows (month, hour,
// point of the integral curves) or names the figure; then one group of
// columns per study, whose headings start with the study's path when there
// are several. Numbers are exact (the shortest text that reads back as the
// value); with the separator ";" they have a decimal comma. A missing point
// or an undefined figure is an empty field.
std::string CsvText(std::span<const Study> studies, CsvTable table, CsvSeparator separator);

}  // namespace loadgraph::plot
