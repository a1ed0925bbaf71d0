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

// The field of the last text of a column. The rows of a table repeat their
// texts down a column (the study and the date in every hour of the year), and
// a text's field is made again only where the text changes.
struct ColumnText {
  const std::string* text = nullptr;
  std::string field;
};

void AppendText(std::string& out, const std::string& text, char separator, ColumnText& last) {
  if (last.text == nullptr || *last.text != text) {
    last.field.clear();
    AppendField(last.field, TextField(text), separator);
  }
  last.text = &text;
  out += last.field;
}

void AppendCell(std::string& out, const TableCell& cell, char separator, ColumnText& last) {
  if (const TableNumber* number = std::get_if<TableNumber>(&cell)) {
    AppendNumber(out, number->value, separator);
  } else if (const std::string* text = std::get_if<std::string>(&cell)) {
    AppendText(out, *text, separator, last);
  }
}

// Room for the records of a table guessed from its first: a table of the
// year holds 87,600 rows of about the same length, and a text grown by
// doubling copies what it holds again at every step.
std::size_t ExpectedRowsSize(std::size_t firstRow, std::size_t rows) {
  return firstRow * rows / 4 * 5;
}

}  // namespace

std::string CsvText(const Table& table, CsvSeparator separator, bool byteOrderMark) {
  const char sep = SeparatorChar(separator);
  std::string out = byteOrderMark ? kByteOrderMark : "";
  for (std::size_t column = 0; column < table.headings.size(); ++column) {
    if (column > 0) out += sep;
    AppendField(out, TextField(OneLineHeading(table, column)), sep);
  }
  out += "\r\n";
  std::vector<ColumnText> last(table.headings.size());
  for (std::size_t at = 0; at < table.rows.size(); ++at) {
    const std::vector<TableCell>& row = table.rows[at];
    if (last.size() < row.size()) last.resize(row.size());
    const std::size_t start = out.size();
    for (std::size_t column = 0; column < row.size(); ++column) {
      if (column > 0) out += sep;
      AppendCell(out, row[column], sep, last[column]);
    }
    out += "\r\n";
    if (at == 0) out.reserve(start + ExpectedRowsSize(out.size() - start, table.rows.size()));
  }
  return out;
}

}  // namespace loadgraph::plot
