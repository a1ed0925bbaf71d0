#include "plot/layout/placement_page.h"

// The page of one study with its days as placed: the annual graph at the
// left, a row of the daily graph and the integral curve for each day, and
// the legend with the key of the placements.

#include <algorithm>
#include <cmath>

#include "plan/integral.h"
#include "plot/layout/areas.h"
#include "plot/layout/keys.h"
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

// Where the styles of the lines over the daily graphs are, after the study's.
struct LineStyles {
  std::size_t thermal = 0;
  std::size_t zone = 0;
};

LineStyles AddLineStyles(PageLayout& page) {
  const LineStyles styles{page.styles.size(), page.styles.size() + 1};
  page.styles.push_back({kThermalLine, kThermalWidth, {}, std::nullopt, kThermalLine});
  page.styles.push_back({kZoneLine, kZoneWidth, kZoneDash, std::nullopt, kZoneLine});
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
  for (std::size_t i = 0; i < placed.placements.size() && i < keys.fills.size(); ++i) {
    const plan::Placement& placement = placed.placements[i];
    const PlacementFills fills = keys.fills[i];
    if (!placement.strips.empty()) {
      panels.daily.areas.push_back(StripArea(placement.strips, daily, tolerance, fills.areas));
    }
    const std::vector<plan::Strip> pumping = PumpingStrips(placement);
    if (!pumping.empty()) {
      panels.daily.areas.push_back(StripArea(pumping, daily, tolerance, fills.pumping));
    }
    for (const Levels& band : StripBands(placement.strips, tolerance)) {
      panels.integral.areas.push_back(BandTriangle(loads, band, integral, fills.areas));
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
                               double width, double height, bool fit, const MeasureText& measure) {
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
      BandsOf(height, titleLines.size(), legend.Height(u) + LegendKeyHeight(keyLines, u), u);
  const double annualHeight = bands.plotBottom - bands.rowTop[0];

  const Columns c = ColumnsOf(studies, width, annualHeight, bands.rowHeight, fit, kShares, u);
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
  // The rows' plots are as wide, so they share their horizontal axes.
  const Axis hours = HourAxis(rowPlot(c.dailyLeft, c.dailyWidth, 0), u);
  const Axis energies = EnergyAxis(studies, rowPlot(c.integralLeft, c.integralWidth, 0), fit, u);
  for (const StudyDay day : kStudyDays) {
    const int row = static_cast<int>(day);
    const bool winter = day == StudyDay::winter;
    Panel& daily =
        panels[PanelIndex(winter ? PlacementPanel::winterDay : PlacementPanel::summerDay)];
    Panel& integral = panels[PanelIndex(winter ? PlacementPanel::winterIntegral
                                               : PlacementPanel::summerIntegral)];
    daily.vertical = integral.vertical = c.dailyLoads;
    daily.plot = rowPlot(c.dailyLeft, c.dailyWidth, row);
    integral.plot = rowPlot(c.integralLeft, c.integralWidth, row);
    daily.horizontal = hours;
    integral.horizontal = energies;
    FinishPanel(daily, PanelKind::daily, studies, u);
    FinishPanel(integral, PanelKind::integral, studies, u);
    KeepSeries(daily, row);
    KeepSeries(integral, row);
    if (const auto& days = placed.Of(day).placed) {
      AddPlacedDay(study, day, *days, drawing, {daily, integral}, page.texts);
    }

    if (winter) {
      texts.Heading(daily, kHeadings[1], bands.headingTop);
      texts.Heading(integral, kHeadings[2], bands.headingTop);
    }
    const KeyEntry key[] = {{kDayKeys[row], StudyStyleIndex(0, row)}};
    AddKey(daily.plot, key, bands.keyMiddle[row], u, page);
    AddKey(integral.plot, key, bands.keyMiddle[row], u, page);
    AddVerticalLabels(daily.plot, daily.vertical, u, page.texts);
    AddHorizontalLabels(daily.plot, daily.horizontal, u, page.texts);
    AddHorizontalLabels(integral.plot, integral.horizontal, u, page.texts);
    texts.VerticalName(daily, kLoadAxis, c.dailyLabels, bands.keyMiddle[row]);
    if (!winter) {
      texts.HorizontalName(daily, kHourAxis);
      texts.HorizontalName(integral, kEnergyAxis);
    }
  }
  AddLegend(legend, studies, u(kMargin), bands.legendTop, room, u, page);
  AddLegendKeys(keys.entries, u(kMargin), bands.legendTop + legend.Height(u), room, u, page);
  page.panels = std::move(panels);
  return page;
}

}  // namespace loadgraph::plot
