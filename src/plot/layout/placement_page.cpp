// The page of one study with its days as placed: the annual graph at the
// left, a row of the daily graph and the integral curve for each day, and
// the legend with the key of the placements.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "plan/integral.h"
#include "plot/layout/areas.h"
#include "plot/layout/day_table.h"
#include "plot/layout/keys.h"
#include "plot/layout/layout.h"
#include "plot/layout/level_areas.h"
#include "plot/layout/page_parts.h"

namespace loadgraph::plot {

namespace {

using namespace page_parts;

// The annual graph takes less of the width than on the page of studies: the
// days, with their placements, are what the page is for.
constexpr Shares kShares = {0.28, 0.40};

// The page's own texts, pango markup.
constexpr const char* kZonesKey = "границы зон";
constexpr const char* kZoneNames[] = {"базовая зона", "полупиковая зона", "пиковая зона"};

// Distances of the design page: the zones' names from the plot's left and
// from their boundaries, and the height they take.
constexpr double kZoneNameInset = 8;
constexpr double kZoneNameGap = 3;
constexpr double kZoneNameHeight = 20;

// Strips and bands closer than this share of the page's loads are one.
constexpr double kJoinShare = 1e-9;

// A placed day's integral curve shows the levels and energies its
// placements take, with this share of their range below them, so that a
// small triangle still spans a readable part of the plot.
constexpr double kRangeBelow = 0.08;

// The tables of the days take at most this share of the page's width, at
// this distance of the design page from the plots.
constexpr double kTableShare = 0.4;
constexpr double kTableGap = 36;

// The integral curves under the triangles are thinner than on the page of
// studies, by this share of their width.
constexpr double kThinCurve = 0.45;

// Where the styles of the lines over the daily graphs are, after the study's.
struct LineStyles {
  std::size_t thermal = 0;
  std::size_t zone = 0;
  std::size_t integral[2] = {};  // the days' integral curves, thinner
};

LineStyles AddLineStyles(PageLayout& page) {
  LineStyles styles{page.styles.size(), page.styles.size() + 1};
  page.styles.push_back({kThermalLine, kThermalWidth, {}, std::nullopt, kThermalLine});
  page.styles.push_back({kZoneLine, kZoneWidth, kZoneDash, std::nullopt, kZoneLine});
  for (const int series : {0, 1}) {
    CurveStyle thin = page.styles[StudyStyleIndex(0, series)];
    thin.width *= kThinCurve;
    styles.integral[series] = page.styles.size();
    page.styles.push_back(thin);
  }
  return styles;
}

// The key entries of each placement: its areas, and its pumping.
struct PlacementFills {
  std::size_t areas = 0;
  std::size_t pumping = 0;  // pumped storage only
};

struct Keys {
  std::vector<LegendKey> entries;
  std::vector<PlacementFills> fills;  // by placement
  LevelKeys levels;                   // of the peak need and the shaving
};

// The placements as the first day placed has them (every placed day has the
// same ones, in the same order), each with a fill of its own, its pumping
// another; then the lines.
Keys KeysOf(const PlacedStudy& placed, bool zones, LineStyles styles, PageLayout& page) {
  Keys keys;
  const auto add = [&](std::string text) {
    page.fills.push_back(PlacementFill(page.fills.size()));
    keys.entries.push_back({std::move(text), false, page.fills.size() - 1, 0});
    return page.fills.size() - 1;
  };
  const plan::DayPlacements* first = nullptr;
  for (const StudyDay day : kStudyDays) {
    if (!first && placed.Of(day).placed) first = &*placed.Of(day).placed;
  }
  if (first != nullptr) {
    for (const plan::Placement& placement : first->placements) {
      PlacementFills fills;
      fills.areas = add(placement.name);
      if (placement.kind == plan::PlacementKind::pumped)
        fills.pumping = add(placement.name + kPumpingKey);
      keys.fills.push_back(fills);
    }
    if (!first->placements.empty()) keys.entries.push_back({kThermalKey, true, {}, styles.thermal});
  }
  if (zones) keys.entries.push_back({kZonesKey, true, {}, styles.zone});
  keys.levels = AddLevelKeys(placed, page, keys.entries);
  return keys;
}

// The heights of the bands of the page, from the top down: a row for each
// day, each under the keys of its plots.
struct Bands {
  double titleTop = 0;
  double headingTop = 0;
  double keyMiddle[2] = {};
  double rowTop[2] = {};
  double rowHeight = 0;
  double plotBottom = 0;
  double legendTop = 0;
};

Bands BandsOf(double height, std::size_t titleLines, double legendHeight, const PageUnits& u) {
  Bands b;
  b.titleTop = u(kMargin);
  b.headingTop = b.titleTop + static_cast<double>(titleLines) * u(kTitleLine) + u(kTitleGap);
  b.keyMiddle[0] = b.headingTop + u(kHeadingRow + kKeyRow / 2);
  b.rowTop[0] = b.headingTop + u(kHeadingRow + kKeyRow);
  b.legendTop = height - u(kMargin) - legendHeight;
  b.plotBottom = b.legendTop - BelowPlot(u);
  const double rowGap = u(kTickGap + kTickLabelHeight + kKeyRow);
  b.rowHeight = std::max((b.plotBottom - b.rowTop[0] - rowGap) / 2, 0.0);
  b.rowTop[1] = b.rowTop[0] + b.rowHeight + rowGap;
  b.keyMiddle[1] = b.rowTop[1] - u(kKeyRow / 2);
  return b;
}

// A band of a placement's triangles, with what it gives there from load
// that pumping added: the top band takes it, as the pumping stands on top
// of the graph.
struct BandEnergy {
  Levels levels;
  double extra = 0;  // thousand MWh
};

std::vector<BandEnergy> BandEnergies(const plan::Placement& placement, double tolerance) {
  std::vector<BandEnergy> bands;
  for (const Levels& band : StripBands(placement.strips, tolerance)) bands.push_back({band});
  if (!bands.empty()) bands.back().extra = placement.zones.pumpedLoad;
  return bands;
}

// The levels and the energies that a placed day's triangles take, up to the
// day's maximum and its energy; none when nothing is placed.
struct PlacedRange {
  Range levels;
  Range energies;
};

std::optional<PlacedRange> RangeOf(std::span<const double> loads,
                                   const plan::DayPlacements& placed) {
  const double tolerance = kJoinShare * std::max(1.0, placed.zones.maximum);
  PlacedRange range;
  for (const plan::Placement& placement : placed.placements) {
    for (const BandEnergy& band : BandEnergies(placement, tolerance)) {
      const Reading ends[] = {band.levels.lower, band.levels.upper};
      range.levels.Add(ends);
      const Reading energies[] = {plan::Integral(loads, band.levels.lower),
                                  plan::Integral(loads, band.levels.upper) + band.extra};
      range.energies.Add(energies);
    }
  }
  if (!(range.levels.low < range.levels.high)) return std::nullopt;
  const double maximum = *std::max_element(loads.begin(), loads.end());
  const Reading top[] = {maximum};
  range.levels.Add(top);
  const Reading all[] = {plan::Integral(loads, maximum)};
  range.energies.Add(all);
  // Just below the lowest band.
  range.levels.low -= kRangeBelow * (range.levels.high - range.levels.low);
  range.energies.low -= kRangeBelow * (range.energies.high - range.energies.low);
  return range;
}

std::optional<PlacedRange> PlacedRangeOf(const Study& study, const PlacedStudy& placed,
                                         StudyDay day) {
  const auto& days = placed.Of(day).placed;
  if (!days) return std::nullopt;
  // PlaceStudies places a day only when its loads are placeable.
  return RangeOf(*plan::PlaceableLoads(HourlyLoads(study, day)), *days);
}

// The levels' axis of a day's integral curve: the daily graph's, or over
// what the day's placements take.
Axis IntegralLevels(const Study& study, const PlacedStudy& placed, StudyDay day, const Columns& c,
                    const Bands& bands, const PageUnits& u) {
  const std::optional<PlacedRange> range = PlacedRangeOf(study, placed, day);
  if (!range) return c.dailyLoads;
  return LegibleAxis(range->levels.low, range->levels.high, kVerticalIntervals, false,
                     bands.rowHeight, false, u);
}

// The tables of the days beside their plots, at one size: that at which
// the longer one's lines fit the row and the wider one takes at most
// kTableShare of the page's room; none without the options asked.
struct DayTables {
  std::array<DayTable, 2> days;
  double share = 1;
  double width = 0;
};

DayTables TablesOf(const PlacedStudy& placed, const plan::PlacementOptions* asked, double room,
                   double rowHeight, const PageUnits& u) {
  DayTables tables;
  if (asked == nullptr) return tables;
  tables.share = kDayTableShare;
  for (const StudyDay day : kStudyDays) {
    DayTable& table = tables.days[static_cast<std::size_t>(day)];
    table = DayTableOf(placed.Of(day), RequestsOf(*asked, day), *asked);
    tables.share = std::min(tables.share, DayTableShare(table, kTableShare * room, rowHeight, u));
  }
  for (const DayTable& table : tables.days) {
    tables.width = std::max(tables.width, DayTableWidth(table, tables.share, u));
  }
  return tables;
}

// The shares of the plots, the annual graph's widened where the tables
// leave it too narrow for its twelve month numbers side by side.
Shares SharesFor(std::span<const Study> studies, double width, double annualHeight,
                 double rowHeight, bool fit, const PageUnits& u) {
  const Columns first = ColumnsOf(studies, width, annualHeight, rowHeight, fit, kShares, u);
  const double plots = first.annualWidth / kShares.annual;
  const double months = kMonths * (u.TextWidth("12") + u(kLabelSpacing) / 2);
  if (plots <= 0 || first.annualWidth >= months) return kShares;
  return {std::min(months / plots, 1 - kShares.daily - kShares.annual), kShares.daily};
}

// The day's curve alone of the study's two.
void KeepSeries(Panel& panel, int series) {
  std::erase_if(panel.curves, [series](const Curve& curve) { return curve.series != series; });
}

// The level at a page height of the plot.
double LevelAt(const Panel& panel, double y) {
  const Axis& a = panel.vertical;
  return a.min + (PlotBottom(panel) - y) / panel.plot.height * (a.max - a.min);
}

// Whether a box of the plot is clear of the integral curve, which between
// two levels lies between their energies, and of the areas already there.
bool Clear(const Panel& panel, std::span<const double> day, const Rect& box, double pad) {
  const PlotFrame frame{panel.plot, panel.horizontal, panel.vertical};
  const double bottom = box.top + box.height;
  const double from = frame.X(plan::Integral(day, LevelAt(panel, bottom))) - pad;
  const double to = frame.X(plan::Integral(day, LevelAt(panel, box.top))) + pad;
  if (box.left < to && from < box.left + box.width) return false;
  // Each triangle by the rectangle around it.
  for (const Area& area : panel.areas) {
    for (const auto& polygon : area.polygons) {
      if (polygon.empty()) continue;
      double left = polygon.front().x, right = left, top = polygon.front().y, low = top;
      for (const Point& p : polygon) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), low = std::max(low, p.y);
      }
      if (box.left < right && left < box.left + box.width && box.top < low && top < bottom)
        return false;
    }
  }
  return true;
}

