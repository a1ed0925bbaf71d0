/*
 * Draws a year's monthly capacity balance as one page panel of stacked bars and step lines, with
 * its keys, note and warnings. The blocks under the plot are measured first, from the page's lower
 * edge upwards, and the plot gets the height left between them and the heading. KeysOf has to run
 * before anything is drawn, because it puts the fills and line styles into the page and the
 * drawing helpers refer to them by index. The vertical axis is then scaled to Highest, and the
 * frame built on it turns months and capacities into page positions.
 */
#include "plot/layout/balance_page.h"

// The balance's page of a planned study: a bar of each month's capacities
// stacked, and the lines of its maximum and of the thermal capacity needed
// and installed.

#include <algorithm>
#include <array>

#include "plot/layout/keys.h"
#include "plot/layout/page_parts.h"
#include "plot/layout/plan_page_parts.h"

namespace loadgraph::plot {

namespace {

using namespace page_parts;
using namespace plan_parts;

// The page's own texts, pango markup, and the note, plain.
constexpr const char* kHeading = "Баланс мощности по месяцам";
constexpr std::array<const char*, 4> kPartKeys = {"рабочая мощность ГЭС и ГАЭС",
                                                  "рабочая мощность ТЭС", "ремонт ТЭС", "резерв"};
constexpr const char* kMaximumKey = "максимум нагрузки месяца";
constexpr const char* kNeededKey = "требуемая мощность ТЭС";
constexpr const char* kInstalledKey = "установленная мощность ТЭС";
constexpr const char* kLinesNote[] = {
    "Требуемая мощность ТЭС отложена над рабочей мощностью ГЭС и ГАЭС.",
    "Требуемая и установленная мощность ТЭС отложены над рабочей мощностью ГЭС и ГАЭС."};

// The room each side of a bar in its month, as a share of the month.
constexpr double kBarInset = 0.18;

// Indices into the page's styles, set by KeysOf. When no month has an installed capacity,
// `installed` stays 0, which is still a valid index of some other style, so it may be read only
// under the same flag that KeysOf was given.
struct BalanceStyles {
  std::size_t maximum = 0, needed = 0, installed = 0;
};

// One month with a figure is enough for the line, its key and the longer note; months without one
// become gaps in the line.
bool HasInstalled(const plan::YearBalance& balance) {
  return std::any_of(balance.months.begin(), balance.months.end(),
                     [](const plan::MonthBalance& m) { return m.thermalInstalled.has_value(); });
}

// Appends to the page and records each index as the size after the push less one, so it works
// whatever the page already holds in its styles.
std::vector<LegendKey> KeysOf(bool installed, BalanceStyles& styles, PageLayout& page) {
  std::vector<LegendKey> keys;
  // kPartKeys, kBalanceFills and PartsOf share one order, from the bottom of the bar up. Changing
  // one alone would give a part another's colour or text, and more than four fills would read past
  // the end of kPartKeys.
  for (std::size_t part = 0; part < kBalanceFills.size(); ++part) {
    page.fills.push_back(kBalanceFills[part]);
    keys.push_back({kPartKeys[part], true, page.fills.size() - 1, 0});
  }
  const auto line = [&](const CurveStyle& style, const char* text) {
    page.styles.push_back(style);
    keys.push_back({text, true, {}, page.styles.size() - 1});
    return page.styles.size() - 1;
  };
  styles.maximum = line(kMaximumLine, kMaximumKey);
  styles.needed = line(kNeededLine, kNeededKey);
  if (installed) styles.installed = line(kInstalledLine, kInstalledKey);
  return keys;
}

// The parts of a month's bar, from the bottom up.
std::array<double, 4> PartsOf(const plan::MonthBalance& m) {
  return {m.plantsWorking, m.thermalWorking, m.maintenance, m.reserve};
}

// The step lines stand on the plants' working capacity, so they can rise above the bars and must
// count too. With parts 30, 50, 10 and 5 the stack is 95; a maximum of 90 and a needed thermal
// capacity of 70 give 30 + 70 = 100, which wins. An absent installed capacity counts as 0, and a
// balance without months gives 0.
double Highest(const plan::YearBalance& balance) {
  double highest = 0;
  for (const plan::MonthBalance& m : balance.months) {
    const std::array<double, 4> parts = PartsOf(m);
    double stack = 0;
    for (const double part : parts) stack += part;
    highest = std::max({highest, stack, m.maximum, m.plantsWorking + m.thermalNeeded,
                        m.plantsWorking + m.thermalInstalled.value_or(0)});
  }
  return highest;
}

// Each part of every month's bar, a rectangle outlined, in the part's fill:
// KeysOf makes the page's first fills those of the parts, in their order.
void AddBars(const plan::YearBalance& balance, const PlotFrame& frame, Panel& panel) {
  std::array<Area, 4> areas;
  for (std::size_t part = 0; part < areas.size(); ++part) areas[part].fill = part;
  for (const plan::MonthBalance& m : balance.months) {
    // Month m covers the interval from m - 1 to m of the axis, so the bar of month 3 runs from
    // 2.18 to 2.82.
    const double left = frame.X(m.month - 1 + kBarInset);
    const double right = frame.X(m.month - kBarInset);
    double base = 0;
    const std::array<double, 4> parts = PartsOf(m);
    for (std::size_t part = 0; part < parts.size(); ++part) {
      const double top = base + parts[part];
      // A part of zero gets no rectangle, which would otherwise leave a stray outline across the
      // bar.
      if (parts[part] > 0) {
        const double bottom = frame.Y(base), upper = frame.Y(top);
        std::vector<Point> box = {
            {left, bottom}, {left, upper}, {right, upper}, {right, bottom}, {left, bottom}};
        // The polygon takes a copy and the outline then takes the box itself; the other order
        // would copy a vector already moved from. The box repeats its first corner so that the
        // outline closes.
        areas[part].polygons.push_back(box);
        areas[part].outline.push_back(std::move(box));
      }
      base = top;
    }
  }
  for (Area& area : areas) panel.areas.push_back(std::move(area));
}

// A figure of every month as steps over the months; a month without it
// ends a run.
template <class Figure>
void AddMonthSteps(const plan::YearBalance& balance, const PlotFrame& frame, std::size_t style,
                   Figure figure, Panel& panel) {
  Line line{style, {}};
  for (const plan::MonthBalance& m : balance.months) {
    const std::optional<double> value = figure(m);
    if (!value) {
      if (!line.points.empty()) panel.lines.push_back(std::move(line));
      // Assigning a fresh line makes the moved-from one usable again and starts the next run
      // empty, so several missing months in a row add nothing.
      line = {style, {}};
      continue;
    }
    // Two points for each month, at its start and end. The next month starts at the same x, so the
    // line joins them with a vertical riser.
    line.points.push_back({frame.X(m.month - 1), frame.Y(*value)});
    line.points.push_back({frame.X(m.month), frame.Y(*value)});
  }
  if (!line.points.empty()) panel.lines.push_back(std::move(line));
}

}  // namespace

PageLayout LayOutBalancePage(const PlannedStudy& study, std::string_view planName, double width,
                             double height, const MeasureText& measure) {
  PlanPageStart start = StartPlanPage(study, planName, width, height, measure);
  PageLayout& page = start.page;
  const PageUnits& u = start.units;
  const plan::YearBalance& balance = study.balance;
  BalanceStyles styles;
  const bool installed = HasInstalled(balance);
  const std::vector<LegendKey> keys = KeysOf(installed, styles, page);
  // The flag serves as the index: false picks the note on the needed capacity alone, true the one
  // that names both lines.
  const std::vector<std::string> note = WrappedLines(kLinesNote[installed], start.room, u);
  std::vector<std::string> warnings = WarningLines(study.year, start.room, u);
  const double keyMiddle = start.top + u(kHeadingRow + kKeyRow / 2 - kNameLift);
  const double plotTop = start.top + u(kHeadingRow + kKeyRow);
  const double warningsTop = height - u(kMargin) - LinesHeight(warnings.size(), u);
  const double noteTop = warningsTop - LinesHeight(note.size(), u);
  const double keysTop = noteTop - LegendKeyHeight(LegendKeyLines(keys, start.room, u), u);
  // On a page too short for all its blocks the difference would be negative; the plot then gets no
  // height instead of an inverted one.
  const double plotHeight =
      std::max(keysTop - u(kLegendGap + kTickLabelHeight + kTickGap) - plotTop, 0.0);

  Panel panel;
  panel.vertical = LegibleAxis(0, Highest(balance), kVerticalIntervals, true, plotHeight, false, u);
  panel.horizontal = EvenAxis(kMonths, 1);
  // The plot's left edge depends on the widest tick label, so the vertical axis must be settled
  // before the plot's rectangle, and the frame comes after both.
  const double labels = WidestTickLabel(panel.vertical, u) + u(kTickGap);
  const double left = u(kMargin) + labels;
  panel.plot = PlotRect(left, plotTop, width - u(kMargin) - left, plotHeight);
  AddGrid(panel);
  const PlotFrame frame{panel.plot, panel.horizontal, panel.vertical};
  AddBars(balance, frame, panel);
  AddMonthSteps(
      balance, frame, styles.maximum,
      [](const plan::MonthBalance& m) { return std::optional(m.maximum); }, panel);
  AddMonthSteps(
      balance, frame, styles.needed,
      [](const plan::MonthBalance& m) { return std::optional(m.plantsWorking + m.thermalNeeded); },
      panel);
  if (installed) {
    AddMonthSteps(
        balance, frame, styles.installed,
        [](const plan::MonthBalance& m) -> std::optional<double> {
          // The empty value makes AddMonthSteps break the line here; a 0 would instead draw it at
          // the plants' working capacity.
          if (!m.thermalInstalled) return std::nullopt;
          return m.plantsWorking + *m.thermalInstalled;
        },
        panel);
  }

  Texts texts{page.texts, u};
  texts.Heading(panel, kHeading, start.top);
  AddVerticalLabels(panel.plot, panel.vertical, u, page.texts);
  texts.VerticalName(panel, kLoadAxis, labels, keyMiddle);
  std::vector<double> boundaries;
  for (const double tick : panel.horizontal.ticks) boundaries.push_back(frame.X(tick));
  AddMonthNames(panel.plot, boundaries, u, page.texts);
  AddLegendKeys(keys, u(kMargin), keysTop, start.room, u, page);
  AddTextLines(note, TextRole::axisName, u(kMargin), noteTop, u, page);
  AddWarningLines(warnings, u(kMargin), warningsTop, u, page);
  // The panel is given up only here, since the headings, labels and month names above still read
  // it.
  page.panels = {std::move(panel)};
  return std::move(start.page);
}

}  // namespace loadgraph::plot
