#pragma once

// Studies made up for the tests of the page, with their integral curves
// computed the way the report prints them.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "plot/read/study.h"

namespace loadgraph::plot::test {

// Level k and energy k of the integral curve of the given hourly loads:
// level k is the k-th smallest load, the energy the day's at that cap, in
// thousand MWh. Point 0 is the origin.
inline void FillIntegralCurve(const std::array<Reading, 24>& hourly, std::array<Reading, 25>& level,
                              std::array<Reading, 25>& energy) {
  std::array<double, 24> sorted{};
  for (std::size_t h = 0; h < 24; ++h) sorted[h] = hourly[h].value_or(0);
  std::sort(sorted.begin(), sorted.end());
  level[0] = 0.0;
  energy[0] = 0.0;
  for (std::size_t k = 1; k <= 24; ++k) {
    double sum = 0;
    for (double load : sorted) sum += std::min(load, sorted[k - 1]);
    level[k] = sorted[k - 1];
    energy[k] = sum / 1000;
  }
}

// A study whose curves keep well apart: every monthly mean 20 000 MW under
// its maximum, every winter hour above every summer hour, so each curve has
// pixels of its own.
inline Study ApartStudy(std::string path = "apart.txt", double base = 60000) {
  Study study;
  study.path = std::move(path);
  for (std::size_t m = 0; m < 12; ++m) {
    const double swing = (m < 6 ? 5.0 - m : m - 6.0) * 1500;  // low in summer
    study.monthlyPeak[m] = base + 20000 + swing;
    study.monthlyMean[m] = base + swing;
  }
  for (std::size_t h = 0; h < 24; ++h) {
    const double shape = (h % 12) * 1000.0 + (h >= 17 && h <= 20 ? 6000 : 0);
    study.winterHourly[h] = base + shape;
    study.summerHourly[h] = base * 0.4 + shape * 0.5;
  }
  FillIntegralCurve(study.winterHourly, study.winterLevel, study.winterEnergy);
  FillIntegralCurve(study.summerHourly, study.summerLevel, study.summerEnergy);
  return study;
}

// The day of the manual's worked example of placing plants, MW, hour 1
// first: W = 16.8 thousand MWh, minimum 400, mean 700, maximum 1000 MW.
inline constexpr std::array<double, 24> kWorkedExampleDay{
    500, 400, 400, 400, 400,  500,  600,  700, 800, 900, 900, 700,
    700, 700, 800, 900, 1000, 1000, 1000, 900, 800, 700, 600, 500};

// A study with that day as its winter and its summer day.
inline Study WorkedExampleStudy(std::string path, std::string name = "") {
  Study study;
  study.path = std::move(path);
  study.name = std::move(name);
  for (std::size_t h = 0; h < 24; ++h) {
    study.winterHourly[h] = study.summerHourly[h] = kWorkedExampleDay[h];
  }
  FillIntegralCurve(study.winterHourly, study.winterLevel, study.winterEnergy);
  FillIntegralCurve(study.summerHourly, study.summerLevel, study.summerEnergy);
  return study;
}

// The study of the report whose every number is zero, in loadgraph's form
// but reproduced by no inputs (tests/run/data/report_zero.cp866).
inline Study ZeroStudy() {
  Study study;
  study.path = "zero.txt";
  study.monthlyPeak.fill(0.0);
  study.monthlyMean.fill(0.0);
  study.winterHourly.fill(0.0);
  study.summerHourly.fill(0.0);
  study.winterLevel.fill(0.0);
  study.winterEnergy.fill(0.0);
  study.summerLevel.fill(0.0);
  study.summerEnergy.fill(0.0);
  return study;
}

}  // namespace loadgraph::plot::test