// The zones' names on the integral curve, each beside the boundary below it
// or above it: at the plot's left, or else at its right, where it keeps
// inside the plot and clear of the name below it, of the curve and of the
// placements' triangles; a name without such room is left out.
void AddZoneNames(const Panel& panel, std::span<const double> day, const plan::DayZones& zones,
                  const PageUnits& u, std::vector<Text>& texts) {
  const double minimum = PageY(panel.plot, panel.vertical, zones.minimum);
  const double mean = PageY(panel.plot, panel.vertical, zones.mean);
  const double h = u(kZoneNameHeight), gap = u(kZoneNameGap), inset = u(kZoneNameInset);
  struct Name {
    const char* text;
    double top;
  };
  const Name names[] = {{kZoneNames[0], minimum + gap},
                        {kZoneNames[1], minimum - gap - h},
                        {kZoneNames[2], mean - gap - h}};
  double above = PlotBottom(panel);  // the top of the name set below this one
  for (const Name& name : names) {
    if (!std::isfinite(name.top) || name.top < panel.plot.top || name.top + h > above) continue;
    const double width = std::min(u.TextWidth(name.text, true), panel.plot.width - 2 * inset);
    const double lefts[] = {panel.plot.left + inset,
                            panel.plot.left + panel.plot.width - inset - width};
    for (const double left : lefts) {
      if (!Clear(panel, day, {left, name.top, width, h}, inset)) continue;
      texts.push_back({name.text,
                       {left, name.top + h / 2},
                       TextRole::axisName,
                       Align::start,
                       true,
                       width + u(0.5),
                       true,
                       Cut::end});
      above = name.top;
      break;
    }
  }
}

