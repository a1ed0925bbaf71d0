#pragma once

#include <span>
#include <string>

#include "plot/files/private_file.h"
#include "plot/tables/table.h"

namespace loadgraph::plot {

// A sheet of a workbook: its name on the sheet's tab and the table it holds.
struct Sheet {
  std::string name;
  Table table;
};

// The bytes of a workbook (.xlsx) of the sheets, in their order. Each sheet
// holds its table as the CSV does, with the columns' headings with their
// units in a row of their own, under a row of the groups' headings (each
// merged across its group) when the table has groups; the header rows and
// the columns that name the rows are frozen. Numbers are numbers, shown with
// their decimals but kept whole, and an empty cell of the table is an empty
// cell. Throws WorkbookError when the temporary file cannot be made or read,
// or when the library fails.
std::string WorkbookBytes(std::span<const Sheet> sheets);

}  // namespace loadgraph::plot
