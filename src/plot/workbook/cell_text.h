#pragma once

#include <string>
#include <string_view>

namespace loadgraph::plot {

// A UTF-8 text as a workbook's cell holds it. The sheet's XML has no room
// for control characters but the tab and the line feed (a carriage return
// would be read as a line feed), nor for U+FFFE and U+FFFF: a spreadsheet
// reads each of them as the escape _xHHHH_ of its code, and so the "_" of
// an escape that is part of the text itself is written as one (_x005F_).
std::string CellText(std::string_view text);

}  // namespace loadgraph::plot