// What the days' plots are drawn with: the key's fills, the lines' styles,
// whether the zones are drawn.
struct Drawing {
  const Keys& keys;
  LineStyles styles;
  bool zones;
  const PageUnits& u;
};

struct DayPanels {
  Panel& daily;
  Panel& integral;
};

// A placed day's areas, lines and zones in its two plots.
void AddPlacedDay(const Study& study, StudyDay day, const plan::DayPlacements& placed,
                  const Drawing& drawing, DayPanels panels, std::vector<Text>& texts) {
  const Keys& keys = drawing.keys;
  // PlaceStudies places a day only when its loads are placeable.
  const std::vector<double> loads = *plan::PlaceableLoads(HourlyLoads(study, day));
  const PlotFrame daily{panels.daily.plot, panels.daily.horizontal, panels.daily.vertical};
  const PlotFrame integral{panels.integral.plot, panels.integral.horizontal,
                           panels.integral.vertical};
  const double tolerance = kJoinShare * std::max(1.0, placed.zones.maximum);
  std::vector<double> pumpedTop(loads.size(), 0.0);
  for (std::size_t i = 0; i < placed.placements.size() && i < keys.fills.size(); ++i) {
    const plan::Placement& placement = placed.placements[i];
    const PlacementFills fills = keys.fills[i];
    if (!placement.strips.empty()) {
      panels.daily.areas.push_back(StripArea(placement.strips, daily, tolerance, fills.areas));
    }
    // What it gives from the pumping of a plant before it stands on that
    // pumping, over its fill.
    const std::vector<plan::Strip> fromPumping = PumpedLoadStrips(placement, pumpedTop, tolerance);
    if (!fromPumping.empty()) {
      panels.daily.areas.push_back(StripArea(fromPumping, daily, tolerance, fills.areas));
    }
    const std::vector<plan::Strip> pumping = PumpingStrips(placement);
    if (!pumping.empty()) {
      panels.daily.areas.push_back(StripArea(pumping, daily, tolerance, fills.pumping));
    }
    for (const plan::Strip& strip : pumping) {
      pumpedTop[static_cast<std::size_t>(strip.hour)] = strip.upper;
    }
    for (const BandEnergy& band : BandEnergies(placement, tolerance)) {
      panels.integral.areas.push_back(
          BandTriangle(loads, band.levels, integral, fills.areas, band.extra));
    }
  }
  if (!placed.placements.empty()) {
    panels.daily.lines.push_back(StepLine(placed.residual, daily, drawing.styles.thermal));
  }
  if (!drawing.zones) return;
  for (const PlotFrame* frame : {&daily, &integral}) {
    Panel& panel = frame == &daily ? panels.daily : panels.integral;
    for (const double level : {placed.zones.minimum, placed.zones.mean}) {
      panel.lines.push_back(LevelLine(level, *frame, drawing.styles.zone));
    }
  }
  AddZoneNames(panels.integral, loads, placed.zones, drawing.u, texts);
}

}  // namespace

