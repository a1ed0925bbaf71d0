#include "plot/layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plot/page_style.h"
#include "plot/ticks.h"

namespace loadgraph::plot {

namespace {

// Distances of the design page (page_style.h), from the top margin downwards
// and across.
constexpr double kMargin = 30;
constexpr double kTitleLine = 26;   // the two lines of a group title
constexpr double kHeadingTop = 62;  // the headings of the daily pair
constexpr double kKeyTop = 96;      // the series keys and vertical axis names
constexpr double kPlotTop = 128;
constexpr double kTickGap = 8;  // from a plot's edge to its tick labels
constexpr double kTickLabelHeight = 22;
constexpr double kAxisNameGap = 4;
constexpr double kAxisNameHeight = 22;
constexpr double kLegendGap = 18;
constexpr double kLegendRow = 26;
constexpr double kLegendColumn = 380;  // the narrowest column of the legend
constexpr double kSampleLength = 30;
constexpr double kSampleGap = 8;
constexpr double kKeyEntryGap = 26;
constexpr double kPanelGap = 56;       // from the annual plot to the daily tick labels
constexpr double kIntegralGap = 40;    // from the daily plot to the integral curves
constexpr double kRightOverhang = 26;  // room for the last horizontal tick label
constexpr double kMinHourTickSpacing = 40;
constexpr double kLabelSpacing = 16;  // between two horizontal tick labels
// Estimated advance of a character against the font size (DejaVu Sans
// digits and capitals), for the room kept for texts.
constexpr double kCharWidth = 0.68;

// Shares of the width of the three plots; the integral curves take the rest.
constexpr double kAnnualShare = 0.35;
constexpr double kDailyShare = 0.38;

constexpr int kVerticalIntervals = 6;
constexpr int kEnergyIntervals = 4;
constexpr int kMonths = 12;
constexpr int kHours = 24;
constexpr int kHourSteps[] = {1, 2, 3, 4, 6, 12};

// The texts of the page, in the words of the report's headings.
constexpr const char* kAnnualTitle[] = {"ГОДОВОЙ ГРАФИК МАКСИМАЛЬНЫХ", "И СРЕДНЕМЕСЯЧНЫХ НАГРУЗОК"};
constexpr const char* kDailyTitle[] = {"СУТОЧНЫЙ ГРАФИК И ИНТЕГРАЛЬНАЯ КРИВАЯ",
                                       "НАГРУЗКИ ЭНЕРГООБЪЕДИНЕНИЯ"};
constexpr const char* kDailyHeading = "СУТОЧНЫЙ ГРАФИК НАГРУЗКИ";
constexpr const char* kIntegralHeading = "ИНТЕГРАЛЬНАЯ КРИВАЯ НАГРУЗКИ";
constexpr const char* kLoadAxis = "P, МВТ";
constexpr const char* kMonthAxis = "МЕСЯЦ";
constexpr const char* kHourAxis = "ЧАС";
constexpr const char* kEnergyAxis = "Э, ТЫС.МВТ*Ч";
constexpr const char* kAnnualKeys[] = {"PMAX", "P СР."};
constexpr const char* kDailyKeys[] = {"Рзима", "Рлето"};

enum PanelIndex { kAnnual, kDaily, kIntegral };

// Lines of one pixel are crisp on a pixel's centre.
double Snap(double v) {
  return std::floor(v) + 0.5;
}

struct Range {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();

