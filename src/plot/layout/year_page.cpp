/*
 * Lays out one page of three panels: a day-by-hour colour map, its colour scale and a
 * load-duration plot. LayOutYearPage calls the helpers in an order set by what each needs: the
 * keys and warnings fix the heights of the bands, the bands fix the vertical axes, and the widths
 * of those axes' labels fix the plots' sides. Only then can cells, areas and curves be placed.
 * Areas and curves name their fills and styles by index into the page's lists, so those lists may
 * grow but must not be reordered. Map and scale use the same palette and the same bounds, which
 * lets a cell's colour be read off the scale.
 */
#include "plot/layout/year_page.h"

// The year's page of a planned study: the map of every hour with its scale
// of colours, and the annual load-duration curve with the energies under it.

#include <algorithm>
#include <cmath>

#include "plot/layout/duration_areas.h"
#include "plot/layout/keys.h"
#include "plot/layout/page_parts.h"
#include "plot/layout/plan_page_parts.h"

namespace loadgraph::plot {

namespace {

using namespace page_parts;
using namespace plan_parts;

// The page's own texts, pango markup.
constexpr const char* kMapHeading = "Нагрузка каждого часа года";
constexpr const char* kDurationHeading = "Годовой график продолжительности нагрузки";
constexpr const char* kDurationAxis = "продолжительность, ч";
constexpr const char* kLoadKey = "нагрузка";
constexpr const char* kThermalEnergyKey = "выработка ТЭС";

// The map's share of the height the two plots take, and the scale's bar and
// its gap from the map, in the design page.
constexpr double kMapShare = 0.42;
constexpr double kScaleWidth = 18;
constexpr double kScaleGap = 22;
// The steps of the map's hour labels, the smallest whose labels keep apart.
constexpr int kHourLabelSteps[] = {1, 2, 3, 4, 6, 12, 24};
// The most rows of the scale's picture: finer shows no more.
constexpr int kScaleRows = 256;

// Where each area of the curve has its fill, and the page's lines' styles.
struct YearKeys {
  std::vector<LegendKey> entries;
  // Its plants and pumping lists run parallel to study.plants.
  EnergyFills fills;
  std::size_t loadStyle = 0;
  std::size_t thermalStyle = 0;
};

// Appends the fills and line styles to the page and remembers their indices. The order of the
// calls is the order of the keys: each plant, followed by its pumping if it has any, then the
// thermal energy, then the two curves.
YearKeys KeysOf(const PlannedStudy& study, PageLayout& page) {
  YearKeys keys;
  const auto add = [&](FillStyle fill, std::string text, bool markup) {
    page.fills.push_back(fill);
    keys.entries.push_back({std::move(text), markup, page.fills.size() - 1, 0});
    return page.fills.size() - 1;
  };
  // One counter serves generation and pumping alike, so a pumped plant uses two numbers: for an
  // ordinary, a pumped and another ordinary plant they are 0, then 1 and 2, then 3.
  std::size_t placementFills = 0;
  for (const plan::PlanPlant& plant : study.plants) {
    keys.fills.plants.push_back(add(PlacementFill(placementFills++), plant.name, false));
    // Every plant gets an entry, so that the positions stay aligned with study.plants. The 0 of a
    // plant that is not pumped is only a filler: it is also a real index, so test the plant's
    // kind, not this value.
    keys.fills.pumping.push_back(
        plant.kind == plan::PlantKind::pumped
            ? add(PlacementFill(placementFills++), plant.name + kPumpingKey, false)
            : 0);
  }
  keys.fills.thermal = add(BalanceFill(BalancePart::thermalWorking), kThermalEnergyKey, true);
  // The size before the push is the index of the style about to be added.
  keys.loadStyle = page.styles.size();
  page.styles.push_back(kLoadCurve);
  keys.thermalStyle = page.styles.size();
  page.styles.push_back(kThermalCurve);
  keys.entries.push_back({kLoadKey, true, {}, keys.loadStyle});
  keys.entries.push_back({kThermalKey, true, {}, keys.thermalStyle});
  return keys;
}

// Tries the steps in rising order and takes the first that gives a label enough height. With 24
// rows in a height of 120 and a label line of 12, a row is 5 high: steps 1 and 2 give 5 and 10,
// step 3 gives 15 and is taken.
Axis HourRows(double plotHeight, const PageUnits& u) {
  for (const int step : kHourLabelSteps) {
    if (plotHeight / plan::kHoursADay * step >= u(kTickLabelHeight)) return EvenAxis(kHours, step);
  }
  // Reached when the whole plot is lower than one label line, as when BandsOf leaves it no height.
  return EvenAxis(kHours, kHours);
}

// The days of the year across, the months' first days as its ticks.
Axis DayAxis(const plan::Calendar& calendar) {
  // The ticks are month boundaries, one more than there are months: months of 31 and 28 days give
  // 0, 31 and 59.
  Axis axis{0, static_cast<double>(calendar.days.size()), 1, {0}};
  double day = 0;
  for (const plan::MonthDays& month : calendar.months) {
    day += month.days;
    axis.ticks.push_back(day);
  }
  return axis;
}

// The scale spans the year's loads exactly, so that the highest hour has
// the palette's last colour; its ticks are the round values inside, every
// so many of them left out where they would stand closer than a label's
// line.
Axis ScaleAxis(double low, double high, const PageUnits& u, double height) {
  Axis axis = RoundAxis(low, high, kFewestIntervals, false);
  axis.min = low;
  axis.max = high;
  std::erase_if(axis.ticks, [&](double tick) { return tick < low || tick > high; });
  // Equal bounds would divide by zero below, and a single tick has no neighbour to collide with.
  if (high <= low || axis.ticks.size() < 2) return axis;
  // Distance on the page between neighbouring ticks. A height of 200, a step of 100 and a range of
  // 1000 put them 20 apart; a label line of 30 then makes every = 2, which keeps the first, third,
  // fifth and so on.
  const double apart = height * axis.step / (high - low);
  const std::size_t every = apart > 0
                                ? static_cast<std::size_t>(std::ceil(u(kTickLabelHeight) / apart))
                                : axis.ticks.size();
  std::vector<double> kept;
  // The lower bound of 1 keeps the loop advancing.
  for (std::size_t i = 0; i < axis.ticks.size(); i += std::max<std::size_t>(every, 1)) {
    kept.push_back(axis.ticks[i]);
  }
  axis.ticks = std::move(kept);
  return axis;
}

// Needs year.hourly to hold kHoursADay loads for each calendar day, day after day. Cells are
// stored row by row from the top: in a year of 365 days, the first hour of day index 2 goes to row
// 23, cell 23 * 365 + 2 = 8397.
ColourMap HourMap(const plan::StudyYear& year, const Rect& box, double low, double high) {
  const int days = static_cast<int>(year.calendar.days.size());
  ColourMap map{box, days, plan::kHoursADay, {}};
  map.cells.resize(static_cast<std::size_t>(days) * plan::kHoursADay);
  // Zero when all hours carry the same load; every cell then takes the palette's last colour
  // instead of a division by zero.
  const double span = high - low;
  for (int day = 0; day < days; ++day) {
    for (int h = 0; h < plan::kHoursADay; ++h) {
      const double load = year.hourly[static_cast<std::size_t>(day * plan::kHoursADay + h)];
      // Hour 1 in the bottom row.
      const std::size_t row = static_cast<std::size_t>(plan::kHoursADay - 1 - h);
      map.cells[row * static_cast<std::size_t>(days) + static_cast<std::size_t>(day)] =
          PaletteColour(span > 0 ? (load - low) / span : 1);
    }
  }
  return map;
}

// Samples the palette at the middle of each row, highest load on top: four rows would take 0.875,
// 0.625, 0.375 and 0.125. At least two rows are made even for a box without height.
ColourMap ScaleMap(const Rect& box) {
  const int rows = std::clamp(static_cast<int>(std::lround(box.height)), 2, kScaleRows);
  ColourMap map{box, 1, rows, {}};
  for (int r = 0; r < rows; ++r) map.cells.push_back(PaletteColour(1 - (r + 0.5) / rows));
  return map;
}

// The scale's tick labels at its right.
void AddScaleLabels(const Panel& scale, const PageUnits& u, std::vector<Text>& texts) {
  for (const double tick : scale.vertical.ticks) {
    texts.push_back({TickLabel(tick, scale.vertical.step),
                     {scale.plot.left + scale.plot.width + u(kTickGap),
                      PageY(scale.plot, scale.vertical, tick)},
                     TextRole::tick,
                     Align::start,
                     true});
  }
}

// The heights of the bands of the page, from the top down.
struct Bands {
  // Positions down the page, except mapHeight and durationHeight, which are lengths.
  double mapHeading = 0, mapKey = 0, mapTop = 0, mapHeight = 0;
  double durationHeading = 0, durationKey = 0, durationTop = 0, durationHeight = 0;
  double keysTop = 0, warningsTop = 0;
};

// Works from both ends: the map's rows down from the top, the warnings and keys up from the bottom
// margin. The plots share what remains, so 500 would give the map 210 and the curve 290.
Bands BandsOf(double top, double height, double keysHeight, double warningsHeight,
              const PageUnits& u) {
  Bands b;
  b.mapHeading = top;
  b.mapKey = top + u(kHeadingRow + kKeyRow / 2 - kNameLift);
  b.mapTop = top + u(kHeadingRow + kKeyRow);
  b.warningsTop = height - u(kMargin) - warningsHeight;
  b.keysTop = b.warningsTop - keysHeight;
  const double durationBottom = b.keysTop - BelowPlot(u);
  // Must add up to the same rows as durationHeading and durationTop below, or the plots no longer
  // fill their space exactly.
  const double between = u(kTickGap + kTickLabelHeight + kTitleGap + kHeadingRow + kKeyRow);
  const double plots = std::max(durationBottom - b.mapTop - between, 0.0);
  b.mapHeight = plots * kMapShare;
  b.durationHeading = b.mapTop + b.mapHeight + u(kTickGap + kTickLabelHeight + kTitleGap);
  b.durationKey = b.durationHeading + u(kHeadingRow + kKeyRow / 2 - kNameLift);
  b.durationTop = b.durationHeading + u(kHeadingRow + kKeyRow);
  b.durationHeight = std::max(durationBottom - b.durationTop, 0.0);
  return b;
}

}  // namespace

Colour PaletteColour(double t) {
  // Written as a negation so that NaN also ends here and never reaches the cast to an index.
  if (!(t > 0)) return kPalette.front();
  if (t >= 1) return kPalette.back();
  // Nine colours make eight intervals: t = 0.3 gives 2.4, so the result lies 40% of the way from
  // colour 2 to colour 3.
  const double at = std::clamp(t, 0.0, 1.0) * (kPalette.size() - 1);
  // Keeps below + 1 a valid index.
  const std::size_t below = std::min(static_cast<std::size_t>(at), kPalette.size() - 2);
  const double share = at - static_cast<double>(below);
  const Colour& a = kPalette[below];
  const Colour& b = kPalette[below + 1];
  const auto mix = [share](double x, double y) { return x + (y - x) * share; };
  return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)};
}

