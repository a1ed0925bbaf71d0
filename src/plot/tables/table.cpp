/*
 * Helpers for the layout of tables: they work out a column's heading from the keys and groups, and
 * turn readings and numbers into cells and text.
 */
#include "plot/tables/table.h"

#include "console/utf8.h"
#include "console/utf8_mended.h"
#include "plot/read/number_text.h"

namespace loadgraph::plot {

std::size_t GroupWidth(const Table& table) {
  return table.groups.empty() ? 0 : (table.headings.size() - table.keys) / table.groups.size();
}

std::string OneLineHeading(const Table& table, std::size_t column) {
  const std::string& heading = table.headings[column];
  if (table.groups.empty() || column < table.keys) return heading;
  // With one key and groups of two columns, column 4 gives (4 - 1) / 2 = 1, the second group.
  return table.groups[(column - table.keys) / GroupWidth(table)] + " " + heading;
}

TableCell NumberCell(Reading value, int decimals) {
  return value ? TableCell{TableNumber{*value, decimals}} : TableCell{};
}

std::string RoundedText(const TableNumber& number) {
  return FixedText(number.value, number.decimals);
}

std::string StudyHeading(const Study& study) {
  return AsUtf8(study.name.empty() ? study.path : study.name);
}

}  // namespace loadgraph::plot
