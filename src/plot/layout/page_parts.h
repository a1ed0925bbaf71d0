#pragma once

// What the page of studies and the page of a study with its placements
// share: the distances of the design page, the page's own texts, the ranges
// of the data, the columns of the plots across the page and the texts
// around a plot.

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "plot/layout/axes.h"
#include "plot/layout/curves.h"
#include "plot/layout/layout.h"

namespace loadgraph::plot::page_parts {

// Distances of the design page (page_style.h), from the top margin downwards
// and across.
inline constexpr double kMargin = 30;
inline constexpr double kTitleGap = 10;    // from the title block to the headings
inline constexpr double kHeadingRow = 30;  // the headings of the plots
inline constexpr double kKeyRow = 32;      // the keys and the vertical axes' names
inline constexpr double kAxisNameGap = 4;
inline constexpr double kAxisNameHeight = 22;
inline constexpr double kLegendGap = 18;
inline constexpr double kPanelGap = 56;       // from the annual plot to the daily tick labels
inline constexpr double kIntegralGap = 40;    // from the daily plot to the integral curves
inline constexpr double kRightOverhang = 26;  // room for the last horizontal tick label

inline constexpr int kVerticalIntervals = 6;
inline constexpr int kEnergyIntervals = 5;

// The page's own texts, pango markup.
inline constexpr const char* kHeadings[] = {"Годовой график нагрузки", "Суточный график нагрузки",
                                            "Интегральная кривая нагрузки"};
inline constexpr const char* kLoadAxis = "P, МВт";
inline constexpr const char* kMonthAxis = "месяц";
inline constexpr const char* kHourAxis = "час";
inline constexpr const char* kEnergyAxis = "Э, тыс. МВт·ч";
inline constexpr const char* kAnnualKeys[] = {"P<sub>max</sub>", "P<sub>ср</sub>"};
inline constexpr const char* kDayKeys[] = {"зима", "лето"};
// The keys of a plant's pumping (after its name, in its plain text) and of
// what is left for thermal plants.
inline constexpr const char* kPumpingKey = " (насосный режим)";
inline constexpr const char* kThermalKey = "нагрузка ТЭС";

struct Range {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();

  void Add(std::span<const Reading> values);
};

// The loads of the annual graphs; those of the daily graphs and the levels
// of the integral curves but their origin, which --fit leaves below the
// plot; the energies of the integral curves but the origin's.
Range AnnualLoads(std::span<const Study> studies);
Range DailyLoads(std::span<const Study> studies);
Range Energies(std::span<const Study> studies);

// The vertical axes of the plots and where the three kinds of plot stand
// across the page: the annual graph, the daily graph and the integral
// curves, sharing the width the tick labels leave by the shares given.
struct Columns {
  Axis annualLoads;
  Axis dailyLoads;  // of the daily graphs and the integral curves
  double annualLabels = 0;
  double dailyLabels = 0;
  double annualLeft = 0, annualWidth = 0;
  double dailyLeft = 0, dailyWidth = 0;
  double integralLeft = 0, integralWidth = 0;
};
struct Shares {
  double annual;
  double daily;  // the integral curves take the rest
};
Columns ColumnsOf(std::span<const Study> studies, double width, double annualHeight,
                  double dailyHeight, bool fit, Shares shares, const PageUnits& units);

// A plot's frame, snapped to the pixels' centres, at `top` and `height`.
Rect PlotRect(double left, double top, double width, double height);

// The horizontal axes of the daily graph and of the integral curves, on
// plots of their widths.
Axis HourAxis(const Rect& plot, const PageUnits& units);
Axis EnergyAxis(std::span<const Study> studies, const Rect& plot, bool fit, const PageUnits& units);

// The grid lines of the panel at its axes' ticks.
void AddGrid(Panel& panel);

double PlotBottom(const Panel& panel);

// The page's own texts around a plot, pango markup.
struct Texts {
  std::vector<Text>& texts;
  const PageUnits& u;

  void Add(const char* text, Point at, TextRole role, Align align, bool middle = false);
  void Heading(const Panel& panel, const char* text, double top);
  // The horizontal axis's name under the tick labels; the vertical axis's
  // left of the tick labels (`labelRoom` wide) in the row of the keys.
  void HorizontalName(const Panel& panel, const char* name);
  void VerticalName(const Panel& panel, const char* name, double labelRoom, double keyMiddle);
};

// The units of a page of this size, against the design page, whose texts
// are each measured once.
PageUnits UnitsOf(double width, double height, const MeasureText& measure);

// A page of the studies with its size, its title and the styles of the
// studies' curves and of the series alone, and nothing on it yet.
PageLayout StartPage(std::span<const Study> studies, double width, double height,
                     const PageUnits& units);

// The style a key of a series shows: one study's own, or on a page of
// several studies the series's alone.
std::size_t KeyStyle(std::size_t studies, int series);

// The grid and the studies' curves of a panel whose frame and axes are set.
void FinishPanel(Panel& panel, PanelKind kind, std::span<const Study> studies,
                 const PageUnits& units);

// The heading, the key, the tick labels and the axes' names of the annual
// graph.
void AddAnnualTexts(const Panel& annual, const Columns& columns, double headingTop,
                    double keyMiddle, std::size_t studies, Texts& texts, PageLayout& page);

// The reports of the studies, as the footer names them.
std::vector<std::string> ReportPaths(std::span<const Study> studies);

// From the foot of a plot to the top of the band below its axis's name.
double BelowPlot(const PageUnits& units);

}  // namespace loadgraph::plot::page_parts