PageLayout LayOutYearPage(const PlannedStudy& study, std::string_view planName, double width,
                          double height, const MeasureText& measure) {
  PlanPageStart start = StartPlanPage(study, planName, width, height, measure);
  PageLayout& page = start.page;
  const PageUnits& u = start.units;
  const plan::StudyYear& year = study.year;
  const YearKeys keys = KeysOf(study, page);
  const std::vector<std::string> warnings = WarningLines(year, start.room, u);
  const Bands b =
      BandsOf(start.top, height, LegendKeyHeight(LegendKeyLines(keys.entries, start.room, u), u),
              LinesHeight(warnings.size(), u), u);

  const std::vector<HourGroup> groups = GroupsByLoad(year);
  // The references taken next point into this vector, so it must not grow while they are in use.
  std::vector<Panel> panels(3);
  Panel& map = panels[PanelIndex(YearPanel::map)];
  Panel& scale = panels[PanelIndex(YearPanel::scale)];
  Panel& duration = panels[PanelIndex(YearPanel::duration)];
  // The axis must reach the highest stack, not just the highest load, because pumping is drawn
  // above the curve.
  duration.vertical = LegibleAxis(0, HighestStack(study, groups), kVerticalIntervals, true,
                                  b.durationHeight, false, u);
  map.vertical = HourRows(b.mapHeight, u);
  const double low =
      year.hourly.empty() ? 0 : *std::min_element(year.hourly.begin(), year.hourly.end());
  scale.vertical = ScaleAxis(low, year.maximum, u, b.mapHeight);
  scale.horizontal = EvenAxis(1, 1);

  // The wider of the two label columns serves both plots, so that their left edges line up.
  const double labels =
      std::max(WidestTickLabel(duration.vertical, u), WidestTickLabel(map.vertical, u)) +
      u(kTickGap);
  const double left = u(kMargin) + labels;
  const double right = width - u(kMargin + kRightOverhang);
  // Measured inwards from the right margin: the scale's labels, the tick gap, then the bar. The
  // map gets the width left over.
  const double scaleLeft =
      width - u(kMargin + kTickGap + kScaleWidth) - WidestTickLabel(scale.vertical, u);
  map.plot = PlotRect(left, b.mapTop, scaleLeft - u(kScaleGap) - left, b.mapHeight);
  map.horizontal = DayAxis(year.calendar);
  scale.plot = PlotRect(scaleLeft, b.mapTop, u(kScaleWidth), b.mapHeight);
  duration.plot = PlotRect(left, b.durationTop, right - left, b.durationHeight);
  duration.horizontal = DurationAxis(static_cast<int>(year.hourly.size()), duration.plot.width, u);
  AddGrid(duration);
  page.maps.push_back(HourMap(year, map.plot, low, year.maximum));
  page.maps.push_back(ScaleMap(scale.plot));

  // Areas and curves go through one frame, so that they share the same coordinates.
  const PlotFrame frame{duration.plot, duration.horizontal, duration.vertical};
  duration.areas = EnergyAreas(study, groups, keys.fills, frame);
  duration.lines.push_back(DurationLine(year.curve, frame, keys.loadStyle));
  duration.lines.push_back(DurationLine(study.placed.thermalCurve, frame, keys.thermalStyle));

  Texts texts{page.texts, u};
  texts.Heading(map, kMapHeading, b.mapHeading);
  AddVerticalLabels(map.plot, map.vertical, u, page.texts);
  texts.VerticalName(map, kHourAxis, labels, b.mapKey);
  std::vector<double> boundaries;
  for (const double tick : map.horizontal.ticks) {
    boundaries.push_back(PageX(map.plot, map.horizontal, tick));
  }
  AddMonthNames(map.plot, boundaries, u, page.texts);
  texts.Add(kLoadAxis, {scale.plot.left, b.mapKey}, TextRole::axisName, Align::start, true);
  AddScaleLabels(scale, u, page.texts);

  texts.Heading(duration, kDurationHeading, b.durationHeading);
  AddVerticalLabels(duration.plot, duration.vertical, u, page.texts);
  AddHorizontalLabels(duration.plot, duration.horizontal, u, page.texts);
  texts.VerticalName(duration, kLoadAxis, labels, b.durationKey);
  texts.HorizontalName(duration, kDurationAxis);
  AddLegendKeys(keys.entries, u(kMargin), b.keysTop, start.room, u, page);
  AddWarningLines(warnings, u(kMargin), b.warningsTop, u, page);
  page.panels = std::move(panels);
  // The page is a member of start, so without the move it would be copied.
  return std::move(start.page);
}

}  // namespace loadgraph::plot
