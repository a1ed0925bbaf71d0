/*
 * Turns the studies' readings into the geometry and furniture that the pages of plots have in
 * common. The ranges of the data give the vertical axes, whose tick labels decide how much width
 * ColumnsOf can share out among the plots. PlotRect snaps a frame, and the horizontal axes are
 * chosen from its width. Once a panel has its frame and both axes, FinishPanel adds the grid and
 * the curves, and the text helpers place headings, keys and names around it. Distances of the
 * design page pass through PageUnits, so spacing and text measurement follow one scale.
 */
#include "plot/layout/page_parts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plot/layout/keys.h"

namespace loadgraph::plot::page_parts {

void Range::Add(std::span<const Reading> values) {
  for (const Reading& value : values) {
    // An absent reading is skipped, not counted as 0. If every reading is absent the range keeps
    // low at +infinity and high at -infinity, and that is what the axis functions receive.
    if (!value) continue;
    low = std::min(low, *value);
    high = std::max(high, *value);
  }
}

Range AnnualLoads(std::span<const Study> studies) {
  Range range;
  for (const Study& study : studies) {
    range.Add(study.monthlyPeak);
    range.Add(study.monthlyMean);
  }
  return range;
}

Range DailyLoads(std::span<const Study> studies) {
  Range range;
  for (const Study& study : studies) {
    range.Add(study.winterHourly);
    range.Add(study.summerHourly);
    // The integral curves are drawn on the daily graphs' MW axis, so their levels widen this range
    // too. Dropping the first element needs a series of at least one.
    range.Add(std::span(study.winterLevel).subspan(1));
    range.Add(std::span(study.summerLevel).subspan(1));
  }
  return range;
}

// With --fit the energies narrow as well, to the points whose levels the
// narrowed MW axis shows: all but the origin.
Range Energies(std::span<const Study> studies) {
  Range range;
  for (const Study& study : studies) {
    range.Add(std::span(study.winterEnergy).subspan(1));
    range.Add(std::span(study.summerEnergy).subspan(1));
  }
  return range;
}

Columns ColumnsOf(std::span<const Study> studies, double width, double annualHeight,
                  double dailyHeight, bool fit, Shares shares, const PageUnits& u) {
  Columns c;
  const Range annualLoads = AnnualLoads(studies);
  const Range dailyLoads = DailyLoads(studies);
  const Range energies = Energies(studies);
  c.annualLoads = LegibleAxis(annualLoads.low, annualLoads.high, kVerticalIntervals, !fit,
                              annualHeight, false, u);
  c.dailyLoads =
      LegibleAxis(dailyLoads.low, dailyLoads.high, kVerticalIntervals, !fit, dailyHeight, false, u);
  c.annualLabels = WidestTickLabel(c.annualLoads, u) + u(kTickGap);
  c.dailyLabels = WidestTickLabel(c.dailyLoads, u) + u(kTickGap);
  const double left = u(kMargin) + c.annualLabels;
  const double right = width - u(kMargin + kRightOverhang);
  // The gap between the daily and the integral plots keeps the last hour's
  // label apart from the first energy's.
  const double energyLabels =
      WidestTickLabel(RoundAxis(energies.low, energies.high, kEnergyIntervals, !fit), u);
  // Half of each of the two facing labels reaches into the gap, so half their joint width plus a
  // spacing is the least that fits. The energy labels come from RoundAxis because the plot's
  // width, which EnergyAxis needs, depends on this very gap.
  const double integralGap = std::max(
      u(kIntegralGap), (energyLabels + u.TextWidth(std::to_string(kHours))) / 2 + u(kLabelSpacing));
  // What remains for the three plots together. With left 80, right 1544, daily labels 50, a panel
  // gap of 56 and an integral gap of 40 it is 1318; shares of 0.4 and 0.3 then give widths of
  // 527.2 and 395.4, and the integral curves start at 1148.6.
  const double plots = right - left - u(kPanelGap) - c.dailyLabels - integralGap;
  c.annualLeft = left;
  c.annualWidth = plots * shares.annual;
  c.dailyLeft = left + plots * shares.annual + u(kPanelGap) + c.dailyLabels;
  c.dailyWidth = plots * shares.daily;
  c.integralLeft = c.dailyLeft + plots * shares.daily + integralGap;
  // Taken as the remainder, so the last column ends exactly at `right`.
  c.integralWidth = right - c.integralLeft;
  return c;
}

Rect PlotRect(double left, double top, double width, double height) {
  // With the corner on a half pixel and whole sizes, the far edges fall on half pixels as well:
  // left 80.3 and width 527.2 become 80.5 and 527, ending at 607.5.
  return {Snap(left), Snap(top), std::round(width), std::round(height)};
}

Axis HourAxis(const Rect& plot, const PageUnits& units) {
  return EvenAxis(kHours, HourStep(plot.width, units));
}

Axis EnergyAxis(std::span<const Study> studies, const Rect& plot, bool fit,
                const PageUnits& units) {
  const Range energies = Energies(studies);
  return LegibleAxis(energies.low, energies.high, kEnergyIntervals, !fit, plot.width, true, units);
}

void AddGrid(Panel& panel) {
  for (double tick : panel.horizontal.ticks) {
    panel.gridX.push_back(Snap(PageX(panel.plot, panel.horizontal, tick)));
  }
  for (double tick : panel.vertical.ticks) {
    panel.gridY.push_back(Snap(PageY(panel.plot, panel.vertical, tick)));
  }
}

double PlotBottom(const Panel& panel) {
  return panel.plot.top + panel.plot.height;
}

void Texts::Add(const char* text, Point at, TextRole role, Align align, bool middle) {
  // The 0 sets no width limit, so these texts are never cut short. They are marked as markup, so a
  // study's name must not go through here.
  texts.push_back({text, at, role, align, middle, 0, true});
}

void Texts::Heading(const Panel& panel, const char* text, double top) {
  Add(text, {panel.plot.left + panel.plot.width / 2, top}, TextRole::heading, Align::centre);
}

void Texts::HorizontalName(const Panel& panel, const char* name) {
  const double nameTop = PlotBottom(panel) + u(kTickGap + kTickLabelHeight + kAxisNameGap);
  Add(name, {panel.plot.left + panel.plot.width / 2, nameTop}, TextRole::axisName, Align::centre);
}

void Texts::VerticalName(const Panel& panel, const char* name, double labelRoom, double keyMiddle) {
  Add(name, {panel.plot.left - labelRoom, keyMiddle}, TextRole::axisName, Align::start, true);
}

PageUnits UnitsOf(double width, double height, const MeasureText& measure) {
  // The tighter dimension sets the scale: a page of 800 by 1000 gets 0.5, not 1.
  return {std::min(width / kDesignWidth, height / kDesignHeight), MeasuredOnce(measure)};
}

PageLayout StartPage(std::span<const Study> studies, double width, double height,
                     const PageUnits& units) {
  PageLayout page;
  page.width = width;
  page.height = height;
  page.scale = units.scale;
  page.title = DocumentTitle(studies);
  // The order matters, as styles are referred to by index: for three studies, 0 to 5 are theirs in
  // pairs and 6 and 7 the neutral ones.
  for (std::size_t i = 0; i < studies.size(); ++i) {
    for (int series : {0, 1}) page.styles.push_back(StudyStyle(static_cast<int>(i), series));
  }
  for (int series : {0, 1}) page.styles.push_back(SeasonStyle(series));
  return page;
}

std::size_t KeyStyle(std::size_t studies, int series) {
  return studies == 1 ? StudyStyleIndex(0, series) : SeasonStyleIndex(studies, series);
}

void FinishPanel(Panel& panel, PanelKind kind, std::span<const Study> studies,
                 const PageUnits& units) {
  // The grid lines are appended while the curves are replaced, so a second call on the same panel
  // would double the grid.
  AddGrid(panel);
  panel.curves = CurvesOf(kind, studies, panel.plot, panel.horizontal, panel.vertical, units);
}

void AddAnnualTexts(const Panel& annual, const Columns& columns, double headingTop,
                    double keyMiddle, std::size_t studies, Texts& texts, PageLayout& page) {
  texts.Heading(annual, kHeadings[0], headingTop);
  const KeyEntry key[] = {{kAnnualKeys[0], KeyStyle(studies, 0)},
                          {kAnnualKeys[1], KeyStyle(studies, 1)}};
  AddKey(annual.plot, key, keyMiddle, texts.u, page);
  AddVerticalLabels(annual.plot, annual.vertical, texts.u, page.texts);
  AddMonthLabels(annual.plot, annual.horizontal, texts.u, page.texts);
  texts.HorizontalName(annual, kMonthAxis);
  texts.VerticalName(annual, kLoadAxis, columns.annualLabels, keyMiddle);
}

std::vector<std::string> ReportPaths(std::span<const Study> studies) {
  std::vector<std::string> paths;
  for (const Study& study : studies) paths.push_back(study.path);
  return paths;
}

double BelowPlot(const PageUnits& units) {
  // The last three terms are the offset at which HorizontalName sets the axis's name; change them
  // together, or the band below would drift from the name or run into it.
  return units(kLegendGap + kAxisNameHeight + kAxisNameGap + kTickLabelHeight + kTickGap);
}

}  // namespace loadgraph::plot::page_parts
