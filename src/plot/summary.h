#pragma once

#include <span>

#include "plot/study.h"

namespace loadgraph::plot {

// The figures of one day. A figure is undefined (empty) when a point it
// is taken from is missing, and a ratio also when its divisor is zero.
struct DayFigures {
  Reading peak;        // MW
  Reading low;         // MW
  Reading mean;        // MW, over the 24 hours
  Reading energy;      // thousand MWh: the last point of the integral curve
  Reading loadFactor;  // mean over peak
  Reading lowToPeak;   // low over peak
};

struct StudyFigures {
  Reading annualPeak;           // MW, the largest monthly maximum
  Reading smallestMonthlyPeak;  // MW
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

}  // namespace loadgraph::plot
