/*
 * Turns one day's placements into columns of ready text, then measures them and sets them as texts
 * on the page. DayTableOf fixes the row labels first and gives each column one cell for each
 * label, so a row number means the same in every column; a cell that does not apply stays empty
 * and adds no text. All sizes scale with a share of the page's font size. DayTableShare finds the
 * share that fits a box, and AddDayTable must get that same share for the table to take the space
 * that was measured.
 */
#include "plot/layout/day_table.h"

#include <algorithm>
#include <variant>

#include "plot/tables/table.h"

namespace loadgraph::plot {
namespace {

// The rows' labels, pango markup: a plant's asked capacity N and energy A
// (of pumped storage NG, NP, AMAX and η), then what it was given.
enum Row {
  // These values index both kLabels and a column's cells, so a new row needs its label at the same
  // position. kRows is the number of fixed rows and also the first zone row.
  kCapacity,
  kPumping,
  kAskedEnergy,
  kEfficiency,
  kCase,
  kLower,
  kUpper,
  kWorking,
  kReserve,
  kEnergy,
  kSpill,
  kPumped,
  kLosses,
  kRows
};
constexpr const char* kLabels[kRows] = {
    "N (N<sub>г</sub>), МВт",
    "N<sub>н</sub>, МВт",
    "A (A<sub>max</sub>), тыс. МВт·ч",
    "η",
    "случай",
    "полоса от, МВт",
    "полоса до, МВт",
    "N<sub>раб</sub>, МВт",
    "N<sub>рез</sub>, МВт",
    "Э, тыс. МВт·ч",
    "сброс, тыс. МВт·ч",
    "насос, тыс. МВт·ч",
    "потери, тыс. МВт·ч",
};
// In the order in which SetZones fills the cells from kRows on.
constexpr const char* kZoneLabels[] = {
    "Э<sub>баз</sub>, тыс. МВт·ч", "Э<sub>п/пик</sub>, тыс. МВт·ч", "Э<sub>пик</sub>, тыс. МВт·ч"};
constexpr const char* kThermalName = "ТЭС";
constexpr const char* kPeakNeedName = "пиковая";
constexpr const char* kNotPlacedText = "не размещено";

// At the table's own font size: a line, as a share of the size, and the
// room between two columns, of the design page.
constexpr double kLine = 1.3;
constexpr double kColumnGap = 12;

std::string Power(double megawatts) {
  return RoundedText(PlacedPower(megawatts));
}
// An absent figure becomes an empty cell, which is distinct from a figure of zero.
std::string Power(const std::optional<double>& megawatts) {
  return megawatts ? Power(*megawatts) : "";
}
std::string Energy(double thousandMWh) {
  return RoundedText(PlacedEnergy(thousandMWh));
}
std::string Energy(const std::optional<double>& thousandMWh) {
  return thousandMWh ? Energy(*thousandMWh) : "";
}

using Cells = std::vector<std::string>;

// The asked cells of a column.
void SetAsked(Cells& cells, const plan::PlacementRequest& request) {
  // A plain plant leaves the pumping and efficiency cells empty. Whatever is not a plant is taken
  // as pumped storage below, where std::get would throw on a further kind of request.
  if (const auto* plant = std::get_if<plan::Plant>(&request)) {
    cells[kCapacity] = Power(plant->capacity);
    cells[kAskedEnergy] = Energy(plant->energy);
    return;
  }
  const auto& pumped = std::get<plan::PumpedStorage>(request);
  cells[kCapacity] = Power(pumped.generating);
  cells[kPumping] = Power(pumped.pumping);
  cells[kAskedEnergy] = Energy(pumped.generationLimit);
  cells[kEfficiency] = RoundedText(PlacedRatio(pumped.efficiency));
}

void SetZones(Cells& cells, const plan::ZoneEnergies& zones, bool shown) {
  // The cells from kRows on exist only when the zone labels were added, so `shown` must be the
  // same option that DayTableOf tested; otherwise these writes would run past the end.
  if (!shown) return;
  cells[kRows] = Energy(zones.base);
  cells[kRows + 1] = Energy(zones.semiPeak);
  cells[kRows + 2] = Energy(zones.peak);
}

void SetPlaced(Cells& cells, const plan::Placement& placement, bool zones) {
  cells[kCase] = std::string(plan::CaseName(placement.placementCase));
  cells[kLower] = Power(placement.lower);
  cells[kUpper] = Power(placement.upper);
  cells[kWorking] = Power(placement.working);
  cells[kReserve] = Power(placement.reserve);
  cells[kEnergy] = Energy(placement.energy);
  cells[kSpill] = Energy(placement.spill);
  cells[kPumped] = Energy(placement.pumped);
  cells[kLosses] = Energy(placement.losses);
  SetZones(cells, placement.zones, zones);
}

}  // namespace

DayTable DayTableOf(const PlacedDay& day, const std::vector<plan::PlacementRequest>& asked,
                    const plan::PlacementOptions& options) {
  DayTable table;
  table.labels.assign(std::begin(kLabels), std::end(kLabels));
  if (options.zones)
    table.labels.insert(table.labels.end(), std::begin(kZoneLabels), std::end(kZoneLabels));
  // Made after the zone labels are in, so that its size includes them; each column starts as a
  // copy of it.
  const Cells empty(table.labels.size());
  const plan::DayPlacements* placed = day.placed ? &*day.placed : nullptr;
  for (std::size_t i = 0; i < asked.size(); ++i) {
    DayTable::Column column{RequestName(asked[i]), empty};
    SetAsked(column.cells, asked[i]);
    if (placed == nullptr) {
      // A day without placements still shows what was asked, with this text in the case row as the
      // only result.
      column.cells[kCase] = kNotPlacedText;
    } else if (i < placed->placements.size()) {
      // A request with no placement at its index keeps its asked cells and leaves the rest blank.
      SetPlaced(column.cells, placed->placements[i], options.zones);
    }
    table.columns.push_back(std::move(column));
  }
  // The thermal and peak columns are read from the day's placements, so without those the table
  // ends here.
  if (placed == nullptr) return table;
  const plan::Thermal& thermal = placed->thermal;
  DayTable::Column column{kThermalName, empty};
  column.cells[kLower] = Power(thermal.minimum);
  column.cells[kUpper] = Power(thermal.maximum);
  column.cells[kWorking] = Power(thermal.maximum);
  column.cells[kEnergy] = Energy(thermal.energy);
  SetZones(column.cells, thermal.zones, options.zones);
  table.columns.push_back(std::move(column));
  if (placed->peakNeed) {
    const plan::PeakNeed& need = *placed->peakNeed;
    DayTable::Column peak{kPeakNeedName, empty};
    // Nothing needed: no band.
    if (need.capacity > 0) {
      peak.cells[kLower] = Power(need.lower);
      peak.cells[kUpper] = Power(need.upper);
    }
    // Written even when nothing is needed, so the column then shows its capacity and energy
    // without a band.
    peak.cells[kWorking] = Power(need.capacity);
    peak.cells[kEnergy] = Energy(need.energy);
    table.columns.push_back(std::move(peak));
  }
  return table;
}

namespace {

double Size(double share, const PageUnits& u) {
  return kFontSize * u.scale * share;
}

// The labels' column, then each column's, at `share`.
std::vector<double> ColumnWidths(const DayTable& table, double share, const PageUnits& u) {
  std::vector<double> widths;
  double labels = 0;
  for (const std::string& label : table.labels) {
    // Labels are measured as markup, names and cells as plain text, just as AddDayTable sets them;
    // a mismatch would count the tags in the width.
    labels = std::max(labels, u.measure(label, true, Size(share, u)));
  }
  // The labels' width comes first, so column c has its width at c + 1.
  widths.push_back(labels);
  for (const DayTable::Column& column : table.columns) {
    double widest = u.measure(column.name, false, Size(share, u));
    for (const std::string& cell : column.cells) {
      widest = std::max(widest, u.measure(cell, false, Size(share, u)));
    }
    widths.push_back(widest);
  }
  return widths;
}

}  // namespace

double DayTableWidth(const DayTable& table, double share, const PageUnits& u) {
  double width = 0;
  // A gap is added after every width and the last one taken off again. Widths of 100, 40 and 40 at
  // a share of 0.8, with a gap of 12 before scaling, give 180 + 2 × 9.6 = 199.2.
  for (const double w : ColumnWidths(table, share, u)) width += w + u(kColumnGap) * share;
  return width - u(kColumnGap) * share;
}

double DayTableHeight(const DayTable& table, double share, const PageUnits& u) {
  // One line more than the labels, for the column names: 13 labels take 14 lines, or 18.2 times
  // the font size at this share.
  return static_cast<double>(table.labels.size() + 1) * kLine * Size(share, u);
}

double DayTableShare(const DayTable& table, double width, double height, const PageUnits& u) {
  // Widths and heights grow with the size, but for the rounding of a
  // measure: the share that fits, tried down until it does.
  double share = kDayTableShare;
  for (int i = 0; i < 8; ++i) {
    const double w = DayTableWidth(table, share, u), h = DayTableHeight(table, share, u);
    if (w <= width && h <= height) break;
    // Scales by the tighter of the two ratios, and slightly more so that rounding does not keep
    // the table just over the limit. A table 500 wide in a box of 400, with height to spare, goes
    // from 0.8 to 0.8 × 0.8 × 0.995 = 0.6368. A width or height of zero asks for no reduction and
    // avoids the division.
    share *= std::min(w > 0 ? width / w : 1, h > 0 ? height / h : 1) * 0.995;
  }
  return share;
}

void AddDayTable(const DayTable& table, Point at, double share, const PageUnits& u,
                 std::vector<Text>& texts) {
  const std::vector<double> widths = ColumnWidths(table, share, u);
  const double line = kLine * Size(share, u);
  const auto add = [&](const std::string& text, double x, std::size_t row, double width,
                       Align align, bool markup, TextRole role) {
    if (text.empty()) return;
    // The text stands at the middle of its row, hence the half line. Row 0 holds the column names,
    // so label and cell r go to row r + 1.
    Text t{text,  {x, at.y + (static_cast<double>(row) + 0.5) * line},
           role,  align,
           true,  width + u(0.5),
           markup};
    // The text carries the share itself, so that it is set at the size at which its column was
    // measured.
    t.share = share;
    texts.push_back(std::move(t));
  };
  for (std::size_t r = 0; r < table.labels.size(); ++r) {
    add(table.labels[r], at.x, r + 1, widths[0], Align::start, true, TextRole::axisName);
  }
  double x = at.x + widths[0] + u(kColumnGap) * share;
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    const DayTable::Column& column = table.columns[c];
    const double w = widths[c + 1];
    // The figures at the end of their column, under its name.
    add(column.name, x + w, 0, w, Align::end, false, TextRole::legend);
    for (std::size_t r = 0; r < column.cells.size(); ++r) {
      add(column.cells[r], x + w, r + 1, w, Align::end, false, TextRole::tick);
    }
    x += w + u(kColumnGap) * share;
  }
}

}  // namespace loadgraph::plot
