/*
 * Lays out a one-page picture of a planned year: a map of the load by day and hour, the load
 * duration curve split between the hydro plants and thermal, and a bar chart of the capacity
 * balance by month. LayOutPlanPage fills the page's shared tables of fills and styles first, since
 * the panels, keys and scale refer to them by fixed index. The title block then returns the height
 * at which the plots may begin, and three functions each build one panel in the rectangle they are
 * given. Each of them gets its plot from Framed, sets its axes, and turns loads into page points
 * through them. Panels are returned to the caller, while headings, labels and the scale's swatches
 * go straight into the page.
 */
#include "plot/layout/plan_page.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "plot/layout/keys.h"
#include "plot/layout/page_parts.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plot {
namespace {

using page_parts::kHeadingRow;
using page_parts::kMargin;
using page_parts::kRightOverhang;

// The page's own texts, pango markup.
constexpr const char* kYearHeading = "Нагрузка по часам года";
constexpr const char* kCurveHeading = "Кривая продолжительности нагрузки";
constexpr const char* kBalanceHeading = "Баланс мощности по месяцам";
// This word and the next carry their own spaces, as AddTitle joins them to the plan's name and the
// year with nothing between.
constexpr const char* kPlanWord = "план ";
constexpr const char* kYearWord = " · год ";
constexpr const char* kLoadAxis = "P, МВт";
constexpr const char* kHourAxis = "час";
constexpr const char* kHoursAxis = "часы в году";
constexpr const char* kMonthAxis = "месяц";
constexpr const char* kLoadKey = "нагрузка";
constexpr const char* kThermalLoadKey = "нагрузка ТЭС";
constexpr const char* kPlantsKey = "ГЭС и ГАЭС";
constexpr const char* kThermalKey = "ТЭС";
constexpr const char* kPlantsWorkingKey = "рабочая мощность ГЭС и ГАЭС";
constexpr const char* kThermalWorkingKey = "рабочая мощность ТЭС";
constexpr const char* kMaintenanceKey = "ремонт";
constexpr const char* kReserveKey = "резерв";
constexpr const char* kMaximumKey = "максимум";
constexpr const char* kNeededKey = "требуемая мощность ТЭС";
constexpr const char* kInstalledKey = "установленная мощность ТЭС";

// Distances of the design page.
constexpr double kTitleLine = 26;
constexpr double kNoteLine = 22;
constexpr std::size_t kMostNotes = 3;  // more are counted on a line of their own
// What this share leaves, less kRowGap, is the height of the balance's row.
constexpr double kTopShare = 0.52;     // of the plots' height, the year's row
constexpr double kMapShare = 0.56;     // of the width, the map of the year
constexpr double kLeftRoom = 86;       // the vertical tick labels
constexpr double kBottomRoom = 58;     // the horizontal tick labels and the axis name
constexpr double kAxisNameRow = 26;    // the vertical axis's name, over its labels
constexpr double kColumnGap = 40;
constexpr double kRowGap = 26;
constexpr double kScaleWidth = 96;  // the palette's scale beside the map
constexpr double kScaleBox = 18;
constexpr double kBarShare = 0.64;  // of a month's width, its bar

// The palette of the map: from a light yellow to a dark violet, every step
// darker than the one before in grey too.
constexpr Colour kLightest = {1.00, 0.96, 0.72};
constexpr Colour kDarkest = {0.28, 0.02, 0.30};

// The lines over the plots.
constexpr Colour kNeededLine = {0.80, 0.10, 0.08};
constexpr Colour kInstalledLine = {0.10, 0.30, 0.70};
constexpr double kLineWidth = 2;
constexpr Dash kSolid = {{0, 0, 0, 0}, 0};
constexpr Dash kDashed = {{9, 5, 0, 0}, 2};
constexpr Dash kDotted = {{3, 3, 0, 0}, 2};

// The fills of the plants, thermal, maintenance and reserve: those of the
// placements' keys, each hatched its own way.
enum Fills : std::size_t { kPlants = kLoadSteps, kThermal, kMaintenance, kReserve };
// The styles of the lines.
enum Styles : std::size_t {
  // These are positions in page.styles, so their order has to be that of the list AddStyles
  // assigns; a style added to one has to be added at the same place in the other.
  kLoadStyle,
  kThermalStyle,
  kMaximumStyle,
  kNeededStyle,
  kInstalledStyle
};

// The curves' points are fewer than the year's hours: one in so many,
// which a page cannot tell from all of them.
constexpr std::size_t kMostCurvePoints = 2000;

// Sets the fills and styles at the positions the enums Fills and Styles name. It appends the
// fills, so the page must have none yet: a fill pushed earlier would shift the palette away from
// the steps StepOf returns.
void AddStyles(PageLayout& page) {
  for (std::size_t step = 0; step < kLoadSteps; ++step) {
    // Runs from 0 at the first step to 1 at the last, so both end colours are used as given; this
    // needs kLoadSteps to be at least 2.
    const double t = static_cast<double>(step) / static_cast<double>(kLoadSteps - 1);
    const Colour c = {kLightest.red + t * (kDarkest.red - kLightest.red),
                      kLightest.green + t * (kDarkest.green - kLightest.green),
                      kLightest.blue + t * (kDarkest.blue - kLightest.blue)};
    page.fills.push_back({c, 0, Hatch::none});
  }
  // The entries count from 0 for PlacementFill, but land after the palette: entry 0 at kLoadSteps,
  // which is kPlants, and entry 3 at kLoadSteps + 3, which is kReserve.
  for (std::size_t entry = 0; entry < 4; ++entry) page.fills.push_back(PlacementFill(entry));
  const auto line = [](Colour colour, Dash dash) {
    return CurveStyle{colour, kLineWidth, dash, std::nullopt, colour};
  };
  page.styles = {line(kInk, kSolid), line(kThermalLine, kDashed), line(kInk, kSolid),
                 line(kNeededLine, kDashed), line(kInstalledLine, kDotted)};
}

// The title block: the study's name, the plan and its year, the notes.
double AddTitle(const PlannedStudy& planned, std::string_view planName, const PageUnits& units,
                double width, PageLayout& page) {
  // The room is the page's width less a margin on both sides, and y moves down by one line after
  // each text, so that it is the top of the next one.
  const double left = units(kMargin);
  double y = units(kMargin);
  const double room = width - 2 * left;
  page.texts.push_back(
      {StudyHeading(planned.study), {left, y}, TextRole::title, Align::start, false, room});
  y += units(kTitleLine);
  page.texts.push_back(
      {kPlanWord + ShownText(planName) + kYearWord + std::to_string(planned.year.calendar.year),
       {left, y},
       TextRole::heading,
       Align::start,
       false,
       room});
  y += units(kTitleLine);
  const std::vector<std::string>& notes = planned.study.notes;
  // The line advances in the loop's own step, so a study without notes takes no height for them.
  for (std::size_t i = 0; i < notes.size() && i < kMostNotes; ++i, y += units(kNoteLine)) {
    page.texts.push_back({ShownText(notes[i]),
                          {left, y},
                          TextRole::note,
                          Align::start,
                          false,
                          room,
                          false,
                          Cut::end});
  }
  // With 5 notes the first 3 are shown and this line counts the other 2; with exactly 3 it is not
  // written.
  if (notes.size() > kMostNotes) {
    page.texts.push_back({"and " + std::to_string(notes.size() - kMostNotes) +
                              " more notes (loadgraph-plan --summary lists them)",
                          {left, y},
                          TextRole::note,
                          Align::start,
                          false,
                          room});
    y += units(kNoteLine);
  }
  // The first free height under the block, which the caller takes as the top of the plots. For 5
  // notes it is the margin plus 2 title lines of 26 and 4 note lines of 22, or 140 units of the
  // design page below the margin.
  return y;
}

// A panel's heading, its keys, and the plot's place under them with room
// for the tick labels; returns the panel with its plot set.
Panel Framed(const char* heading, std::span<const LegendKey> keys, Rect area,
             const PageUnits& units, PageLayout& page) {
  page.texts.push_back(
      {heading, {area.left, area.top}, TextRole::heading, Align::start, false, area.width, true});
  double top = area.top + units(kHeadingRow);
  // The keys wrap to the area's width, so the plot starts lower the more lines they need; a panel
  // without keys gives them no height.
  if (!keys.empty()) {
    const int lines = LegendKeyLines(keys, area.width, units);
    AddLegendKeys(keys, area.left, top, area.width, units, page);
    top += LegendKeyHeight(lines, units);
  }
  top += units(kAxisNameRow);
  Panel panel;
  // The floor of 1 keeps the plot's width and height positive when the labels and keys use up a
  // small area; the plot may then reach beyond the area.
  panel.plot = {area.left + units(kLeftRoom), top,
                std::max(area.width - units(kLeftRoom) - units(kRightOverhang), 1.0),
                std::max(area.top + area.height - top - units(kBottomRoom), 1.0)};
  return panel;
}

// Both names stand in room that Framed left around the plot: the vertical one in the row above it,
// starting at the left edge of the tick labels, the horizontal one centred below the tick labels.
// The panel must therefore have its plot set already.
void AddAxisNames(const Panel& panel, const char* vertical, const char* horizontal,
                  const PageUnits& units, PageLayout& page) {
  const Rect& r = panel.plot;
  page.texts.push_back({vertical,
                        {r.left - units(kLeftRoom), r.top - units(kAxisNameRow) / 2},
                        TextRole::axisName,
                        Align::start,
                        true,
                        0,
                        true});
  page.texts.push_back(
      {horizontal,
       {r.left + r.width / 2, r.top + r.height + units(kTickGap) + units(kTickLabelHeight)},
       TextRole::axisName,
       Align::centre,
       false,
       0,
       true});
}

// The corners go round in order from (x0, y0), and the first is not repeated at the end; whoever
// needs a closed line has to add it.
std::vector<Point> Box(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The step of the palette of a load between the year's lowest and highest.
std::size_t StepOf(double load, double low, double high) {
  // A year of one constant load, or one without hours, has no range to divide by, so it falls in
  // the lowest step. Written as a negation, the test also catches a NaN bound.
  if (!(high > low)) return 0;
  const double share = (load - low) / (high - low);
  // The cast rounds down, so each step holds its lower end. The highest load has share 1 and would
  // give kLoadSteps, one past the last step, hence the limit. The load must not be below low, as a
  // negative share has no unsigned value.
  return std::min(kLoadSteps - 1, static_cast<std::size_t>(share * kLoadSteps));
}

// The map: day d across [d - 1, d], hour h down [h - 1, h] of the day; the
// hours of a day in one step joined into one box.
Panel YearPanel(const PlannedStudy& planned, Rect area, const PageUnits& units, PageLayout& page) {
  // The strip for the scale is taken off before Framed places the plot, so the scale drawn at the
  // end stands to the right of the map and not over it.
  area.width -= units(kScaleWidth);
  Panel panel = Framed(kYearHeading, {}, area, units, page);
  const std::vector<double>& hourly = planned.year.hourly;
  const int days = static_cast<int>(planned.year.calendar.days.size());
  const Rect& r = panel.plot;
  // For a year without hours both iterators are the end and must not be read; the bounds are then
  // 0.
  const auto [lowest, highest] = std::minmax_element(hourly.begin(), hourly.end());
  const double low = lowest == hourly.end() ? 0 : *lowest;
  const double high = highest == hourly.end() ? 0 : *highest;
  panel.horizontal = {0, static_cast<double>(days), 1, {}};
  panel.vertical = EvenAxis(kHours, 6);
  std::vector<Area> steps(kLoadSteps);
  // The palette's fills come first in page.fills, so a step's number is its fill as well. One area
  // gathers the boxes of a step from the whole year.
  for (std::size_t s = 0; s < kLoadSteps; ++s) steps[s].fill = s;
  const auto x = [&](double day) { return r.left + r.width * day / days; };
  const auto y = [&](double hour) { return r.top + r.height * hour / kHours; };
  for (int day = 0; day < days; ++day) {
    // The first hour of the run of hours still open; it starts again at 0 each day, so a box never
    // crosses midnight.
    int first = 0;
    for (int hour = 1; hour <= kHours; ++hour) {
      const auto at = static_cast<std::size_t>(day * kHours);
      const std::size_t step = StepOf(hourly[at + first], low, high);
      // The run goes on while the next hour is in the same step. At hour == kHours the first test
      // fails before the next value is read, which closes the day's last run and keeps the last
      // day within the vector. For steps 2, 2, 3 the pass at hour 1 goes on, and the pass at hour
      // 2 adds a box over [0, 2] to step 2 and opens a run at 2. The vector must hold kHours
      // values for each day of the calendar.
      if (hour < kHours && StepOf(hourly[at + hour], low, high) == step) continue;
      steps[step].polygons.push_back(Box(x(day), y(first), x(day + 1), y(hour)));
      first = hour;
    }
  }
  panel.areas = std::move(steps);
  // The months' numbers centred under their days; the hours every six down
  // the left.
  int start = 0;
  // The months differ in length, so their labels are placed by counting days and not from an even
  // axis: a January of 31 days has its number at day 15.5, a February of 28 after it at 31 + 14 =
  // 45.
  for (int month = 1; month <= kMonths; ++month) {
    const int length = planned.year.months[month - 1].days.days;
    page.texts.push_back({std::to_string(month),
                          {x(start + length / 2.0), r.top + r.height + units(kTickGap)},
                          TextRole::tick,
                          Align::centre});
    start += length;
  }
  for (const double hour : panel.vertical.ticks) {
    page.texts.push_back({TickLabel(hour, 1),
                          {r.left - units(kTickGap), y(hour)},
                          TextRole::tick,
                          Align::end,
                          true});
  }
  AddAxisNames(panel, kHourAxis, kMonthAxis, units, page);
  // The scale: a box of each step, the lowest at the bottom, with the load
  // at each step's lower end.
  const double boxLeft = r.left + r.width + units(kColumnGap) / 2;
  const double boxHeight = r.height / kLoadSteps;
  // There is one label more than there are boxes. Label s stands at the bottom edge of box s, and
  // the last pass draws no box but writes the highest load at the top edge of the scale.
  for (std::size_t s = 0; s <= kLoadSteps; ++s) {
    const double top = r.top + r.height - boxHeight * static_cast<double>(s + 1);
    if (s < kLoadSteps) {
      page.swatches.push_back({{boxLeft, top, units(kScaleBox), boxHeight}, s});
    }
    const double load = low + (high - low) * static_cast<double>(s) / kLoadSteps;
    page.texts.push_back({TickLabel(load, 1),
                          {boxLeft + units(kScaleBox) + units(kTickGap), top + boxHeight},
                          TextRole::tick,
                          Align::start,
                          true});
  }
  page.texts.push_back({kLoadAxis,
                        {boxLeft, r.top - units(kAxisNameRow) / 2},
                        TextRole::axisName,
                        Align::start,
                        true,
                        0,
                        true});
  return panel;
}

// One point in so many of a curve, with its last.
std::vector<Point> CurvePoints(std::span<const double> curve, const PlotFrame& frame) {
  std::vector<Point> points;
  // Whole division, and at least 1 so that a short curve keeps each of its points and the loop
  // moves on. A curve of 8760 hours gives 4: the points are 0, 4, and so on to 8756.
  const std::size_t every = std::max<std::size_t>(1, curve.size() / kMostCurvePoints);
  for (std::size_t i = 0; i < curve.size(); i += every) {
    points.push_back({frame.X(static_cast<double>(i)), frame.Y(curve[i])});
    // On the last pass the curve's end is added unless the step landed on it, so the line reaches
    // the full length: after 8756 comes 8759. An empty curve never enters the loop, so back() is
    // not called on it.
    if (i + every >= curve.size() && i + 1 < curve.size()) {
      points.push_back({frame.X(static_cast<double>(curve.size() - 1)), frame.Y(curve.back())});
    }
  }
  return points;
}

Panel CurvePanel(const PlannedStudy& planned, Rect area, const PageUnits& units, PageLayout& page) {
  // A key with a fill stands for an area and one with std::nullopt for a line, drawn in the style
  // given last.
  const LegendKey keys[] = {{kPlantsKey, true, kPlants, 0},
                            {kThermalKey, true, kThermal, 0},
                            {kLoadKey, true, std::nullopt, kLoadStyle},
                            {kThermalLoadKey, true, std::nullopt, kThermalStyle}};
  Panel panel = Framed(kCurveHeading, keys, area, units, page);
  const std::vector<double>& load = planned.year.curve;
  const std::vector<double>& thermal = planned.placed.thermalCurve;
  const double hours = static_cast<double>(load.size());
  // Takes the first value of each curve as its highest, which holds only while both are sorted
  // from the largest load down; otherwise the axis could end below the curve.
  const double top =
      std::max(load.empty() ? 0.0 : load.front(), thermal.empty() ? 0.0 : thermal.front());
  panel.horizontal = LegibleAxis(0, hours, 4, true, panel.plot.width, true, units);
  panel.vertical = LegibleAxis(0, top, 6, true, panel.plot.height, false, units);
  const PlotFrame frame{panel.plot, panel.horizontal, panel.vertical};
  const std::vector<Point> loadLine = CurvePoints(load, frame);
  const std::vector<Point> thermalLine = CurvePoints(thermal, frame);
  // Under the thermal curve, thermal; between it and the load's, the plants.
  std::vector<Point> under = thermalLine;
  // The area is closed along the zero level, from the curve's right end back to its left. Without
  // a thermal curve there are no ends to read and the polygon stays empty.
  if (!under.empty()) {
    under.push_back({under.back().x, frame.Y(0)});
    under.push_back({under.front().x, frame.Y(0)});
  }
  std::vector<Point> between = loadLine;
  // The thermal line is added backwards, so the outline runs right along the load and returns left
  // along the thermal curve; in forward order the polygon would cross itself.
  between.insert(between.end(), thermalLine.rbegin(), thermalLine.rend());
  panel.areas = {{kPlants, {between}, {}}, {kThermal, {under}, {}}};
  panel.lines = {{kLoadStyle, loadLine}, {kThermalStyle, thermalLine}};
  for (const double v : panel.horizontal.ticks) panel.gridX.push_back(frame.X(v));
  for (const double v : panel.vertical.ticks) panel.gridY.push_back(frame.Y(v));
  AddHorizontalLabels(panel.plot, panel.horizontal, units, page.texts);
  AddVerticalLabels(panel.plot, panel.vertical, units, page.texts);
  AddAxisNames(panel, kLoadAxis, kHoursAxis, units, page);
  return panel;
}

// A step line over the months, a level each.
std::vector<Point> MonthSteps(const std::array<double, kMonths>& levels, const PlotFrame& frame) {
  // Two points at one level for each month, at its start and its end. The next month starts at the
  // same x, so the line joining the points makes the upright part of the step.
  std::vector<Point> points;
  for (int m = 0; m < kMonths; ++m) {
    points.push_back({frame.X(m), frame.Y(levels[m])});
    points.push_back({frame.X(m + 1), frame.Y(levels[m])});
  }
  return points;
}

Panel BalancePanel(const PlannedStudy& planned, Rect area, const PageUnits& units,
                   PageLayout& page) {
  const plan::YearBalance& balance = planned.balance;
  // The first month decides for the year: whether there is a line of installed capacity, whether
  // it has a key, and the level at which it is drawn.
  const bool installed = planned.balance.months[0].thermalInstalled.has_value();
  std::vector<LegendKey> keys = {{kPlantsWorkingKey, true, kPlants, 0},
                                 {kThermalWorkingKey, true, kThermal, 0},
                                 {kMaintenanceKey, true, kMaintenance, 0},
                                 {kReserveKey, true, kReserve, 0},
                                 {kMaximumKey, true, std::nullopt, kMaximumStyle},
                                 {kNeededKey, true, std::nullopt, kNeededStyle}};
  if (installed) keys.push_back({kInstalledKey, true, std::nullopt, kInstalledStyle});
  Panel panel = Framed(kBalanceHeading, keys, area, units, page);
  // The bars' parts from the bottom up, and the lines' levels.
  std::array<std::array<double, kMonths>, 4> parts{};
  std::array<double, kMonths> maximum{};
  std::array<double, kMonths> needed{};
  double top = 0;
  for (int m = 0; m < kMonths; ++m) {
    const plan::MonthBalance& b = balance.months[m];
    // The order of the parts is the order of stacking, and has to match fills below, which gives
    // part i its fill.
    parts[0][m] = b.plantsWorking;
    parts[1][m] = b.thermalWorking;
    parts[2][m] = b.maintenance;
    parts[3][m] = b.reserve;
    maximum[m] = b.maximum;
    needed[m] = b.thermalNeeded;
    // The axis has to hold both the whole stack of a month and the lines, any of which may be
    // higher; a month without an installed capacity counts as 0 here.
    top = std::max({top, b.plantsWorking + b.thermalWorking + b.maintenance + b.reserve, b.maximum,
                    b.thermalNeeded, b.thermalInstalled.value_or(0.0)});
  }
  panel.horizontal = EvenAxis(kMonths, 1);
  panel.vertical = LegibleAxis(0, top, 6, true, panel.plot.height, false, units);
  const PlotFrame frame{panel.plot, panel.horizontal, panel.vertical};
  const Fills fills[] = {kPlants, kThermal, kMaintenance, kReserve};
  for (std::size_t part = 0; part < parts.size(); ++part) {
    Area bars{fills[part], {}, {}};
    for (int m = 0; m < kMonths; ++m) {
      // A part stands on the sum of those before it: with 300 of plants, 500 thermal and 100 of
      // maintenance, a reserve of 50 spans 900 to 950.
      double base = 0;
      for (std::size_t below = 0; below < part; ++below) base += parts[below][m];
      if (parts[part][m] <= 0) continue;
      // The rest of the month's width is split evenly on both sides: 0.18 each, so the first
      // month's bar runs from 0.18 to 0.82 on the axis.
      const double side = (1 - kBarShare) / 2;
      bars.polygons.push_back(Box(frame.X(m + side), frame.Y(base + parts[part][m]),
                                  frame.X(m + 1 - side), frame.Y(base)));
      // The outline is the same box with its first corner repeated at the end, which closes the
      // line around the bar.
      bars.outline.push_back(bars.polygons.back());
      bars.outline.back().push_back(bars.polygons.back().front());
    }
    panel.areas.push_back(std::move(bars));
  }
  panel.lines = {{kMaximumStyle, MonthSteps(maximum, frame)},
                 {kNeededStyle, MonthSteps(needed, frame)}};
  if (installed) {
    // Read only under installed, as the optional may be empty.
    const double level = *planned.balance.months[0].thermalInstalled;
    panel.lines.push_back(
        {kInstalledStyle, {{frame.X(0), frame.Y(level)}, {frame.X(kMonths), frame.Y(level)}}});
  }
  for (const double v : panel.vertical.ticks) panel.gridY.push_back(frame.Y(v));
  AddMonthLabels(panel.plot, panel.horizontal, units, page.texts);
  AddVerticalLabels(panel.plot, panel.vertical, units, page.texts);
  AddAxisNames(panel, kLoadAxis, kMonthAxis, units, page);
  return panel;
}

}  // namespace

// Places the year and the curve side by side in the upper row and the balance across the whole
// width below. The plots have what is left between the title block and the bottom margin, so a
// study with more notes has lower plots.
PageLayout LayOutPlanPage(const PlannedStudy& planned, std::string_view planName, double width,
                          double height, const MeasureText& measure) {
  PageLayout page;
  page.width = width;
  page.height = height;
  // The smaller ratio, so that the design page fits both ways: a page 2 times as wide and 1.5
  // times as high is drawn at 1.5.
  page.scale = std::min(width / kDesignWidth, height / kDesignHeight);
  page.title = StudyHeading(planned.study);
  const PageUnits units{page.scale, measure};
  AddStyles(page);
  const double top = AddTitle(planned, planName, units, width, page) + units(kRowGap) / 2;
  const double left = units(kMargin);
  const double room = width - 2 * left;
  const double plots = height - units(kMargin) - top;
  const double upper = plots * kTopShare;
  const double mapWidth = room * kMapShare;
  // The slots must exist before they are assigned by index, and the number has to cover each value
  // of PlanPanel used below.
  page.panels.resize(3);
  page.panels[PanelIndex(PlanPanel::year)] =
      YearPanel(planned, {left, top, mapWidth - units(kColumnGap) / 2, upper}, units, page);
  // The map and the curve each give up half of kColumnGap at the line between them, so the gap
  // stays whole if kMapShare changes.
  page.panels[PanelIndex(PlanPanel::curve)] =
      CurvePanel(planned,
                 {left + mapWidth + units(kColumnGap) / 2, top,
                  room - mapWidth - units(kColumnGap) / 2, upper},
                 units, page);
  page.panels[PanelIndex(PlanPanel::balance)] = BalancePanel(
      planned, {left, top + upper + units(kRowGap), room, plots - upper - units(kRowGap)}, units,
      page);
  return page;
}

}  // namespace loadgraph::plot
