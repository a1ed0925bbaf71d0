#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "plot/read/study.h"
#include "plot/tables/table.h"

namespace loadgraph::plot {

// The hours of each month in a year of 8760 hours.
inline constexpr std::array<int, 12> kMonthHours = {744, 672, 744, 720, 744, 720,
                                                    744, 744, 720, 744, 720, 744};

// The figures of one day. A figure is undefined (empty) when a point it
// is taken from is missing, and a ratio also when its divisor is zero.
struct DayFigures {
  Reading peak;  // MW
  Reading low;   // MW
  Reading mean;  // MW, over the 24 hours
  // Thousand MWh: the sum of the hourly loads as printed. The report's last
  // point of the integral curve is the sum of the loads before they were
  // rounded to whole MW, and may differ by up to 24 half MWs.
  Reading energy;
  Reading loadFactor;  // mean over peak
  Reading lowToPeak;   // low over peak
};

struct StudyFigures {
  Reading largestMonthlyPeak;   // MW
  Reading askedPeak;            // MW, the annual maximum as recovered
  Reading smallestMonthlyPeak;  // MW
  // Thousand MWh: each month's mean load over its hours in a year of 8760.
  Reading annualEnergy;
  Reading askedHours;  // the hours of use as recovered
  // The hours of use that the monthly means imply: the annual energy over
  // the annual maximum (AnnualMaximum). They differ from those asked, as
  // the means follow the day factors rather than the hours of use.
  Reading impliedHours;
  DayFigures winter;
  DayFigures summer;
};

StudyFigures ComputeFigures(const Study& study);

// One line of the summary: what the figure is, its unit ("" for a ratio),
// the decimals it is shown with in the text table, and where it is found.
struct Figure {
  const char* name;
  const char* unit;
  int decimals;
  Reading (*value)(const StudyFigures&);
};

// The figures in the order the summary shows them.
std::span<const Figure> SummaryFigures();

// A line that the summary gains after its figures (those of the placement of
// plants): what it tells, its unit ("" for a ratio or a word), and a cell
// for each study: a number with the decimals it is shown with, a text, or
// empty where it is undefined.
struct SummaryLine {
  std::string figure;
  std::string unit;
  std::vector<TableCell> values;
};

// The figures (SummaryFigures) as lines of the summary, each with a cell for
// each study: a number with the figure's decimals, or empty where it is
// undefined.
std::vector<SummaryLine> FigureLines(std::span<const Study> studies);

}  // namespace loadgraph::plot
