#include "plot/tables/csv_table.h"

#include <string_view>
#include <vector>

#include "plot/read/number_text.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plot {
namespace {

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

std::string NumberField(double value, char separator) {
  std::string text = ExactText(value);
  // Where ";" separates the fields, the decimal separator is the comma.
  if (separator == ';') {
    for (char& c : text) c = c == '.' ? ',' : c;
  }
  return text;
}

// The first characters by which a spreadsheet takes a cell for a formula.
// A negative number starts with one of them too and is meant as a number:
// only texts are guarded.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// A text as a field: as messages show it (a file's name that names a study
// may hold control characters, which would reach a terminal), and after an
// apostrophe when a spreadsheet would run it as a formula, so that it stays
// text.
std::string TextField(std::string_view text) {
  std::string field = ShownText(text);
  if (!field.empty() && kFormulaStarts.find(field.front()) != std::string_view::npos) {
    field.insert(field.begin(), '\'');
  }
  return field;
}

std::string CellField(const TableCell& cell, char separator) {
  if (const TableNumber* number = std::get_if<TableNumber>(&cell)) {
    return NumberField(number->value, separator);
  }
  if (const std::string* text = std::get_if<std::string>(&cell)) return TextField(*text);
  return "";
}

}  // namespace

std::string CsvText(const Table& table, CsvSeparator separator, bool byteOrderMark) {
  const char sep = SeparatorChar(separator);
  std::string out = byteOrderMark ? kByteOrderMark : "";
  std::vector<std::string> fields;
  for (std::size_t column = 0; column < table.headings.size(); ++column) {
    fields.push_back(TextField(OneLineHeading(table, column)));
  }
  AppendRecord(out, fields, sep);
  for (const std::vector<TableCell>& row : table.rows) {
    fields.clear();
    for (const TableCell& cell : row) fields.push_back(CellField(cell, sep));
    AppendRecord(out, fields, sep);
  }
  return out;
}

}  // namespace loadgraph::plot
