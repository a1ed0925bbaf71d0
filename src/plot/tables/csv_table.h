#pragma once

#include <string>

#include "plot/tables/table.h"

namespace loadgraph::plot {

enum class CsvSeparator { comma, semicolon, tab };

// What a CSV starts with for --bom: U+FEFF, by which a spreadsheet set for
// another code page knows the file as UTF-8.
inline constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// A table as CSV (RFC 4180: CR LF line ends, fields with a separator, a
// quote or a line end quoted), UTF-8, with a header line of the columns'
// headings on one line (a study's columns start with the study's heading and
// a blank), then a record for each row. Numbers are exact (the shortest
// text that reads back as the value); with the separator ";" they have a
// decimal comma. A text, a heading as well, is shown as messages show it
// (ShownText), and one that starts with "=", "+", "-", "@", a tab or a
// carriage return gets an apostrophe in front, so that a spreadsheet keeps
// it as text instead of running it as a formula. An empty cell is an empty
// field. With `byteOrderMark` the text starts with U+FEFF.
std::string CsvText(const Table& table, CsvSeparator separator, bool byteOrderMark = false);

}  // namespace loadgraph::plot