PageLayout LayOutPlacementPage(const Study& study, const PlacedStudy& placed, bool zones,
                               double width, double height, bool fit, const MeasureText& measure,
                               const PageFooter& footer, const plan::PlacementOptions* asked) {
  const PageUnits u = UnitsOf(width, height, measure);
  const std::span<const Study> studies(&study, 1);
  PageLayout page = StartPage(studies, width, height, u);
  const LineStyles styles = AddLineStyles(page);
  const Keys keys = KeysOf(placed, zones, styles, page);
  const Drawing drawing{keys, styles, zones, u};

  const double room = width - 2 * u(kMargin);
  const std::vector<std::string> titleLines = TitleLines(studies, room, u);
  const LegendPlan legend = PlanLegend(studies, room, u);
  const int keyLines = LegendKeyLines(keys.entries, room, u);
  const Bands bands =
      BandsOf(height, titleLines.size(),
              legend.Height(u) + LegendKeyHeight(keyLines, u) + FooterHeight(footer, u), u);
  const double annualHeight = bands.plotBottom - bands.rowTop[0];

  const DayTables tables = TablesOf(placed, asked, room, bands.rowHeight, u);
  const double plotsWidth = tables.width > 0 ? width - tables.width - u(kTableGap) : width;
  const Columns c =
      ColumnsOf(studies, plotsWidth, annualHeight, bands.rowHeight, fit,
                SharesFor(studies, plotsWidth, annualHeight, bands.rowHeight, fit, u), u);
  std::vector<Panel> panels(5);
  Panel& annual = panels[PanelIndex(PlacementPanel::annual)];
  annual.vertical = c.annualLoads;
  annual.horizontal = EvenAxis(kMonths, 1);
  annual.plot = PlotRect(c.annualLeft, bands.rowTop[0], c.annualWidth, annualHeight);
  FinishPanel(annual, PanelKind::annual, studies, u);

  AddTitleBlock(titleLines, width / 2, bands.titleTop, room, u, page.texts);
  Texts texts{page.texts, u};
  AddAnnualTexts(annual, c, bands.headingTop, bands.keyMiddle[0], 1, texts, page);
  const auto rowPlot = [&](double left, double plotWidth, int row) {
    return PlotRect(left, bands.rowTop[row], plotWidth, bands.rowHeight);
  };
  // The rows' plots are as wide, so they share the hours' axis; a placed
  // day's integral curve has axes of its own, over what its placements take,
  // its levels labelled beside it.
  const Axis hours = HourAxis(rowPlot(c.dailyLeft, c.dailyWidth, 0), u);
  const std::array<Axis, 2> levels = {IntegralLevels(study, placed, StudyDay::winter, c, bands, u),
                                      IntegralLevels(study, placed, StudyDay::summer, c, bands, u)};
  const double levelLabels =
      std::max(WidestTickLabel(levels[0], u), WidestTickLabel(levels[1], u)) + u(kTickGap);
  const double integralLeft = c.integralLeft + levelLabels;
  const double integralWidth = c.integralWidth - levelLabels;
  const Axis energies = EnergyAxis(studies, rowPlot(integralLeft, integralWidth, 0), fit, u);
  for (const StudyDay day : kStudyDays) {
    const int row = static_cast<int>(day);
    const bool winter = day == StudyDay::winter;
    Panel& daily =
        panels[PanelIndex(winter ? PlacementPanel::winterDay : PlacementPanel::summerDay)];
    Panel& integral = panels[PanelIndex(winter ? PlacementPanel::winterIntegral
                                               : PlacementPanel::summerIntegral)];
    daily.vertical = c.dailyLoads;
    integral.vertical = levels[static_cast<std::size_t>(row)];
    daily.plot = rowPlot(c.dailyLeft, c.dailyWidth, row);
    integral.plot = rowPlot(integralLeft, integralWidth, row);
    daily.horizontal = hours;
    const std::optional<PlacedRange> range = PlacedRangeOf(study, placed, day);
    integral.horizontal = range ? LegibleAxis(range->energies.low, range->energies.high,
                                              kEnergyIntervals, false, integral.plot.width, true, u)
                                : energies;
    FinishPanel(daily, PanelKind::daily, studies, u);
    FinishPanel(integral, PanelKind::integral, studies, u);
    KeepSeries(daily, row);
    KeepSeries(integral, row);
    for (Curve& curve : integral.curves) curve.style = styles.integral[row];
    integral.areasOverCurves = true;
    if (const auto& days = placed.Of(day).placed) {
      AddPlacedDay(study, day, *days, drawing, {daily, integral}, page.texts);
      AddLevelAreas(keys.levels, *plan::PlaceableLoads(HourlyLoads(study, day)), placed.Of(day),
                    {daily.plot, daily.horizontal, daily.vertical}, daily);
    }

    if (winter) {
      texts.Heading(daily, kHeadings[1], bands.headingTop);
      texts.Heading(integral, kHeadings[2], bands.headingTop);
    }
    const KeyEntry key[] = {{kDayKeys[row], StudyStyleIndex(0, row)}};
    AddKey(daily.plot, key, bands.keyMiddle[row], u, page);
    const KeyEntry thinKey[] = {{kDayKeys[row], styles.integral[row]}};
    AddKey(integral.plot, thinKey, bands.keyMiddle[row], u, page);
    AddVerticalLabels(daily.plot, daily.vertical, u, page.texts);
    AddVerticalLabels(integral.plot, integral.vertical, u, page.texts);
    AddHorizontalLabels(daily.plot, daily.horizontal, u, page.texts);
    AddHorizontalLabels(integral.plot, integral.horizontal, u, page.texts);
    texts.VerticalName(daily, kLoadAxis, c.dailyLabels, bands.keyMiddle[row]);
    if (tables.width > 0) {
      AddDayTable(tables.days[static_cast<std::size_t>(row)],
                  {width - u(kMargin) - tables.width, bands.rowTop[row]}, tables.share, u,
                  page.texts);
    }
    if (!winter) {
      texts.HorizontalName(daily, kHourAxis);
      texts.HorizontalName(integral, kEnergyAxis);
    }
  }
  AddLegend(legend, studies, u(kMargin), bands.legendTop, room, u, page);
  AddLegendKeys(keys.entries, u(kMargin), bands.legendTop + legend.Height(u), room, u, page);
  AddFooter(footer, ReportPaths(studies), width, height, u, page.texts);
  page.panels = std::move(panels);
  return page;
}

}  // namespace loadgraph::plot
