// The CSV of a table whose texts repeat down their columns, as the year's
// tables do hour after hour: each record as the same row makes it alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/tables/csv_table.h"

namespace loadgraph::plot {
namespace {

Table Texts(std::vector<std::vector<TableCell>> rows) {
  Table table;
  table.headings = {"study", "date", "note"};
  table.rows = std::move(rows);
  return table;
}

// The records of the table, each made from a table of its row alone.
std::string RowByRow(const Table& table, CsvSeparator separator) {
  const std::string header = CsvText(Texts({}), separator);
  std::string out = header;
  for (const std::vector<TableCell>& row : table.rows) {
    out += CsvText(Texts({row}), separator).substr(header.size());
  }
  return out;
}

TEST(CsvTable, RepeatedTextsAreWrittenAsEachRowAlone) {
  const std::string quoted = "a, \"b\"; c";
  const Table table = Texts({
      {std::string("north"), std::string("2027-01-01"), quoted},
      {std::string("north"), std::string("2027-01-01"), quoted},
      {std::string("north"), std::string("north"), TableCell{}},
      {std::string("=north"), TableCell{}, quoted},
      {std::string("north"), std::string("2027-01-01"), TableNumber{0.5, 1}},
      {std::string("north\x1b"), std::string("2027-01-01"), std::string("north")},
      {std::string("north\x1b"), std::string("2027-01-02"), std::string("north")},
  });
  for (const CsvSeparator separator :
       {CsvSeparator::comma, CsvSeparator::semicolon, CsvSeparator::tab}) {
    EXPECT_EQ(CsvText(table, separator), RowByRow(table, separator));
  }
  const std::string csv = CsvText(table, CsvSeparator::comma);
  EXPECT_NE(csv.find("\r\nnorth,2027-01-01,\"a, \"\"b\"\"; c\"\r\n"
                     "north,2027-01-01,\"a, \"\"b\"\"; c\"\r\nnorth,north,\r\n"
                     "'=north,,\"a, \"\"b\"\"; c\"\r\nnorth,2027-01-01,0.5\r\n"),
            std::string::npos)
      << csv;
}

}  // namespace
}  // namespace loadgraph::plot
