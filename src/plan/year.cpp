#include "plan/year.h"

#include <algorithm>
#include <functional>

#include "plan/graph_sums.h"

namespace loadgraph::plan {

using namespace placement_detail;

namespace {

using Day = std::array<double, kHoursADay>;

constexpr double kHours = kHoursADay;

// The shape x_j of month j and its load factor lf_j: the winter and the
// summer day, each over its maximum, blended by b_j.
void Blend(const StudyFigures& study, MonthOfYear& month) {
  const double winterTop = Highest(study.winterDay);
  const double summerTop = Highest(study.summerDay);
  const double b = month.blend;
  for (int h = 0; h < kHoursADay; ++h)
    month.shape[h] =
        (1.0 - b) * study.winterDay[h] / winterTop + b * study.summerDay[h] / summerTop;
  month.loadFactor = (1.0 - b) * Sum(study.winterDay) / kHours / winterTop +
                     b * Sum(study.summerDay) / kHours / summerTop;
}

// d_j(h) = P_j + a_j (x_j(h) - max x_j), a_j = P_j (1 - lf_j) / (max x_j -
// mean x_j): the maximum P_j, the mean P_j lf_j. The mean of x_j is lf_j
// itself, taken as defined so that January's and December's a_j is P_j
// (and June's and July's) to the last bit. A flat shape gives a flat day.
void BuildWorkingDay(MonthOfYear& month) {
  const double top = Highest(month.shape);
  const bool flat =
      std::all_of(month.shape.begin(), month.shape.end(), [&](double x) { return x == top; });
  const double a = flat ? 0.0 : month.peak * (1.0 - month.loadFactor) / (top - month.loadFactor);
  for (int h = 0; h < kHoursADay; ++h) month.working[h] = month.peak + a * (month.shape[h] - top);
  month.workingMean = Sum(month.working) / kHours;
}

// f_j = (A_j D_j - W_j mean d_j) / ((D_j - W_j) mean d_j): the month's mean
// is A_j. The mean of d_j is that of the day as built, so that the month's
// energy is 24 A_j D_j as closely as the sums allow.
void BuildNonWorkingDay(MonthOfYear& month) {
  const double days = month.days.days;
  const double working = month.days.workingDays;
  month.nonWorkingFactor =
      (month.mean * days - working * month.workingMean) / ((days - working) * month.workingMean);
  for (int h = 0; h < kHoursADay; ++h)
    month.nonWorking[h] = month.nonWorkingFactor * month.working[h];
}

// The day of the month's maximum among the days it has.
void FindMonthMaximum(MonthOfYear& month) {
  const bool higherOff = month.nonWorkingFactor > 1.0 || month.days.workingDays == 0;
  month.peakDay = higherOff ? DayType::nonWorking : DayType::working;
  month.maximum = Highest(DayOf(month, month.peakDay));
}

void WarnOfMonth(const StudyFigures& study, const MonthOfYear& month,
                 std::vector<YearWarning>& warnings) {
  YearWarning warning;
  warning.month = month.month;
  warning.nonWorkingFactor = month.nonWorkingFactor;
  if (study.coefficientsExtended) warning.extendedHours = study.hours;
  const auto lowest = std::min_element(month.working.begin(), month.working.end());
  if (*lowest < 0.0) {
    warning.what = YearWarningKind::workingDayBelowZero;
    warning.lowest = *lowest;
    warning.hour = static_cast<int>(lowest - month.working.begin()) + 1;
    warnings.push_back(warning);
  }
  if (!(month.nonWorkingFactor > 0.0 && month.nonWorkingFactor <= 1.0)) {
    warning.what = YearWarningKind::nonWorkingFactor;
    warnings.push_back(warning);
  }
}

MonthOfYear BuildMonth(const StudyFigures& study, const Calendar& calendar, int number) {
  MonthOfYear month;
  month.month = number;
  month.days = calendar.months[number - 1];
  month.blend = BlendWeight(number);
  month.peak = study.monthlyPeak[number - 1];
  month.mean = study.monthlyMean[number - 1];
  Blend(study, month);
  BuildWorkingDay(month);
  BuildNonWorkingDay(month);
  FindMonthMaximum(month);
  month.energy = MonthTotal(month.days, Sum(month.working) / kMWhPerThousand,
                            Sum(month.nonWorking) / kMWhPerThousand);
  return month;
}

}  // namespace

double BlendWeight(int month) {
  return (std::min(month, 13 - month) - 1) / 5.0;
}

const std::array<double, kHoursADay>& DayOf(const MonthOfYear& month, DayType type) {
  return type == DayType::working ? month.working : month.nonWorking;
}

double MonthTotal(const MonthDays& days, double working, double nonWorking) {
  return days.workingDays * working + (days.days - days.workingDays) * nonWorking;
}

std::vector<double> DurationCurve(std::span<const double> hourly) {
  std::vector<double> curve(hourly.begin(), hourly.end());
  std::sort(curve.begin(), curve.end(), std::greater<>());
  return curve;
}

StudyYear BuildYear(const StudyFigures& study, const Calendar& calendar) {
  StudyYear year;
  year.calendar = calendar;
  for (int number = 1; number <= kMonths; ++number) {
    MonthOfYear& month = year.months[number - 1];
    month = BuildMonth(study, calendar, number);
    WarnOfMonth(study, month, year.warnings);
    year.energy += month.energy;
  }
  year.hourly = EveryHour(calendar, [&](int month, DayType type) -> const Day& {
    return DayOf(year.months[month - 1], type);
  });
  year.curve = DurationCurve(year.hourly);
  year.maximum = year.curve.empty() ? 0.0 : year.curve.front();
  if (year.maximum > 0.0) year.hoursOfUse = year.energy * kMWhPerThousand / year.maximum;
  return year;
}

}  // namespace loadgraph::plan
