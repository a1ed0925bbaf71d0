/*
 * Lays out the studies' figures as an aligned text table. Cells first makes every cell as text,
 * headings included; SummaryText then measures the columns and pads each cell, so no width is
 * fixed beforehand.
 */
#include "plot/summary_text.h"

#include <algorithm>
#include <vector>

#include "plot/number_text.h"
#include "plot/summary.h"
#include "plot/utf8.h"

namespace loadgraph::plot {
namespace {

constexpr const char* kUndefined = "—";
constexpr const char* kGap = "  ";

using Row = std::vector<std::string>;

// Each row holds a name, a unit and one cell per study in the order given, so all rows are equally
// long and the widths can be sized from the first.
std::vector<Row> Cells(std::span<const Study> studies) {
  std::vector<Row> rows(1, Row{"figure", "unit"});
  for (const Study& study : studies) rows[0].push_back(AsUtf8(study.path));
  std::vector<StudyFigures> figures;
  for (const Study& study : studies) figures.push_back(ComputeFigures(study));
  for (const Figure& figure : SummaryFigures()) {
    Row row{figure.name, figure.unit};
    for (const StudyFigures& of : figures) {
      const Reading value = figure.value(of);
      row.push_back(value ? FixedText(*value, figure.decimals) : kUndefined);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void Pad(std::string& out, std::size_t blanks) {
  out.append(blanks, ' ');
}

}  // namespace

std::string SummaryText(std::span<const Study> studies) {
  const std::vector<Row> rows = Cells(studies);
  std::vector<std::size_t> widths(rows[0].size(), 0);
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      // Counted in characters: "—" is three bytes but one column, so in a column 5 wide it gets 4
      // blanks, not 2.
      widths[i] = std::max(widths[i], CharacterCount(row[i]));
    }
  }
  std::string out;
  for (const Row& row : rows) {
    // The names and units stand on the left of their columns, the figures
    // on the right.
    std::string line = row[0];
    // Cannot go below zero, as the width is the largest count in the column, this cell's included.
    Pad(line, widths[0] - CharacterCount(row[0]));
    line += kGap + row[1];
    Pad(line, widths[1] - CharacterCount(row[1]));
    // With no studies nothing follows the unit, and its padding is stripped below.
    for (std::size_t i = 2; i < row.size(); ++i) {
      line += kGap;
      Pad(line, widths[i] - CharacterCount(row[i]));
      line += row[i];
    }
    while (line.ends_with(' ')) line.pop_back();
    out += line + "\n";
  }
  return out;
}

}  // namespace loadgraph::plot