  void Add(std::span<const Reading> values) {
    for (const Reading& value : values) {
      if (!value) continue;
      low = std::min(low, *value);
      high = std::max(high, *value);
    }
  }
};

std::size_t CodePoints(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

double TextWidth(const std::string& text, double scale) {
  return static_cast<double>(CodePoints(text)) * kCharWidth * kFontSize * scale;
}

double MapX(const Panel& panel, double value) {
  const Axis& axis = panel.horizontal;
  return panel.plot.left + (value - axis.min) / (axis.max - axis.min) * panel.plot.width;
}

double MapY(const Panel& panel, double value) {
  const Axis& axis = panel.vertical;
  return panel.plot.top + panel.plot.height -
         (value - axis.min) / (axis.max - axis.min) * panel.plot.height;
}

Axis EvenAxis(int count, int step) {
  Axis axis{0, static_cast<double>(count), static_cast<double>(step), {}};
  for (int k = 0; k <= count; k += step) axis.ticks.push_back(k);
  return axis;
}

// Runs of the points present: a missing point ends a run, so the line has a
// gap there.
template <typename Present, typename Add>
std::vector<std::vector<Point>> Runs(std::size_t count, Present present, Add add) {
  std::vector<std::vector<Point>> runs;
  bool open = false;
  for (std::size_t k = 0; k < count; ++k) {
    if (!present(k)) {
      open = false;
      continue;
    }
    if (!open) runs.emplace_back();
    open = true;
    add(k, runs.back());
  }
  return runs;
}

// Each value a step over its own interval [k, k + 1] of the horizontal axis.
std::vector<std::vector<Point>> StepRuns(const Panel& panel, std::span<const Reading> values) {
  return Runs(
      values.size(), [&](std::size_t k) { return values[k].has_value(); },
      [&](std::size_t k, std::vector<Point>& run) {
        const double y = Snap(MapY(panel, *values[k]));
        run.push_back({Snap(MapX(panel, static_cast<double>(k))), y});
        run.push_back({Snap(MapX(panel, static_cast<double>(k + 1))), y});
      });
}

std::vector<std::vector<Point>> LineRuns(const Panel& panel, std::span<const Reading> xs,
                                         std::span<const Reading> ys) {
  return Runs(
      xs.size(), [&](std::size_t k) { return xs[k] && ys[k]; },
      [&](std::size_t k, std::vector<Point>& run) {
        run.push_back({Snap(MapX(panel, *xs[k])), Snap(MapY(panel, *ys[k]))});
      });
}

void AddGrid(Panel& panel) {
  for (double tick : panel.horizontal.ticks) panel.gridX.push_back(Snap(MapX(panel, tick)));
  for (double tick : panel.vertical.ticks) panel.gridY.push_back(Snap(MapY(panel, tick)));
}

// Columns of the legend: as many as the page's width takes, no more than the
// studies need.
int LegendColumns(double width, double s, std::size_t studies) {
  const double room = width - 2 * kMargin * s;
  return std::clamp(static_cast<int>(room / (kLegendColumn * s)), 1,
                    std::max(1, static_cast<int>(studies)));
}

int LegendRows(double width, double s, std::size_t studies) {
  const int columns = LegendColumns(width, s, studies);
  return std::max(1, (static_cast<int>(studies) + columns - 1) / columns);
}

double WidestTickLabel(const Axis& axis, double scale) {
  double widest = 0;
  for (double tick : axis.ticks) {
    widest = std::max(widest, TextWidth(TickLabel(tick, axis.step), scale));
  }
  return widest;
}

struct Builder {
  PageLayout page;
  double s = 1;  // page.scale

  void AddText(std::string text, Point at, TextRole role, Align align, bool middle = false,
               double maxWidth = 0) {
    page.texts.push_back({std::move(text), at, role, align, middle, maxWidth});
  }

  void AddVerticalLabels(const Panel& panel) {
    for (double tick : panel.vertical.ticks) {
      AddText(TickLabel(tick, panel.vertical.step),
              {panel.plot.left - kTickGap * s, MapY(panel, tick)}, TextRole::tick, Align::end,
              true);
    }
  }

  void AddHorizontalLabels(const Panel& panel) {
    for (double tick : panel.horizontal.ticks) {
      AddText(TickLabel(tick, panel.horizontal.step),
              {MapX(panel, tick), PlotBottom(panel) + kTickGap * s}, TextRole::tick, Align::centre);
    }
  }

  void AddMonthLabels(const Panel& panel) {
    for (int month = 1; month <= kMonths; ++month) {
      AddText(std::to_string(month), {MapX(panel, month - 0.5), PlotBottom(panel) + kTickGap * s},
              TextRole::tick, Align::centre);
    }
  }

  static double PlotBottom(const Panel& panel) { return panel.plot.top + panel.plot.height; }

  void AddAxisNames(const Panel& panel, const char* horizontal, const char* vertical,
                    double labelRoom) {
    const double nameTop = PlotBottom(panel) + (kTickGap + kTickLabelHeight + kAxisNameGap) * s;
    AddText(horizontal, {panel.plot.left + panel.plot.width / 2, nameTop}, TextRole::axisName,
            Align::centre);
    if (vertical != nullptr) {
      AddText(vertical, {panel.plot.left - labelRoom, (kMargin + kKeyTop) * s}, TextRole::axisName,
              Align::start);
    }
  }

  // The key of a panel's two series, at the right of the row above the plot.
  void AddKey(const Panel& panel, const char* const (&names)[2], int study) {
    double width = 0;
    for (const char* name : names) {
      width += (kSampleLength + kSampleGap) * s + TextWidth(name, s);
    }
    width += kKeyEntryGap * s;
    double x = panel.plot.left + panel.plot.width - width;
    const double y = (kMargin + kKeyTop) * s + kFontSize * s * 0.6;
    for (int series = 0; series < 2; ++series) {
      page.samples.push_back({{x, y}, {x + kSampleLength * s, y}, study, series});
      x += (kSampleLength + kSampleGap) * s;
      AddText(names[series], {x, y}, TextRole::legend, Align::start, true);
      x += TextWidth(names[series], s) + kKeyEntryGap * s;
    }
  }

  void AddTitle(const char* const (&lines)[2], double centre) {
    for (int line = 0; line < 2; ++line) {
      AddText(lines[line], {centre, (kMargin + line * kTitleLine) * s}, TextRole::title,
              Align::centre);
    }
  }

  // One entry per study: its two series' samples and its file's name.
  void AddLegend(std::span<const Study> studies, double top) {
    const int columns = LegendColumns(page.width, s, studies.size());
    const double columnWidth = (page.width - 2 * kMargin * s) / columns;
    for (std::size_t i = 0; i < studies.size(); ++i) {
      const int column = static_cast<int>(i) % columns;
      const int row = static_cast<int>(i) / columns;
      double x = kMargin * s + column * columnWidth;
      const double y = top + (row + 0.5) * kLegendRow * s;
      for (int series = 0; series < 2; ++series) {
        page.samples.push_back({{x, y}, {x + kSampleLength * s, y}, static_cast<int>(i), series});
        x += (kSampleLength + kSampleGap) * s;
      }
      const double textLeft = x + kSampleGap * s;
      AddText(studies[i].path, {textLeft, y}, TextRole::legend, Align::start, true,
              kMargin * s + (column + 1) * columnWidth - textLeft - kKeyEntryGap * s);
    }
  }
};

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
    // Not the origin of the integral curves: --fit leaves it below the plot.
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

// The round axis of the most intervals, up to `intervals`, whose tick labels
// keep apart along an axis `length` long: labels side by side on a
// horizontal axis, lines of text on a vertical one.
Axis LegibleAxis(const Range& range, int intervals, bool fromZero, double length, bool horizontal,
                 double s) {
  for (;; --intervals) {
    Axis axis = RoundAxis(range.low, range.high, intervals, fromZero);
    const double room = length / static_cast<double>(axis.ticks.size() - 1);
    const double extent =
        horizontal ? WidestTickLabel(axis, s) + kLabelSpacing * s : kTickLabelHeight * s;
    if (intervals == 1 || room >= extent) return axis;
  }
}

int HourStep(double plotWidth, double s) {
  for (int step : kHourSteps) {
    if (plotWidth / kHours * step >= kMinHourTickSpacing * s) return step;
  }
  return kHours;
}

void AddCurves(Panel& panel, PanelIndex which, std::span<const Study> studies) {
  for (std::size_t i = 0; i < studies.size(); ++i) {
    const Study& study = studies[i];
    const int id = static_cast<int>(i);
    switch (which) {
      case kAnnual:
        panel.curves.push_back({id, 0, StepRuns(panel, study.monthlyPeak)});
        panel.curves.push_back({id, 1, StepRuns(panel, study.monthlyMean)});
        break;
      case kDaily:
        panel.curves.push_back({id, 0, StepRuns(panel, study.winterHourly)});
        panel.curves.push_back({id, 1, StepRuns(panel, study.summerHourly)});
        break;
      case kIntegral:
        panel.curves.push_back({id, 0, LineRuns(panel, study.winterEnergy, study.winterLevel)});
        panel.curves.push_back({id, 1, LineRuns(panel, study.summerEnergy, study.summerLevel)});
        break;
    }
  }
}

}  // namespace

PageLayout LayOutPage(std::span<const Study> studies, double width, double height, bool fit) {
  Builder b;
  b.page.width = width;
  b.page.height = height;
  b.s = b.page.scale = std::min(width / kDesignWidth, height / kDesignHeight);
  const double s = b.s;

  const double legendTop =
      height - kMargin * s - LegendRows(width, s, studies.size()) * kLegendRow * s;
  const double plotBottom =
      legendTop - (kLegendGap + kAxisNameHeight + kAxisNameGap + kTickLabelHeight + kTickGap) * s;
  const double plotTop = (kMargin + kPlotTop) * s;

  const double plotHeight = plotBottom - plotTop;

  Panel annual, daily, integral;
  annual.vertical =
      LegibleAxis(AnnualLoads(studies), kVerticalIntervals, !fit, plotHeight, false, s);
  daily.vertical = integral.vertical =
      LegibleAxis(DailyLoads(studies), kVerticalIntervals, !fit, plotHeight, false, s);
  annual.horizontal = EvenAxis(kMonths, 1);

  const double annualLabels = WidestTickLabel(annual.vertical, s) + kTickGap * s;
  const double dailyLabels = WidestTickLabel(daily.vertical, s) + kTickGap * s;
  const double left = kMargin * s + annualLabels;
  const double right = width - (kMargin + kRightOverhang) * s;
  // The gap between the daily and the integral plots keeps the last hour's
  // label apart from the first energy's.
  const double energyLabels = WidestTickLabel(
      RoundAxis(Energies(studies).low, Energies(studies).high, kEnergyIntervals, !fit), s);
  const double integralGap =
      std::max(kIntegralGap * s, (energyLabels + TextWidth("24", s)) / 2 + kLabelSpacing * s);
  const double plots = right - left - kPanelGap * s - dailyLabels - integralGap;

  const auto place = [&](Panel& panel, double x, double w) {
    panel.plot = {Snap(x), Snap(plotTop), std::round(w), std::round(plotHeight)};
  };
  place(annual, left, plots * kAnnualShare);
  const double dailyLeft = left + plots * kAnnualShare + kPanelGap * s + dailyLabels;
  place(daily, dailyLeft, plots * kDailyShare);
  const double integralLeft = dailyLeft + plots * kDailyShare + integralGap;
  place(integral, integralLeft, right - integralLeft);
  daily.horizontal = EvenAxis(kHours, HourStep(daily.plot.width, s));
  integral.horizontal =
      LegibleAxis(Energies(studies), kEnergyIntervals, !fit, integral.plot.width, true, s);

  for (Panel* panel : {&annual, &daily, &integral}) AddGrid(*panel);
  AddCurves(annual, kAnnual, studies);
  AddCurves(daily, kDaily, studies);
  AddCurves(integral, kIntegral, studies);

  b.AddTitle(kAnnualTitle, annual.plot.left + annual.plot.width / 2);
  b.AddTitle(kDailyTitle, (daily.plot.left + integral.plot.left + integral.plot.width) / 2);
  const double headingTop = (kMargin + kHeadingTop) * s;
  b.AddText(kDailyHeading, {daily.plot.left + daily.plot.width / 2, headingTop}, TextRole::heading,
            Align::centre);
  b.AddText(kIntegralHeading, {integral.plot.left + integral.plot.width / 2, headingTop},
            TextRole::heading, Align::centre);
  const int keyStudy = studies.size() == 1 ? 0 : -1;
  b.AddKey(annual, kAnnualKeys, keyStudy);
  b.AddKey(daily, kDailyKeys, keyStudy);

  b.AddVerticalLabels(annual);
  b.AddVerticalLabels(daily);
  b.AddMonthLabels(annual);
  b.AddHorizontalLabels(daily);
  b.AddHorizontalLabels(integral);
  b.AddAxisNames(annual, kMonthAxis, kLoadAxis, annualLabels);
  b.AddAxisNames(daily, kHourAxis, kLoadAxis, dailyLabels);
  b.AddAxisNames(integral, kEnergyAxis, nullptr, 0);
  b.AddLegend(studies, legendTop);

  b.page.panels = {std::move(annual), std::move(daily), std::move(integral)};
  return b.page;
}

}  // namespace loadgraph::plot
