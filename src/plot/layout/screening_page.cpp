/*
 * Turns a study's screening into two plots, one above the other, on one scale of hours. OptionsOf
 * lists the technologies and unserved energy, and KeysOf puts their fills and line styles on the
 * page and notes the indexes in each option, which the areas and lines need later. The heights of
 * the keys, note and warnings are found before RowsOf shares out what remains between the plots;
 * axes and frames follow, and only then can anything be placed by hour and value. Options point
 * into the study and bands into the options, so neither may change while the page is laid out.
 */
#include "plot/layout/screening_page.h"

// The screening page of a planned study: the options' cost lines over the
// hours a year above the thermal load-duration curve, each option's band
// of the curve filled, the crossovers dropped onto it.

#include <algorithm>
#include <cmath>

#include "plot/layout/duration_areas.h"
#include "plot/layout/keys.h"
#include "plot/layout/page_parts.h"
#include "plot/layout/plan_page_parts.h"
#include "plot/layout/plan_pages.h"

namespace loadgraph::plot {

namespace {

using namespace page_parts;
using namespace plan_parts;

// The page's own texts, pango markup, and the fronts of plain ones.
constexpr const char* kCostsHeading = "Удельные затраты по числу часов использования";
constexpr const char* kCurveHeading = "Оптимальная структура мощности ТЭС";
constexpr const char* kUseAxis = "число часов использования, ч";
constexpr const char* kCostAxis = "затраты на 1 МВт в год";
constexpr const char* kCrossoverKey = "смена наивыгоднейшей технологии";
constexpr const char* kCostKey = "затраты: ";
constexpr const char* kTotalNote = "Суммарные затраты: ";
constexpr const char* kYearly = " в год";

// The cost lines' share of the height the two plots take, and the room
// before a band's label.
constexpr double kCostsShare = 0.42;
constexpr double kLabelInset = 10;

// An option of the screening: a technology's row or unserved energy's.
struct Option {
  // Points into the study's screening, which must outlive the option.
  const plan::ScreeningRow* row;
  bool unserved;
  // Indexes into the page's fills and styles, 0 until KeysOf sets them.
  std::size_t fill = 0;
  std::size_t line = 0;
};

// Technologies keep the screening's order and unserved energy comes last. The place in this list
// picks the colour and dash, so a new order would recolour the page.
std::vector<Option> OptionsOf(const plan::Screening& screening) {
  std::vector<Option> options;
  for (const plan::ScreeningRow& row : screening.rows) options.push_back({&row, false});
  if (screening.unserved) options.push_back({&*screening.unserved, true});
  return options;
}

std::string Megawatts(double megawatts) {
  return TickLabel(std::round(megawatts), 1) + " МВт";
}

std::string WithCurrency(std::string text, const std::optional<std::string>& currency) {
  return currency ? text + ", " + *currency : text;
}

// `curve` and `crossover` are indexes into the page's styles, not into `entries`.
struct ScreeningKeys {
  std::vector<LegendKey> entries;
  std::size_t curve = 0, crossover = 0;
};

// Must run before CostLine and BandArea, which use the indexes it writes into the options. The
// keys come as all the fills, all the cost lines, the curve and the crossover: three options give
// 3 + 3 + 2 = 8 entries. An option without capacity has its keys too.
ScreeningKeys KeysOf(std::vector<Option>& options, PageLayout& page) {
  ScreeningKeys keys;
  for (std::size_t i = 0; i < options.size(); ++i) {
    Option& o = options[i];
    page.fills.push_back(OptionFill(i));
    // The index is taken from the list's size after the push, not from `i`, so it holds whatever
    // the page already has.
    o.fill = page.fills.size() - 1;
    keys.entries.push_back({o.row->name + " · " + Megawatts(o.row->capacity), false, o.fill, 0});
  }
  for (std::size_t i = 0; i < options.size(); ++i) {
    Option& o = options[i];
    page.styles.push_back(OptionLine(i));
    o.line = page.styles.size() - 1;
    keys.entries.push_back({kCostKey + o.row->name, false, {}, o.line});
  }
  page.styles.push_back(kThermalCurve);
  keys.curve = page.styles.size() - 1;
  keys.entries.push_back({kThermalKey, true, {}, keys.curve});
  page.styles.push_back(kCrossoverLine);
  keys.crossover = page.styles.size() - 1;
  keys.entries.push_back({kCrossoverKey, true, {}, keys.crossover});
  return keys;
}

// L_1 .. L_H at 1..H from the highest down, heights below 0 as 0, and
// L_{H+1} = 0, as the screening takes them.
std::vector<double> Levels(std::span<const double> curve) {
  // Two more places than the curve: index 0, which only makes the hours count from 1, and the
  // closing 0. A curve of 900, 700, -20 gives 0, 900, 700, 0, 0; an empty one gives 0, 0, so
  // levels[1] can still be read.
  std::vector<double> levels(curve.size() + 2, 0.0);
  for (std::size_t k = 0; k < curve.size(); ++k) levels[k + 1] = std::max(curve[k], 0.0);
  return levels;
}

// The cost of one megawatt used for `hours` in the year: fixed 3000 and variable 2 give 4000 at
// 500 hours.
double Cost(const plan::ScreeningRow& row, double hours) {
  return row.fixed + row.variable * hours;
}

// The highest cost a technology's line reaches in the year; unserved
// energy's line leaves the plot where it passes that.
double HighestCost(const plan::Screening& screening) {
  double highest = 0;
  for (const plan::ScreeningRow& row : screening.rows) {
    highest = std::max(highest, Cost(row, screening.hours));
  }
  // With no technologies, or with all of their costs 0, unserved energy's line sets the scale
  // instead.
  if (highest == 0 && screening.unserved) highest = Cost(*screening.unserved, screening.hours);
  return highest;
}

// The line is straight, so two points are enough. One that passes the axis's top ends where fixed
// + variable * h equals it: with a top of 10000, fixed 0 and variable 50, that is at hour 200.
Line CostLine(const Option& o, const PlotFrame& frame, int hours) {
  const plan::ScreeningRow& row = *o.row;
  double end = hours;
  if (Cost(row, end) > frame.vertical.max && row.variable > 0) {
    // A fixed cost already above the axis would give an hour below 0; it is held at 0, and the
    // line shrinks to a point at the top.
    end = std::max((frame.vertical.max - row.fixed) / row.variable, 0.0);
  }
  // Both heights are held to the axis's top as well, which also covers a line with no variable
  // cost that lies above it.
  return {o.line,
          {{frame.X(0), frame.Y(std::min(row.fixed, frame.vertical.max))},
           {frame.X(end), frame.Y(std::min(Cost(row, end), frame.vertical.max))}}};
}

// The band of an option: the curve between its bottom and top levels, as
// the steps of the curve clipped to the top, over the hours whose load
// lies above the bottom.
Area BandArea(double bottom, double top, std::span<const double> levels, const PlotFrame& frame,
              std::size_t fill) {
  // Levels 0, 900, 700, 700, 300, 0 with bottom 300 and top 800 give a step at 800 over hours 0 to
  // 1 and one at 700 over 1 to 3. Hour 4 is not above the bottom, so the outline drops there and
  // closes.
  std::vector<Point> polygon = {{frame.X(0), frame.Y(bottom)}};
  const std::size_t hours = levels.size() - 2;
  std::size_t from = 1;
  // Ends at the first hour not above the bottom, which is right only because the levels never rise
  // from hour to hour.
  while (from <= hours && levels[from] > bottom) {
    const double y = std::min(levels[from], top);
    // Hours of one clipped height become a single step. The exact comparison works because equal
    // levels are plain copies, with no arithmetic between them.
    std::size_t to = from + 1;
    while (to <= hours && levels[to] > bottom && std::min(levels[to], top) == y) ++to;
    // Hour k takes the stretch from k - 1 to k on the axis, hence the 1 taken off both ends.
    polygon.push_back({frame.X(static_cast<double>(from - 1)), frame.Y(y)});
    polygon.push_back({frame.X(static_cast<double>(to - 1)), frame.Y(y)});
    from = to;
  }
  polygon.push_back({frame.X(static_cast<double>(from - 1)), frame.Y(bottom)});
  polygon.push_back(polygon.front());
  Area area;
  area.fill = fill;
  // Copied here and moved in the next line; the other way round the outline would be lost.
  area.outline.push_back(polygon);
  area.polygons.push_back(std::move(polygon));
  return area;
}

// Levels in the curve's own units, not page heights. The option belongs to the caller's vector,
// which must not grow while bands are in use.
struct Band {
  const Option* option;
  double bottom, top;
};

// An option that is cheapest from hour a to hour b fills the curve between L_{b+1} and L_a. With
// levels 0, 900, 700, 700, 300, 0 a run of 2 to 3 lies between 300 and 700, and a run of 4 to 4
// between 0 and 300. Runs that follow one another share a level, so their bands meet without a
// gap. The hours must lie in 1..H, as they index the levels unchecked.
std::vector<Band> BandsOf(const std::vector<Option>& options, std::span<const double> levels) {
  std::vector<Band> bands;
  for (const Option& o : options) {
    if (!(o.row->capacity > 0) || !o.row->fromHour || !o.row->toHour) continue;
    bands.push_back({&o, levels[static_cast<std::size_t>(*o.row->toHour) + 1],
                     levels[static_cast<std::size_t>(*o.row->fromHour)]});
  }
  return bands;
}

// Where the cheapest option changes: at hour t the option of the run after
// it starts, its band's top L_{t+1}; dropped from its cost line over the
// costs' plot and onto the curve, and from there across to the axis.
void AddCrossovers(const std::vector<Option>& options, std::span<const double> levels,
                   const PlotFrame& costs, const PlotFrame& curve, std::size_t style,
                   Panel& costPanel, Panel& curvePanel) {
  for (const Option& o : options) {
    // A run from hour 1 starts at the axis itself, so nothing changes there and no line is drawn.
    if (!o.row->fromHour || *o.row->fromHour <= 1) continue;
    // The run's first hour starts at t: a run from hour 2 has its crossover at 1 on the axis, with
    // the level L_2.
    const double t = *o.row->fromHour - 1;
    const double cost = std::min(Cost(*o.row, t), costs.vertical.max);
    const double level = levels[static_cast<std::size_t>(*o.row->fromHour)];
    costPanel.lines.push_back(
        {style, {{costs.X(t), costs.Y(cost)}, {costs.X(t), costs.Y(costs.vertical.min)}}});
    curvePanel.lines.push_back({style,
                                {{curve.X(t), curve.Y(curve.vertical.max)},
                                 {curve.X(t), curve.Y(level)},
                                 {curve.X(0), curve.Y(level)}}});
  }
}

// Page heights already scaled, ready to be used as they are.
struct Rows {
  double costsHeading = 0, costsKey = 0, costsTop = 0, costsHeight = 0;
  double curveHeading = 0, curveKey = 0, curveTop = 0, curveHeight = 0;
  double keysTop = 0, noteTop = 0, warningsTop = 0;
};

// Works from both ends: the costs' heading, key and plot go down from `top`, while the warnings,
// note and keys are stacked up from the bottom margin. What is left between them goes to the
// plots. A new row has to be taken from one of these ends, or it will overlap a plot.
Rows RowsOf(double top, double height, double keysHeight, double noteHeight, double warningsHeight,
            const PageUnits& u) {
  Rows r;
  r.costsHeading = top;
  r.costsKey = top + u(kHeadingRow + kKeyRow / 2 - kNameLift);
  r.costsTop = top + u(kHeadingRow + kKeyRow);
  r.warningsTop = height - u(kMargin) - warningsHeight;
  r.noteTop = r.warningsTop - noteHeight;
  r.keysTop = r.noteTop - keysHeight;
  const double curveBottom = r.keysTop - BelowPlot(u);
  // All that stands between the two plots. It must match what curveHeading and curveTop add below,
  // or the second plot would miss its bottom edge.
  const double between = u(kTickGap + kTickLabelHeight + kTitleGap + kHeadingRow + kKeyRow);
  // On a page too low for the texts the plots get height 0, not a negative one. With 500 to share,
  // the costs take 210 and the curve 290.
  const double plots = std::max(curveBottom - r.costsTop - between, 0.0);
  r.costsHeight = plots * kCostsShare;
  r.curveHeading = r.costsTop + r.costsHeight + u(kTickGap + kTickLabelHeight + kTitleGap);
  r.curveKey = r.curveHeading + u(kHeadingRow + kKeyRow / 2 - kNameLift);
  r.curveTop = r.curveHeading + u(kHeadingRow + kKeyRow);
  r.curveHeight = std::max(curveBottom - r.curveTop, 0.0);
  return r;
}

// Rows as AddTextLines sets them, in the axis names' role.
void AddLines(std::span<const std::string> lines, double left, double top, const PageUnits& u,
              PageLayout& page) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    page.texts.push_back({lines[i],
                          {left, top + (static_cast<double>(i) + 0.5) * u(kTextLine)},
                          TextRole::axisName,
                          Align::start,
                          true});
  }
}

}  // namespace

