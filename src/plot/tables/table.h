#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "plot/read/study.h"

namespace loadgraph::plot {

// A number of a table, kept whole, with the decimals it is shown with where
// it is shown rounded: a spreadsheet's display format, the text summary.
// The CSV writes it exactly; the value itself is never rounded to them.
struct TableNumber {
  double value;
  int decimals;

  friend bool operator==(const TableNumber&, const TableNumber&) = default;
};

// A cell of a table: empty (a missing point, an undefined figure, a field
// that does not apply), a number or a text.
using TableCell = std::variant<std::monostate, TableNumber, std::string>;

// A table as every writer of tables lays it out (the CSV text, a sheet of
// the workbook): a heading for each column, with its unit; the first `keys`
// columns name the row (the month; the study and the day); and the columns
// after them may stand in groups of one width, one a study, each headed by
// its study's heading (StudyHeading). A row has a cell for each column.
struct Table {
  std::vector<std::string> headings;  // "month", "maximum MW", ...
  std::size_t keys = 1;
  std::vector<std::string> groups;  // none: the columns stand on their own
  std::vector<std::vector<TableCell>> rows;
};

// The heading of a column on one line, as the CSV writes it: its group's
// heading, a blank and its own heading, or its own alone.
std::string OneLineHeading(const Table& table, std::size_t column);
// The columns of each group (0 without groups).
std::size_t GroupWidth(const Table& table);

// A value read or worked out, empty when it is undefined.
TableCell NumberCell(Reading value, int decimals);
// The number rounded to its decimals, as a text table shows it.
std::string RoundedText(const TableNumber& number);

// What heads a study's columns and names it in the rows of a table, as
// UTF-8: its name, or while it has none its path as given.
std::string StudyHeading(const Study& study);

}  // namespace loadgraph::plot
