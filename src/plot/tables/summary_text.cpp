#include "plot/tables/summary_text.h"

#include <algorithm>
#include <vector>

#include "console/utf8.h"
#include "plot/read/shown_text.h"
#include "plot/tables/summary.h"

namespace loadgraph::plot {
namespace {

constexpr const char* kUndefined = "—";
constexpr const char* kGap = "  ";

using Row = std::vector<std::string>;

std::string Shown(const TableCell& cell) {
  if (const TableNumber* number = std::get_if<TableNumber>(&cell)) return RoundedText(*number);
  if (const std::string* text = std::get_if<std::string>(&cell)) return *text;
  return kUndefined;
}

// A row for each line, after those already made. A line may be named by a
// plant, as the command line gave its name.
void AppendLines(std::vector<Row>& rows, std::span<const SummaryLine> lines) {
  for (const SummaryLine& line : lines) {
    Row row{ShownText(line.figure), line.unit};
    for (const TableCell& cell : line.values) row.push_back(Shown(cell));
    rows.push_back(std::move(row));
  }
}

std::vector<Row> Cells(std::span<const Study> studies, std::span<const SummaryLine> lines) {
  std::vector<Row> rows(1, Row{"figure", "unit"});
  // The names head columns on a terminal: UTF-8 as every study's name is,
  // with no control character to move the cursor or turn the text.
  for (const Study& study : studies) rows[0].push_back(ShownText(study.name));
  AppendLines(rows, lines);
  return rows;
}

void Pad(std::string& out, std::size_t blanks) {
  out.append(blanks, ' ');
}

// The notes that the page shows under the studies' names, after the table,
// each line headed by its study's name.
void AppendNotes(std::string& out, std::span<const Study> studies,
                 std::span<const std::string> moreNotes) {
  std::vector<std::string> lines;
  for (const Study& study : studies) {
    for (const std::string& note : study.notes) {
      lines.push_back(ShownText(study.name) + ": " + ShownText(note));
    }
  }
  for (const std::string& note : moreNotes) lines.push_back(ShownText(note));
  if (!lines.empty()) out += "\n";
  for (const std::string& line : lines) out += line + "\n";
}

}  // namespace

std::string SummaryText(std::span<const Study> studies, std::span<const SummaryLine> more,
                        std::span<const std::string> moreNotes) {
  std::vector<SummaryLine> lines = FigureLines(studies);
  lines.insert(lines.end(), more.begin(), more.end());
  return LinesText(studies, lines, moreNotes);
}

std::string LinesText(std::span<const Study> studies, std::span<const SummaryLine> lines,
                      std::span<const std::string> moreNotes) {
  const std::vector<Row> rows = Cells(studies, lines);
  std::vector<std::size_t> widths(rows[0].size(), 0);
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      widths[i] = std::max(widths[i], CharacterCount(row[i]));
    }
  }
  std::string out;
  for (const Row& row : rows) {
    // The names and units stand on the left of their columns, the figures
    // on the right.
    std::string line = row[0];
    Pad(line, widths[0] - CharacterCount(row[0]));
    line += kGap + row[1];
    Pad(line, widths[1] - CharacterCount(row[1]));
    for (std::size_t i = 2; i < row.size(); ++i) {
      line += kGap;
      Pad(line, widths[i] - CharacterCount(row[i]));
      line += row[i];
    }
    while (line.ends_with(' ')) line.pop_back();
    out += line + "\n";
  }
  AppendNotes(out, studies, moreNotes);
  return out;
}

}  // namespace loadgraph::plot