FillStyle OptionFill(std::size_t option) {
  return PlacementFill(option);
}

CurveStyle OptionLine(std::size_t option) {
  // Solid, dashed, dotted, dash-dotted and long-dashed, then again.
  static constexpr std::array<Dash, 5> kDashes = {{
      {{0, 0, 0, 0}, 0},
      {{10, 5, 0, 0}, 2},
      {{2, 4, 0, 0}, 2},
      {{12, 4, 2, 4}, 4},
      {{20, 6, 0, 0}, 2},
  }};
  // The colour is the band's own, so that a cost line and its band can be matched. Dashes repeat
  // after five: option 5 is solid again and differs from option 0 by its colour only, if at all.
  return {OptionFill(option).colour, 2.5, kDashes[option % kDashes.size()], std::nullopt, {}};
}

PageLayout LayOutScreeningPage(const PlannedStudy& study, std::string_view planName, double width,
                               double height, const MeasureText& measure) {
  PlanPageStart start = StartPlanPage(study, planName, width, height, measure);
  PageLayout& page = start.page;
  const PageUnits& u = start.units;
  // A study without a screening gets the page with its title and plan's line alone. The move is
  // needed, as a member of a local would otherwise be copied.
  if (!study.mix.screening) return std::move(start.page);
  const plan::Screening& screening = *study.mix.screening;
  std::vector<Option> options = OptionsOf(screening);
  const ScreeningKeys keys = KeysOf(options, page);
  const std::optional<std::string>& currency = study.mix.currency;
  const std::vector<std::string> note =
      WrappedLines(kTotalNote + TickLabel(std::round(screening.cost), 1) +
                       (currency ? " " + *currency : "") + kYearly,
                   start.room, u);
  const std::vector<std::string> warnings = WarningLines(study.year, start.room, u);
  // The keys, note and warnings are already broken into lines here, because their counts decide
  // how much height the plots keep.
  const Rows r =
      RowsOf(start.top, height, LegendKeyHeight(LegendKeyLines(keys.entries, start.room, u), u),
             LinesHeight(note.size(), u), LinesHeight(warnings.size(), u), u);
  const std::vector<double> levels = Levels(study.placed.thermalCurve);

  // Made at its full size at once: `costs` and `curve` refer to its elements, and growing it later
  // would leave them dangling.
  std::vector<Panel> panels(2);
  Panel& costs = panels[PanelIndex(ScreeningPanel::costs)];
  Panel& curve = panels[PanelIndex(ScreeningPanel::curve)];
  costs.vertical =
      LegibleAxis(0, HighestCost(screening), kVerticalIntervals, true, r.costsHeight, false, u);
  curve.vertical = LegibleAxis(0, levels.size() > 1 ? levels[1] : 0, kVerticalIntervals, true,
                               r.curveHeight, false, u);
  // The wider of the two columns of labels serves both plots. They then share their left edge and
  // width, and an hour has the same x in each, so a crossover dropped in the upper plot carries on
  // straight in the lower one.
  const double labels =
      std::max(WidestTickLabel(costs.vertical, u), WidestTickLabel(curve.vertical, u)) +
      u(kTickGap);
  const double left = u(kMargin) + labels;
  const double right = width - u(kMargin + kRightOverhang);
  costs.plot = PlotRect(left, r.costsTop, right - left, r.costsHeight);
  curve.plot = PlotRect(left, r.curveTop, right - left, r.curveHeight);
  costs.horizontal = DurationAxis(screening.hours, costs.plot.width, u);
  curve.horizontal = costs.horizontal;
  AddGrid(costs);
  AddGrid(curve);
  // Made only when the plots and axes are final, since every point below is placed through them.
  const PlotFrame costFrame{costs.plot, costs.horizontal, costs.vertical};
  const PlotFrame curveFrame{curve.plot, curve.horizontal, curve.vertical};

  const std::vector<Band> bands = BandsOf(options, levels);
  for (const Band& band : bands) {
    curve.areas.push_back(BandArea(band.bottom, band.top, levels, curveFrame, band.option->fill));
  }
  curve.lines.push_back(DurationLine(study.placed.thermalCurve, curveFrame, keys.curve));
  for (const Option& o : options) costs.lines.push_back(CostLine(o, costFrame, screening.hours));
  AddCrossovers(options, levels, costFrame, curveFrame, keys.crossover, costs, curve);

  Texts texts{page.texts, u};
  texts.Heading(costs, kCostsHeading, r.costsHeading);
  AddVerticalLabels(costs.plot, costs.vertical, u, page.texts);
  AddHorizontalLabels(costs.plot, costs.horizontal, u, page.texts);
  // The currency is the study's own text and may be long, so the name is held to the page's room
  // and cut at its end.
  page.texts.push_back({WithCurrency(kCostAxis, currency),
                        {costs.plot.left - labels, r.costsKey},
                        TextRole::axisName,
                        Align::start,
                        true,
                        start.room,
                        false,
                        Cut::end});
  texts.Heading(curve, kCurveHeading, r.curveHeading);
  AddVerticalLabels(curve.plot, curve.vertical, u, page.texts);
  AddHorizontalLabels(curve.plot, curve.horizontal, u, page.texts);
  texts.VerticalName(curve, kLoadAxis, labels, r.curveKey);
  texts.HorizontalName(curve, kUseAxis);
  // Each band named with its MW in its middle, where the band holds a line.
  for (const Band& band : bands) {
    const double top = curveFrame.Y(band.top), bottom = curveFrame.Y(band.bottom);
    // The page's y grows downwards, so the bottom's is the larger. A band lower than a line of
    // text goes unnamed here, and its key still gives its name and megawatts.
    if (bottom - top < u(kTickLabelHeight)) continue;
    page.texts.push_back({band.option->row->name + " · " + Megawatts(band.option->row->capacity),
                          {curve.plot.left + u(kLabelInset), (top + bottom) / 2},
                          TextRole::legend,
                          Align::start,
                          true,
                          curve.plot.width - u(2 * kLabelInset),
                          false});
  }
  AddLegendKeys(keys.entries, u(kMargin), r.keysTop, start.room, u, page);
  AddLines(note, u(kMargin), r.noteTop, u, page);
  AddWarningLines(warnings, u(kMargin), r.warningsTop, u, page);
  // Handed over last, when the areas, lines and names have all been added to the panels.
  page.panels = std::move(panels);
  return std::move(start.page);
}

}  // namespace loadgraph::plot
