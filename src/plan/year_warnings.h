#pragma once

#include <optional>
#include <string>

namespace loadgraph::plan {

// What a year is built with although it lies outside what the construction
// holds to: a working day going below zero, or a non-working factor outside
// (0, 1] (a month's mean that the non-working days reach only at no load or
// above the working day).
enum class YearWarningKind { workingDayBelowZero, nonWorkingFactor };

struct YearWarning {
  int month = 0;  // 1..12
  YearWarningKind what = YearWarningKind::nonWorkingFactor;
  double nonWorkingFactor = 0.0;  // f_j
  // The working day's lowest load and its hour (1..24), for a working day
  // below zero.
  double lowest = 0.0;
  int hour = 0;
  // The hours of use asked, when the built-in coefficients were extended
  // beyond the range they were set for there.
  std::optional<double> extendedHours;
};

// "in June the month's mean needs non-working days at 1.32 of a working
// day; at 8760 hours of use the built-in coefficients are extended beyond
// the range they were set for", or "in June the working day falls to
// -12.5 MW at hour 4, below zero; ...".
std::string WarningWhat(const YearWarning& warning);

// The same after "warning: ", as standard error shows it.
std::string WarningText(const YearWarning& warning);

}  // namespace loadgraph::plan
