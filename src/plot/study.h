#pragma once

#include <array>
#include <optional>
#include <string>

namespace loadgraph::plot {

// A number of a report as printed there; empty where the report shows a field
// of asterisks (a value too wide for its field).
using Reading = std::optional<double>;

// The two tables of one report, as the companion reads them back. Index 0 of
// every array is month 1, hour 1 or point 0 of the integral curve.
struct Study {
  std::string path;  // the report's name as given on the command line ("-": standard input)
  std::array<Reading, 12> monthlyPeak;   // MW
  std::array<Reading, 12> monthlyMean;   // MW
  std::array<Reading, 24> winterHourly;  // MW, hour h at index h - 1
  std::array<Reading, 24> summerHourly;  // MW
  // The integral curves: point 0 is the origin (level 0 MW, energy 0), then
  // the 24 points of the report's rows.
  std::array<Reading, 25> winterLevel;   // MW
  std::array<Reading, 25> winterEnergy;  // thousand MWh
  std::array<Reading, 25> summerLevel;   // MW
  std::array<Reading, 25> summerEnergy;  // thousand MWh
};

}  // namespace loadgraph::plot
