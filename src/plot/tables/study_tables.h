#pragma once

#include <span>
#include <string_view>

#include "plot/read/study.h"
#include "plot/tables/summary.h"
#include "plot/tables/table.h"

namespace loadgraph::plot {

// The tables of the reports' points and figures, one group of columns a
// study after a first column that names the row.
enum class CsvTable { annual, day, integral, summary };

// The tables as --table and the workbook's sheets name them.
struct StudyTableName {
  std::string_view name;
  CsvTable table;
};
constexpr StudyTableName kStudyTableNames[] = {
    {"annual", CsvTable::annual},
    {"day", CsvTable::day},
    {"integral", CsvTable::integral},
    {"summary", CsvTable::summary},
};

Table MakeTable(std::span<const Study> studies, CsvTable table);

// The summary: one row a figure, named with its unit, and one column a
// study; the `more` lines follow the figures, in the same form.
Table SummaryTable(std::span<const Study> studies, std::span<const SummaryLine> more = {});

// The same table of the `lines` alone, without the report's figures.
Table LinesTable(std::span<const Study> studies, std::span<const SummaryLine> lines);

}  // namespace loadgraph::plot
