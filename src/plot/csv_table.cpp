/*
 * Writes every table from a description of it. PlanOf gives the rows, their names and the columns;
 * CsvText walks that plan for the header and then for each row. A column's function fetches one
 * reading of a study, ValueText turns it into text, and AppendRecord quotes and joins the fields.
 * Header and rows go through studies and columns in the same order, which keeps each value under
 * its heading.
 */
#include "plot/csv_table.h"

#include <vector>

#include "plot/number_text.h"
#include "plot/summary.h"
#include "plot/utf8.h"

namespace loadgraph::plot {
namespace {

struct Column {
  const char* heading;
  // The row counts from 0 and must stay below the plan's rows, since the functions index with it
  // unchecked.
  Reading (*value)(const Study&, std::size_t row);
};

// A table: the heading of its first column, its rows and what names each,
// and the columns that each study adds.
struct Plan {
  const char* label;
  std::size_t rows;
  std::string (*rowName)(std::size_t row);
  // Refers to one of the constant arrays below, so it stays valid after PlanOf returns.
  std::span<const Column> columns;
};

constexpr Column kAnnualColumns[] = {
    {"maximum MW", [](const Study& s, std::size_t m) { return s.monthlyPeak[m]; }},
    {"average MW", [](const Study& s, std::size_t m) { return s.monthlyMean[m]; }},
};
constexpr Column kDayColumns[] = {
    {"winter MW", [](const Study& s, std::size_t h) { return s.winterHourly[h]; }},
    {"summer MW", [](const Study& s, std::size_t h) { return s.summerHourly[h]; }},
};
constexpr Column kIntegralColumns[] = {
    {"winter level MW", [](const Study& s, std::size_t p) { return s.winterLevel[p]; }},
    {"winter energy thousand MWh", [](const Study& s, std::size_t p) { return s.winterEnergy[p]; }},
    {"summer level MW", [](const Study& s, std::size_t p) { return s.summerLevel[p]; }},
    {"summer energy thousand MWh", [](const Study& s, std::size_t p) { return s.summerEnergy[p]; }},
};
constexpr Column kSummaryColumns[] = {
    {"value",
     [](const Study& s, std::size_t f) { return SummaryFigures()[f].value(ComputeFigures(s)); }},
};

std::string CountedFromOne(std::size_t row) {
  return std::to_string(row + 1);
}

std::string CountedFromZero(std::size_t row) {
  return std::to_string(row);
}

// A figure without a unit is named alone, with no trailing blank.
std::string FigureName(std::size_t row) {
  const Figure& figure = SummaryFigures()[row];
  return *figure.unit == '\0' ? figure.name : std::string(figure.name) + " " + figure.unit;
}

Plan PlanOf(CsvTable table) {
  switch (table) {
    case CsvTable::annual:
      return {"month", 12, CountedFromOne, kAnnualColumns};
    case CsvTable::day:
      return {"hour", 24, CountedFromOne, kDayColumns};
    case CsvTable::integral:
      // One more than the hours of a day: the points are numbered 0 to 24.
      return {"point", 25, CountedFromZero, kIntegralColumns};
    case CsvTable::summary:
      break;
  }
  return {"figure", SummaryFigures().size(), FigureName, kSummaryColumns};
}

char SeparatorChar(CsvSeparator separator) {
  switch (separator) {
    case CsvSeparator::comma:
      return ',';
    case CsvSeparator::semicolon:
      return ';';
    case CsvSeparator::tab:
      break;
  }
  return '\t';
}

// Quotes a field only when it needs it, doubling the quotes inside: a"b becomes "a""b". A decimal
// comma needs none when ";" separates.
void AppendField(std::string& out, const std::string& field, char separator) {
  if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendRecord(std::string& out, const std::vector<std::string>& fields, char separator) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += separator;
    AppendField(out, fields[i], separator);
  }
  out += "\r\n";
}

std::string ValueText(Reading value, char separator) {
  // A missing reading leaves its field empty, which keeps the later columns in place; a reading of
  // 0 is still written.
  if (!value) return "";
  std::string text = ExactText(*value);
  // Where ";" separates the fields, the decimal separator is the comma.
  if (separator == ';') {
    for (char& c : text) c = c == '.' ? ',' : c;
  }
  return text;
}

}  // namespace

std::string CsvText(std::span<const Study> studies, CsvTable table, CsvSeparator separator) {
  const Plan plan = PlanOf(table);
  const char sep = SeparatorChar(separator);
  std::string out;
  std::vector<std::string> fields{plan.label};
  for (const Study& study : studies) {
    // The path tells apart columns that would otherwise have the same heading.
    const std::string prefix = studies.size() > 1 ? AsUtf8(study.path) + " " : "";
    for (const Column& column : plan.columns) fields.push_back(prefix + column.heading);
  }
  AppendRecord(out, fields, sep);
  for (std::size_t row = 0; row < plan.rows; ++row) {
    // Drops the fields of the previous record and starts again with the row's name.
    fields.assign(1, plan.rowName(row));
    for (const Study& study : studies) {
      for (const Column& column : plan.columns) {
        fields.push_back(ValueText(column.value(study, row), sep));
      }
    }
    AppendRecord(out, fields, sep);
  }
  return out;
}

}  // namespace loadgraph::plot
