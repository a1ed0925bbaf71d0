#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "plan/calendar.h"
#include "plan/year_warnings.h"

namespace loadgraph::plan {

// A study's figures as its report prints them: the annual graph and the
// two typical days. Month j at index j - 1, hour h at index h - 1.
struct StudyFigures {
  std::array<double, kMonths> monthlyPeak{};   // P_j, MW
  std::array<double, kMonths> monthlyMean{};   // A_j, MW
  std::array<double, kHoursADay> winterDay{};  // w, MW
  std::array<double, kHoursADay> summerDay{};  // s, MW
  double annualMaximum = 0.0;                  // MW, what a plant's share is of
  std::optional<double> hours;                 // the hours of use asked, when known
  // Whether the study's built-in coefficients are extended beyond the range
  // they were set for, as calc's CoefficientsExtended decides it of the
  // computed study; the warnings then say so, at `hours`.
  bool coefficientsExtended = false;
};

// How far month j stands between the winter day (January, December: 0) and
// the summer day (June, July: 1): (min(j, 13 - j) - 1) / 5.
double BlendWeight(int month);

// The two days of a month, built from the study's figures, and its totals.
struct MonthOfYear {
  int month = 0;  // 1..12
  MonthDays days;
  double blend = 0.0;                           // b_j
  std::array<double, kHoursADay> shape{};       // x_j
  double loadFactor = 0.0;                      // lf_j
  std::array<double, kHoursADay> working{};     // d_j, MW
  std::array<double, kHoursADay> nonWorking{};  // f_j d_j, MW
  double workingMean = 0.0;                     // mean of d_j, MW
  double nonWorkingFactor = 0.0;                // f_j
  double peak = 0.0;                            // P_j, MW
  double mean = 0.0;                            // A_j, MW
  // The day whose maximum is the month's: the working day unless f_j > 1
  // (or the month has no working day), and that maximum.
  DayType peakDay = DayType::working;
  double maximum = 0.0;  // MW
  // W_j x the working day's energy + (D_j - W_j) x the non-working day's,
  // thousand MWh.
  double energy = 0.0;
};

// The month's day of the type, MW per hour.
const std::array<double, kHoursADay>& DayOf(const MonthOfYear& month, DayType type);

// Every day of the year from a study: each day its month's day of its type.
struct StudyYear {
  Calendar calendar;
  std::array<MonthOfYear, kMonths> months{};
  std::vector<double> hourly;         // MW, 8760 or 8784; hour 1 (00:00-01:00 of 1 January) at 0
  std::vector<double> curve;          // the load-duration curve: `hourly` from the highest down
  double energy = 0.0;                // thousand MWh, the sum of the months'
  double maximum = 0.0;               // MW, the year's highest hour
  double hoursOfUse = 0.0;            // energy / maximum, h
  std::vector<YearWarning> warnings;  // in the order of the months
};

// The figures are finite, the monthly maxima and means and the typical
// days' maxima above zero and their loads not negative (the report's reader
// refuses others).
StudyYear BuildYear(const StudyFigures& study, const Calendar& calendar);

// The figure of a month from a working day's and a non-working day's:
// W_j x working + (D_j - W_j) x nonWorking.
double MonthTotal(const MonthDays& days, double working, double nonWorking);

// Every hour of the calendar's year: each day the 24 loads that
// `dayLoads(month, type)` gives for its month (1..12) and its type.
template <class DayLoads>
std::vector<double> EveryHour(const Calendar& calendar, DayLoads dayLoads) {
  std::vector<double> hours;
  hours.reserve(calendar.days.size() * kHoursADay);
  for (int day = 1; day <= static_cast<int>(calendar.days.size()); ++day) {
    const auto& loads = dayLoads(MonthOfDay(calendar, day), TypeOfDay(calendar, day));
    hours.insert(hours.end(), loads.begin(), loads.end());
  }
  return hours;
}

// Values sorted from the highest down.
std::vector<double> DurationCurve(std::span<const double> hourly);

}  // namespace loadgraph::plan
