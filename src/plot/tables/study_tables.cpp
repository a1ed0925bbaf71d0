#include "plot/tables/study_tables.h"

namespace loadgraph::plot {
namespace {

// A column of a study's group: its heading with the unit, the decimals of
// its values and where they are found.
struct Column {
  const char* heading;
  int decimals;
  Reading (*value)(const Study&, std::size_t row);
};

constexpr Column kAnnualColumns[] = {
    {"maximum MW", kLoadDecimals, [](const Study& s, std::size_t m) { return s.monthlyPeak[m]; }},
    {"average MW", kLoadDecimals, [](const Study& s, std::size_t m) { return s.monthlyMean[m]; }},
};
constexpr Column kDayColumns[] = {
    {"winter MW", kLoadDecimals, [](const Study& s, std::size_t h) { return s.winterHourly[h]; }},
    {"summer MW", kLoadDecimals, [](const Study& s, std::size_t h) { return s.summerHourly[h]; }},
};
constexpr Column kIntegralColumns[] = {
    {"winter level MW", kLoadDecimals,
     [](const Study& s, std::size_t p) { return s.winterLevel[p]; }},
    {"winter energy thousand MWh", kEnergyDecimals,
     [](const Study& s, std::size_t p) { return s.winterEnergy[p]; }},
    {"summer level MW", kLoadDecimals,
     [](const Study& s, std::size_t p) { return s.summerLevel[p]; }},
    {"summer energy thousand MWh", kEnergyDecimals,
     [](const Study& s, std::size_t p) { return s.summerEnergy[p]; }},
};

// A table of the report's points: the heading of its first column, the
// number of its first row (month 1, hour 1, point 0) and its columns.
struct Plan {
  const char* label;
  int first;
  std::size_t rows;
  std::span<const Column> columns;
};

Plan PlanOf(CsvTable table) {
  switch (table) {
    case CsvTable::annual:
      return {"month", 1, 12, kAnnualColumns};
    case CsvTable::day:
      return {"hour", 1, 24, kDayColumns};
    case CsvTable::integral:
    case CsvTable::summary:
      break;
  }
  return {"point", 0, 25, kIntegralColumns};
}

// A table with its first column headed `label`, and the headings of each
// study's group.
Table Started(std::span<const Study> studies, const char* label) {
  Table out;
  out.headings.emplace_back(label);
  for (const Study& study : studies) out.groups.push_back(StudyHeading(study));
  return out;
}

Table PointTable(std::span<const Study> studies, CsvTable table) {
  const Plan plan = PlanOf(table);
  Table out = Started(studies, plan.label);
  for (std::size_t s = 0; s < studies.size(); ++s) {
    for (const Column& column : plan.columns) out.headings.emplace_back(column.heading);
  }
  for (std::size_t row = 0; row < plan.rows; ++row) {
    std::vector<TableCell>& line = out.rows.emplace_back();
    line.push_back(TableNumber{static_cast<double>(plan.first) + static_cast<double>(row), 0});
    for (const Study& study : studies) {
      for (const Column& column : plan.columns) {
        line.push_back(NumberCell(column.value(study, row), column.decimals));
      }
    }
  }
  return out;
}

std::string FigureHeading(std::string_view name, std::string_view unit) {
  return unit.empty() ? std::string(name) : std::string(name) + " " + std::string(unit);
}

// A row for each line of the summary, headed by what it tells with its unit.
void AppendLines(Table& out, std::span<const SummaryLine> lines) {
  for (const SummaryLine& added : lines) {
    std::vector<TableCell>& line = out.rows.emplace_back();
    line.emplace_back(FigureHeading(added.figure, added.unit));
    line.insert(line.end(), added.values.begin(), added.values.end());
  }
}

}  // namespace

Table MakeTable(std::span<const Study> studies, CsvTable table) {
  return table == CsvTable::summary ? SummaryTable(studies) : PointTable(studies, table);
}

Table SummaryTable(std::span<const Study> studies, std::span<const SummaryLine> more) {
  std::vector<SummaryLine> lines = FigureLines(studies);
  lines.insert(lines.end(), more.begin(), more.end());
  return LinesTable(studies, lines);
}

Table LinesTable(std::span<const Study> studies, std::span<const SummaryLine> lines) {
  Table out = Started(studies, "figure");
  out.headings.insert(out.headings.end(), studies.size(), "value");
  AppendLines(out, lines);
  return out;
}

}  // namespace loadgraph::plot
