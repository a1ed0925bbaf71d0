/*
 * Lays out one page with three panels: two plots of the months side by side and a full-width
 * probability curve below them. LayOutAdequacyPage first has KeysOf register the fills and line
 * styles, because the height of the legend and the style numbers of the curves depend on them. It
 * then settles the heights, the vertical axes, the plot widths that their labels leave, and the
 * horizontal axis of the curve, in that order. Only then are values mapped to page positions, by
 * AddBars, OutageLine and the lines added directly, and the texts placed last.
 */
#include "plot/layout/adequacy_page.h"

// The adequacy page of a planned study: LOLE and EENS of each month as
// bars, the LOLE summed over the months against the target, and the
// outage table's cumulative probability.

#include <algorithm>
#include <cmath>

#include "plot/layout/keys.h"
#include "plot/layout/page_parts.h"
#include "plot/layout/plan_page_parts.h"
#include "plot/layout/plan_pages.h"

namespace loadgraph::plot {

namespace {

using namespace page_parts;
using namespace plan_parts;

// The page's own texts, pango markup, and the fronts of plain ones.
constexpr const char* kLoleHeading = "Ожидаемая продолжительность дефицита (LOLE)";
constexpr const char* kEensHeading = "Ожидаемый недоотпуск энергии (EENS)";
constexpr const char* kOutageHeading = "Вероятность располагаемой мощности не более P";
constexpr const char* kLoleAxis = "LOLE, ч";
constexpr const char* kShortfallAxis = "EENS, МВт·ч";
constexpr const char* kProbabilityAxis = "вероятность";
constexpr const char* kAvailableAxis = "располагаемая мощность блоков P, МВт";
constexpr const char* kPlanKey = "имеющиеся блоки";
constexpr const char* kAddedKey = "с добавленными блоками";
constexpr const char* kRunningKey = "LOLE нарастающим итогом";
constexpr const char* kTargetKey = "норматив LOLE за год";
constexpr const char* kOutageKey = "интегральная вероятность";
constexpr const char* kPeakKey = "наибольшая нагрузка блоков с ремонтами";

// The share of a month's interval left free at either side of its bars: 0.15 twice leaves 0.7 for
// the bars themselves.
constexpr double kBarInset = 0.15;
constexpr double kPanelsGap = 90;  // between the two plots of the months
// The part of the height shared by the two rows of plots that goes to the months; the probability
// curve gets the rest.
constexpr double kMonthsShare = 0.5;
constexpr double kShownProbability = 1e-9;

// What KeysOf registered on the page. The four numbers are indices into the page's styles; target
// stays 0 when the study has no target, so it may be used only after checking for one. `added`
// tells whether the bars come in pairs.
struct AdequacyStyles {
  std::vector<LegendKey> keys;
  std::size_t running = 0, target = 0, outage = 0, peak = 0;
  bool added = false;
};

// Registers each fill or style together with its legend entry, so the order of the calls here is
// the order of the legend. AddBars uses fills 0 and 1 by number, so the bars' fills have to be the
// first ones on the page.
AdequacyStyles KeysOf(const PlannedAdequacy& adequacy, PageLayout& page) {
  AdequacyStyles s;
  // A second set of bars needs a search that met the target by adding at least one unit; a failed
  // search, or one that added none, leaves the plan's bars alone.
  s.added = adequacy.search && adequacy.search->reached && adequacy.search->added > 0;
  const auto fill = [&](const FillStyle& style, std::string text, bool markup) {
    page.fills.push_back(style);
    s.keys.push_back({std::move(text), markup, page.fills.size() - 1, 0});
  };
  // Returns the style's index, which stays valid while the page's vector of styles grows.
  const auto line = [&](const CurveStyle& style, const char* text) {
    page.styles.push_back(style);
    s.keys.push_back({text, true, {}, page.styles.size() - 1});
    return page.styles.size() - 1;
  };
  fill(kAdequacyFills[0], kPlanKey, true);
  if (s.added) {
    // Not markup: the text holds the candidate's name, in which a character such as & or < would
    // be read as pango syntax.
    fill(kAdequacyFills[1],
         std::string(kAddedKey) + " (+" + std::to_string(adequacy.search->added) + " × " +
             adequacy.candidate + ")",
         false);
  }
  s.running = line(kRunningLine, kRunningKey);
  if (adequacy.target) s.target = line(kTargetLine, kTargetKey);
  s.outage = line(kOutageCurve, kOutageKey);
  s.peak = line(kPeakLine, kPeakKey);
  return s;
}

// The bars of one figure of every month: the plan's units, and beside
// them those with the units added. KeysOf makes the page's first fills
// those of the bars.
void AddBars(const PlotFrame& frame, const std::array<double, 12>& plan,
             const std::optional<std::array<double, 12>>& added, Panel& panel) {
  const int series = added ? 2 : 1;
  // A month is one unit wide on the axis. Alone, January's bar runs from 0.15 to 0.85; with added
  // units each bar is 0.35 wide, the plan's from 0.15 to 0.50 and the other from 0.50 to 0.85.
  const double width = (1 - 2 * kBarInset) / series;
  for (int s = 0; s < series; ++s) {
    Area area;
    area.fill = static_cast<std::size_t>(s);
    const std::array<double, 12>& values = s == 0 ? plan : *added;
    for (int m = 0; m < 12; ++m) {
      // A month of 0 gets no box, which would otherwise leave an outline lying on the axis; the
      // negated test skips a NaN as well.
      if (!(values[m] > 0)) continue;
      const double left = frame.X(m + kBarInset + s * width);
      const double right = frame.X(m + kBarInset + (s + 1) * width);
      const double bottom = frame.Y(0), top = frame.Y(values[m]);
      std::vector<Point> box = {
          {left, bottom}, {left, top}, {right, top}, {right, bottom}, {left, bottom}};
      // Copied first and moved second, since the fill and the outline both need the box.
      area.polygons.push_back(box);
      area.outline.push_back(std::move(box));
    }
    panel.areas.push_back(std::move(area));
  }
}

// The member pointer picks the figure, so LOLE and EENS go through the same code.
std::array<double, 12> MonthsOf(const plan::AdequacyFigures& figures,
                                double plan::Reliability::*value) {
  std::array<double, 12> months{};
  for (int m = 0; m < 12; ++m) months[m] = figures.months[m].*value;
  return months;
}

// The probability that no more than c MW is available, as steps over the
// available MW: a value of the table holds up to the next capacity of a
// probability above 0.
Line OutageLine(const plan::OutageTable& table, const PlotFrame& frame, std::size_t style) {
  Line line{style, {}};
  double last = 0;
  line.points.push_back({frame.X(frame.horizontal.min), frame.Y(0)});
  for (std::size_t c = 0; c < table.atMost.size(); ++c) {
    // The index is the capacity in whole MW. Capacities of probability 0 add no points, which
    // keeps the line to two points for each real step.
    if (!(table.probability[c] > 0)) continue;
    // A capacity left of the axis is not drawn, but its level is kept, so that the first step
    // inside the axis rises from it.
    if (c < frame.horizontal.min) {
      last = table.atMost[c];
      continue;
    }
    // Two points make the riser. On an axis from 0, with atMost 0.01 at 0 MW, 0.1 at 100 and 1 at
    // 200, the line rises to 0.01 at 0, runs level to 100, rises to 0.1, runs to 200 and rises to
    // 1.
    line.points.push_back({frame.X(static_cast<double>(c)), frame.Y(last)});
    last = table.atMost[c];
    line.points.push_back({frame.X(static_cast<double>(c)), frame.Y(last)});
  }
  // The round axis may end beyond the last capacity, so the last level is carried to its end.
  line.points.push_back({frame.X(frame.horizontal.max), frame.Y(last)});
  return line;
}

// Where the curve is worth showing from: the capacity of the first
// cumulative probability of 1e-9, or the year's largest load when lower.
double ShownFrom(const PlannedAdequacy& adequacy) {
  const plan::OutageTable& table = adequacy.table;
  std::size_t c = 0;
  while (c < table.atMost.size() && table.atMost[c] < kShownProbability) ++c;
  // Taking the lower of the two keeps the largest load within the shown range: if the curve
  // reaches 1e-9 at 420 MW and the load is 380, the axis is asked to start from 380.
  return std::min(static_cast<double>(c), adequacy.largestLoad);
}

// Rounds to a whole number of steps before labelling: 0.0034 with a step of 0.001 becomes 3 steps,
// 0.003.
std::string Figure(double value, double step) {
  return TickLabel(std::round(value / step) * step, step);
}

// "LOLE за год 0,003 ч · EENS 1,2 МВт·ч · дней с дефицитом 0,000" and the
// units added for the target, or that they do not meet it.
std::string YearNote(const PlannedAdequacy& adequacy) {
  const plan::Reliability& year = adequacy.figures.year;
  std::string note = "LOLE за год " + Figure(year.lole, 0.001) + " ч · EENS " +
                     Figure(year.eens, 0.1) + " МВт·ч · дней с дефицитом " +
                     Figure(year.days, 0.001);
  // Both optionals are checked here, as everything below dereferences them.
  if (!adequacy.target || !adequacy.search) return note;
  note += " · норматив " + Figure(*adequacy.target, 0.001) + " ч: ";
  if (!adequacy.search->reached) {
    return note + "не достигается и с " + std::to_string(plan::kMostAddedUnits) + " блоками " +
           adequacy.candidate;
  }
  return note + "добавить " + std::to_string(adequacy.search->added) + " × " + adequacy.candidate +
         ", LOLE " + Figure(adequacy.search->figures.year.lole, 0.001) + " ч";
}

}  // namespace

PageLayout LayOutAdequacyPage(const PlannedStudy& study, std::string_view planName, double width,
                              double height, const MeasureText& measure) {
  PlanPageStart start = StartPlanPage(study, planName, width, height, measure);
  PageLayout& page = start.page;
  const PageUnits& u = start.units;
  // Without adequacy figures the page is returned just as StartPlanPage made it.
  if (!study.mix.adequacy) return std::move(start.page);
  const PlannedAdequacy& adequacy = *study.mix.adequacy;
  const AdequacyStyles styles = KeysOf(adequacy, page);
  const std::vector<std::string> note = WrappedLines(YearNote(adequacy), start.room, u);
  const std::vector<std::string> warnings = WarningLines(study.year, start.room, u);

  const double monthsHeading = start.top;
  const double monthsKey = start.top + u(kHeadingRow + kKeyRow / 2 - kNameLift);
  const double monthsTop = start.top + u(kHeadingRow + kKeyRow);
  // From here the heights are settled upwards from the bottom margin: warnings, note, legend, then
  // the room for labels below the curve. Each block's lines are wrapped beforehand, because its
  // height depends on their number.
  const double warningsTop = height - u(kMargin) - LinesHeight(warnings.size(), u);
  const double noteTop = warningsTop - LinesHeight(note.size(), u);
  const double keysTop = noteTop - LegendKeyHeight(LegendKeyLines(styles.keys, start.room, u), u);
  const double outageBottom = keysTop - BelowPlot(u);
  const double between = u(kTickGap + kTickLabelHeight + kTitleGap + kHeadingRow + kKeyRow);
  // What is left for the plots once the rows between them are taken off. With 600 from monthsTop
  // to outageBottom and 130 between, 470 remain and both rows get 235. A page too low for its
  // texts gives 0, not a negative height.
  const double plots = std::max(outageBottom - monthsTop - between, 0.0);
  const double monthsHeight = plots * kMonthsShare;
  const double outageHeading =
      monthsTop + monthsHeight + u(kTickGap + kTickLabelHeight + kTitleGap);
  const double outageKey = outageHeading + u(kHeadingRow + kKeyRow / 2 - kNameLift);
  const double outageTop = outageHeading + u(kHeadingRow + kKeyRow);
  const double outageHeight = std::max(outageBottom - outageTop, 0.0);

  const plan::AdequacyFigures& figures = adequacy.figures;
  const bool added = styles.added;
  // Null when there are no added units; optionalMonths then returns nothing and AddBars draws
  // single bars.
  const plan::AdequacyFigures* more = added ? &adequacy.search->figures : nullptr;
  const auto optionalMonths = [&](double plan::Reliability::*value) {
    return more ? std::optional(MonthsOf(*more, value)) : std::nullopt;
  };
  std::array<double, 12> running{};
  double sum = 0, highestLole = 0, highestEens = 0;
  for (int m = 0; m < 12; ++m) {
    sum += figures.months[m].lole;
    // The total up to and including this month: months of 0.1, 0 and 0.2 hours give 0.1, 0.1 and
    // 0.3.
    running[m] = sum;
    highestLole = std::max(highestLole, sum);
    highestEens = std::max(highestEens, figures.months[m].eens);
  }
  // The target counts towards the top of the axis, so that its line falls inside the plot even
  // when the year's total is far below it.
  highestLole = std::max(highestLole, adequacy.target.value_or(0));
  // Sized at once, because the references below would dangle if the vector grew.
  std::vector<Panel> panels(3);
  Panel& lole = panels[PanelIndex(AdequacyPanel::lole)];
  Panel& eens = panels[PanelIndex(AdequacyPanel::eens)];
  Panel& outage = panels[PanelIndex(AdequacyPanel::outage)];
  lole.vertical = LegibleAxis(0, highestLole, kVerticalIntervals, true, monthsHeight, false, u);
  eens.vertical = LegibleAxis(0, highestEens, kVerticalIntervals, true, monthsHeight, false, u);
  outage.vertical = LegibleAxis(0, 1, kVerticalIntervals, true, outageHeight, false, u);
  lole.horizontal = EvenAxis(kMonths, 1);
  eens.horizontal = lole.horizontal;
  const double loleLabels = WidestTickLabel(lole.vertical, u) + u(kTickGap);
  const double eensLabels = WidestTickLabel(eens.vertical, u) + u(kTickGap);
  const double outageLabels = WidestTickLabel(outage.vertical, u) + u(kTickGap);
  // The LOLE plot and the curve under it share a left edge, so the wider of their labels sets it.
  const double left = u(kMargin) + std::max(loleLabels, outageLabels);
  const double right = width - u(kMargin + kRightOverhang);
  // The EENS labels stand in the gap between the plots, so their width comes off before halving:
  // 1500 across, with a gap of 90 and labels of 50, gives two plots of 680.
  const double each = std::max((right - left - u(kPanelsGap) - eensLabels) / 2, 0.0);
  lole.plot = PlotRect(left, monthsTop, each, monthsHeight);
  eens.plot = PlotRect(right - each, monthsTop, each, monthsHeight);
  outage.plot = PlotRect(left, outageTop, right - left, outageHeight);
  // Made only now, as the number of legible labels depends on the plot's width. The upper end is
  // at least 1 even when nothing is installed.
  outage.horizontal = LegibleAxis(ShownFrom(adequacy), std::max(adequacy.table.installed, 1),
                                  kVerticalIntervals, false, outage.plot.width, true, u);
  for (Panel* p : {&lole, &eens, &outage}) AddGrid(*p);
  const PlotFrame loleFrame{lole.plot, lole.horizontal, lole.vertical};
  const PlotFrame eensFrame{eens.plot, eens.horizontal, eens.vertical};
  const PlotFrame outageFrame{outage.plot, outage.horizontal, outage.vertical};

  AddBars(loleFrame, MonthsOf(figures, &plan::Reliability::lole),
          optionalMonths(&plan::Reliability::lole), lole);
  AddBars(eensFrame, MonthsOf(figures, &plan::Reliability::eens),
          optionalMonths(&plan::Reliability::eens), eens);
  Line steps{styles.running, {}};
  // Each month's total is held level over its interval, so the line rises at the month boundaries
  // and ends at the year's sum.
  for (int m = 0; m < 12; ++m) {
    steps.points.push_back({loleFrame.X(m), loleFrame.Y(running[m])});
    steps.points.push_back({loleFrame.X(m + 1), loleFrame.Y(running[m])});
  }
  lole.lines.push_back(std::move(steps));
  if (adequacy.target) {
    lole.lines.push_back({styles.target,
                          {{loleFrame.X(0), loleFrame.Y(*adequacy.target)},
                           {loleFrame.X(kMonths), loleFrame.Y(*adequacy.target)}}});
  }
  outage.lines.push_back(OutageLine(adequacy.table, outageFrame, styles.outage));
  // The year's largest load the units serve: where the curve counts.
  const double largest = adequacy.largestLoad;
  // Drawn only when the load lies inside the axis, since the line would otherwise stand on or
  // beyond the plot's edge.
  if (largest > outage.horizontal.min && largest <= outage.horizontal.max) {
    outage.lines.push_back({styles.peak,
                            {{outageFrame.X(largest), outageFrame.Y(0)},
                             {outageFrame.X(largest), outageFrame.Y(outage.vertical.max)}}});
  }

  Texts texts{page.texts, u};
  texts.Heading(lole, kLoleHeading, monthsHeading);
  texts.Heading(eens, kEensHeading, monthsHeading);
  AddVerticalLabels(lole.plot, lole.vertical, u, page.texts);
  AddVerticalLabels(eens.plot, eens.vertical, u, page.texts);
  texts.VerticalName(lole, kLoleAxis, loleLabels, monthsKey);
  texts.VerticalName(eens, kShortfallAxis, eensLabels, monthsKey);
  for (const Panel* p : {&lole, &eens}) {
    std::vector<double> boundaries;
    // The ticks of this axis are the month boundaries, and the names belong to the intervals
    // between them.
    for (const double tick : p->horizontal.ticks) {
      boundaries.push_back(PageX(p->plot, p->horizontal, tick));
    }
    AddMonthNames(p->plot, boundaries, u, page.texts);
  }
  texts.Heading(outage, kOutageHeading, outageHeading);
  AddVerticalLabels(outage.plot, outage.vertical, u, page.texts);
  AddHorizontalLabels(outage.plot, outage.horizontal, u, page.texts);
  texts.VerticalName(outage, kProbabilityAxis, outageLabels, outageKey);
  texts.HorizontalName(outage, kAvailableAxis);
  // Takes the same keys and room as the height reserved above; with others the rows could run into
  // the note.
  AddLegendKeys(styles.keys, u(kMargin), keysTop, start.room, u, page);
  AddTextLines(note, TextRole::axisName, u(kMargin), noteTop, u, page);
  AddWarningLines(warnings, u(kMargin), warningsTop, u, page);
  page.panels = std::move(panels);
  // The page is a member of start, not a local of its own, so it would be copied without the move.
  return std::move(start.page);
}

}  // namespace loadgraph::plot
