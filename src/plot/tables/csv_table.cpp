#include "plot/tables/csv_table.h"

#include <vector>

#include "plot/read/number_text.h"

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

bool NeedsQuotes(std::string_view field, char separator) {
  for (const char c : field) {
    if (c == separator || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

void AppendField(std::string& out, std::string_view field, char separator) {
  if (!NeedsQuotes(field, separator)) {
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

// A number's text holds digits, a sign and a decimal point (a comma where
// ";" separates the fields), never a separator or a quote: it is written
// as it is.
void AppendNumber(std::string& out, double value, char separator) {
  const std::size_t start = out.size();
  out += ExactText(value);
  if (separator != ';') return;
  for (std::size_t at = start; at < out.size(); ++at) out[at] = out[at] == '.' ? ',' : out[at];
}

void AppendCell(std::string& out, const TableCell& cell, char separator) {
  if (const TableNumber* number = std::get_if<TableNumber>(&cell)) {
    AppendNumber(out, number->value, separator);
  } else if (const std::string* text = std::get_if<std::string>(&cell)) {
    AppendField(out, *text, separator);
  }
}

}  // namespace

std::string CsvText(const Table& table, CsvSeparator separator, bool byteOrderMark) {
  const char sep = SeparatorChar(separator);
  std::string out = byteOrderMark ? kByteOrderMark : "";
  for (std::size_t column = 0; column < table.headings.size(); ++column) {
    if (column > 0) out += sep;
    AppendField(out, OneLineHeading(table, column), sep);
  }
  out += "\r\n";
  for (const std::vector<TableCell>& row : table.rows) {
    for (std::size_t column = 0; column < row.size(); ++column) {
      if (column > 0) out += sep;
      AppendCell(out, row[column], sep);
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace loadgraph::plot
