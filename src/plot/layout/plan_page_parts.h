#pragma once

// What the year's page and the balance's page share: the page begun with
// the title block and the plan's line, the warnings of the year wrapped to
// the page's width, and the months' names under a plot.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plot/layout/layout.h"
#include "plot/placed/planned_studies.h"

namespace loadgraph::plot::plan_parts {

// A planned study's page begun: its size, title and styles, the title
// block and the plan's line set, and where the plots may start.
struct PlanPageStart {
  PageLayout page;
  PageUnits units;
  double room = 0;  // the width between the margins
  double top = 0;   // under the plan's line
};
PlanPageStart StartPlanPage(const PlannedStudy& study, std::string_view planName, double width,
                            double height, const MeasureText& measure);

// A text broken into lines of at most `room` at the spaces, and a word
// longer than that at its characters, so that nothing is ever cut.
std::vector<std::string> WrappedLines(std::string_view text, double room, const PageUnits& units);

// The year's warnings as the page sets them: one after another, as one
// text, on as few lines as hold them (a year beyond the construction's
// range may warn of every month, which on lines of their own would leave
// the plots little room), kWarningSeparator between two.
inline constexpr const char* kWarningSeparator = " · ";
std::vector<std::string> WarningLines(const plan::StudyYear& year, double room,
                                      const PageUnits& units);
double LinesHeight(std::size_t lines, const PageUnits& units);
void AddWarningLines(std::span<const std::string> lines, double left, double top,
                     const PageUnits& units, PageLayout& page);
// Plain lines of text in the `role`, one under another from `top`, each
// kTextLine high.
void AddTextLines(std::span<const std::string> lines, TextRole role, double left, double top,
                  const PageUnits& units, PageLayout& page);

// The months' names centred under the plot between the page x of the
// months' boundaries (13 of them).
void AddMonthNames(const Rect& plot, std::span<const double> boundaries, const PageUnits& units,
                   std::vector<Text>& texts);

// The hours of a duration curve: round ticks up to the year's last hour,
// the axis ending there.
Axis DurationAxis(int hours, double plotWidth, const PageUnits& units);

// The room of a line of texts in the design page.
inline constexpr double kTextLine = 22;
// How far a vertical axis's name stands above the middle of the row over
// its plot, clear of the top tick label, whose line reaches into that row.
inline constexpr double kNameLift = 5;

}  // namespace loadgraph::plot::plan_parts
