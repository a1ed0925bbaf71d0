// The rules of the outputs that both targets of loadgraph-plot hold them to.
#include "plot_output_checks.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "console/utf8.h"
#include "plot/placed/placed_studies.h"
#include "plot/read/number_text.h"
#include "plot/read/plot_error.h"
#include "plot/tables/csv_table.h"
#include "plot/tables/placement_summary.h"
#include "plot/tables/placement_tables.h"
#include "plot/tables/summary_text.h"
#include "plot_checks.h"

namespace fuzzing {
namespace {

namespace plan = loadgraph::plan;
namespace plot = loadgraph::plot;

// The most significant digits of the shortest text of a double.
constexpr std::size_t kMostDigits = 17;
// The most characters of a text of the summary's lines, a placement's case
// with its band and energy: a word and three short numbers.
constexpr std::size_t kMostLineText = 80;

// NaN and both infinities fail here. The rule's wording is fixed, so `what` goes to Broken as the
// text concerned and tells which piece of the page held the value. Broken aborts, so a check that
// returns has passed.
void ExpectFinite(double value, std::string_view what) {
  if (!std::isfinite(value)) Broken("the layout's coordinates are finite", what);
}

void ExpectFinite(plot::Point point, std::string_view what) {
  ExpectFinite(point.x, what);
  ExpectFinite(point.y, what);
}

void CheckAxis(const plot::Axis& axis) {
  for (const double value : {axis.min, axis.max, axis.step}) ExpectFinite(value, "an axis");
  for (const double tick : axis.ticks) ExpectFinite(tick, "a tick");
}

// Looks at finiteness alone: a point outside the frame passes, and so does a panel with no curves,
// areas or lines, since each loop then has nothing to visit.
void CheckPanel(const plot::Panel& panel) {
  const plot::Rect& frame = panel.plot;
  for (const double value : {frame.left, frame.top, frame.width, frame.height}) {
    ExpectFinite(value, "a plot's frame");
  }
  CheckAxis(panel.horizontal);
  CheckAxis(panel.vertical);
  for (const double x : panel.gridX) ExpectFinite(x, "a grid line");
  for (const double y : panel.gridY) ExpectFinite(y, "a grid line");
  for (const plot::Curve& curve : panel.curves) {
    for (const auto& run : curve.runs) {
      for (const plot::Point& point : run) ExpectFinite(point, "a curve's point");
    }
  }
  for (const plot::Area& area : panel.areas) {
    for (const auto& polygon : area.polygons) {
      for (const plot::Point& point : polygon) ExpectFinite(point, "a placement's area");
    }
    for (const auto& line : area.outline) {
      for (const plot::Point& point : line) ExpectFinite(point, "an area's outline");
    }
  }
  for (const plot::Line& line : panel.lines) {
    for (const plot::Point& point : line.points) ExpectFinite(point, "a line over a plot");
  }
}

// The significant digits of a plain decimal text.
std::size_t SignificantDigits(std::string_view text) {
  // Signs and the decimal point are skipped, and zeros count only once a nonzero digit has come:
  // "0.00120" gives 3, "1000" gives 4 and "0" gives 0. The digits of an exponent would be counted
  // too, so the text has to be in plain form.
  std::size_t digits = 0;
  bool leading = true;
  for (const char c : text) {
    if (c < '0' || c > '9') continue;
    if (c != '0') leading = false;
    if (!leading) ++digits;
  }
  return digits;
}

// A number of a table: finite, and written (exactly, and rounded as a text
// table shows it) with no more digits than a double has.
void CheckNumber(const plot::TableNumber& number, std::string_view where) {
  // Tested before the value is turned into text, so the digit limits below are applied to finite
  // numbers only.
  if (!std::isfinite(number.value)) Broken("a figure of the placement is finite", where);
  const std::string exact = plot::ExactText(number.value);
  // Trailing zeros count as digits, so a text of 1 followed by 17 zeros has 18 and breaks the
  // rule.
  if (exact.empty() || SignificantDigits(exact) > kMostDigits) {
    Broken("a figure of the placement prints short", exact);
  }
  const std::string rounded = plot::RoundedText(number);
  // The rounded text may have up to 20 digits, three more than the exact one.
  if (rounded.empty() || SignificantDigits(rounded) > kMostDigits + 3) {
    Broken("a figure of the placement prints short when rounded", rounded);
  }
}

// A cell that holds no number passes; the caller checks texts by other means.
void CheckCell(const plot::TableCell& cell, std::string_view where) {
  if (const auto* number = std::get_if<plot::TableNumber>(&cell)) CheckNumber(*number, where);
}

std::vector<plot::PlacedStudy> Placed(std::span<const plot::Study> studies,
                                      const plan::PlacementOptions& options) {
  std::vector<std::string> warnings;
  std::vector<plot::PlacedStudy> placed;
  // A PlotError is a broken rule here, not an accepted refusal as it is for the reader: the
  // command line's options have been through CheckPlacement by now, and the report target's are
  // fixed. Other exceptions go on to the caller.
  try {
    placed = plot::PlaceStudies(studies, options, warnings);
  } catch (const plot::PlotError& error) {
    Broken("the options in their ranges give finite figures", error.what());
  }
  for (const std::string& warning : warnings) ExpectUtf8(warning, "a warning is valid UTF-8");
  return placed;
}

// A kind of table is checked only if it is listed here.
constexpr plot::PlacementTable kPlacementTables[] = {
    plot::PlacementTable::plants, plot::PlacementTable::zones, plot::PlacementTable::shave,
    plot::PlacementTable::schedule};

}  // namespace

// Here `what` is the rule itself and `text` the evidence, unlike in ExpectFinite.
void ExpectUtf8(std::string_view text, std::string_view what) {
  if (!loadgraph::IsUtf8(text)) Broken(what, text);
}

void CheckLayout(const plot::PageLayout& page) {
  for (const double value : {page.width, page.height, page.scale}) ExpectFinite(value, "the page");
  for (const plot::Panel& panel : page.panels) CheckPanel(panel);
  for (const plot::Text& text : page.texts) {
    ExpectUtf8(text.text, "a text of the page is valid UTF-8");
    ExpectFinite(text.at, text.text);
    ExpectFinite(text.maxWidth, text.text);
  }
  for (const plot::Sample& sample : page.samples) {
    ExpectFinite(sample.from, "a sample");
    ExpectFinite(sample.to, "a sample");
    // The style is an index into the page's styles, so one equal to their count is already past
    // the end.
    if (sample.style >= page.styles.size()) Broken("a sample has its style");
  }
  for (const plot::Swatch& swatch : page.swatches) {
    ExpectFinite(swatch.box.left, "a swatch");
    ExpectFinite(swatch.box.top, "a swatch");
    if (swatch.fill >= page.fills.size()) Broken("a swatch has its fill");
  }
}

// The studies are placed once, and the tables, the summary and the caller's page all use that
// result. Callers pair the returned days with their studies by position.
std::vector<plot::PlacedStudy> CheckPlacementOutputs(std::span<const plot::Study> studies,
                                                     const plan::PlacementOptions& options) {
  std::vector<plot::PlacedStudy> placed = Placed(studies, options);
  for (const plot::PlacementTable kind : kPlacementTables) {
    // Without a level to shave to, this table is not asked for.
    if (kind == plot::PlacementTable::shave && !options.shave) continue;
    const plot::Table table = plot::PlacementTableOf(kind, studies, placed, options);
    for (const auto& row : table.rows) {
      // This has to precede the loop, which uses the row's column numbers to index the headings.
      if (row.size() != table.headings.size()) Broken("a row has a cell for each column");
      for (std::size_t column = 0; column < row.size(); ++column) {
        CheckCell(row[column], table.headings[column]);
      }
    }
    // Covers the text cells and headings, which CheckCell does not look into.
    ExpectUtf8(plot::CsvText(table, plot::CsvSeparator::semicolon),
               "a table of the placement is valid UTF-8");
  }
  const std::vector<plot::SummaryLine> lines = plot::PlacementSummaryLines(placed, options);
  for (const plot::SummaryLine& line : lines) {
    if (line.values.size() != studies.size()) Broken("a summary line has a cell for each study");
    for (const plot::TableCell& cell : line.values) {
      CheckCell(cell, line.figure);
      const auto* text = std::get_if<std::string>(&cell);
      // Numbers already written into a text escape CheckCell, so their printed forms are searched
      // for instead. The match is on bare letters, so a word containing "inf" or "nan" breaks the
      // rule too. The length is in bytes: 80 pass, 81 do not.
      if (text && (text->size() > kMostLineText || text->find("inf") != std::string::npos ||
                   text->find("nan") != std::string::npos)) {
        Broken("a text of the summary's lines shows finite figures", *text);
      }
    }
  }
  ExpectUtf8(plot::SummaryText(studies, lines), "the summary with the placement is valid UTF-8");
  return placed;
}

}  // namespace fuzzing
