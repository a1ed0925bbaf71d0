// The year built from a study: the worked example of the manual, and what
// must hold of any study, year and holidays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "plan/calendar.h"
#include "plan/printed_study.h"
#include "plan/year.h"
#include "plan/year_checks.h"

namespace loadgraph::plan {
namespace {

TEST(Year, BlendWeights) {
  const double expected[kMonths] = {0, 0.2, 0.4, 0.6, 0.8, 1, 1, 0.8, 0.6, 0.4, 0.2, 0};
  for (int month = 1; month <= kMonths; ++month)
    EXPECT_DOUBLE_EQ(BlendWeight(month), expected[month - 1]) << month;
}

// The centre at 60000 MW and 6000 hours of use in 2027 without holidays.
// Every figure within 1e-9 of its magnitude.
TEST(Year, WorkedExample) {
  const StudyFigures study = test::PrintedStudy(2, 60000, 6000);
  const StudyYear year = BuildYear(study, MakeCalendar(2027, {}));
  struct Case {
    const char* what;
    std::function<double()> figure;
    double expected;
    double scale;
  };
  const auto curveAt = [&](std::size_t hour) {
    return [&year, hour] { return year.curve[hour - 1]; };
  };
  const Case cases[] = {
      {"f_1", [&] { return year.months[0].nonWorkingFactor; }, 0.876223544, 1},
      {"f_2", [&] { return year.months[1].nonWorkingFactor; }, 0.857756254, 1},
      {"f_6", [&] { return year.months[5].nonWorkingFactor; }, 0.837635919, 1},
      {"annual energy", [&] { return year.energy; }, 379084.848, 379084.848},
      {"hours of use", [&] { return year.hoursOfUse; }, 6318.0808, 6318.0808},
      {"curve at hour 1", curveAt(1), 60000, 60000},
      {"curve at hour 1000", curveAt(1000), 53398.113114, 60000},
      {"curve at hour 4380", curveAt(4380), 44488.100593, 60000},
      {"curve at hour 8760", curveAt(8760), 25519.91004, 60000},
  };
  ASSERT_EQ(year.curve.size(), 8760u);
  for (const Case& c : cases) EXPECT_NEAR(c.figure(), c.expected, 1e-9 * c.scale) << c.what;
  EXPECT_TRUE(year.warnings.empty());
  test::ExpectYearHolds(study, 2027, {}, year);
}

// Seeded random studies, years and holidays.
TEST(Year, InvariantsOverRandomStudies) {
  test::Random random(20270103);
  int leapYears = 0;
  int warned = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const test::RandomStudy study = test::MakeRandomStudy(random);
    const test::RandomCalendar calendar = test::MakeRandomCalendar(random);
    SCOPED_TRACE("trial " + std::to_string(trial) + ": " + study.Described() + ", year " +
                 std::to_string(calendar.year));
    const StudyYear year = BuildYear(study.figures, MakeCalendar(calendar.year, calendar.holidays));
    test::ExpectYearHolds(study.figures, calendar.year, calendar.holidays, year);
    leapYears += IsLeapYear(calendar.year) ? 1 : 0;
    warned += year.warnings.empty() ? 0 : 1;
    if (HasFatalFailure()) return;
  }
  // The sample reaches leap years and the studies that are warned of.
  EXPECT_GT(leapYears, 30);
  EXPECT_GT(warned, 10);
}

// The plan's holidays make working days off: a month without a working day
// has its mean from its non-working days alone, and its maximum on them.
TEST(Year, AMonthOfHolidays) {
  std::vector<Date> holidays;
  for (int day = 1; day <= 28; ++day) holidays.push_back({2027, 2, day});
  const StudyFigures study = test::PrintedStudy(3, 20000, 7000);
  const StudyYear year = BuildYear(study, MakeCalendar(2027, holidays));
  const MonthOfYear& february = year.months[1];
  EXPECT_EQ(february.days.workingDays, 0);
  EXPECT_EQ(february.peakDay, DayType::nonWorking);
  EXPECT_NEAR(february.nonWorkingFactor, february.mean / february.workingMean, 1e-12);
  EXPECT_DOUBLE_EQ(february.maximum,
                   *std::max_element(february.nonWorking.begin(), february.nonWorking.end()));
  test::ExpectYearHolds(study, 2027, holidays, year);
}

// From 8500 hours of use the non-working days must carry more than the
// working day: the month's maximum is then theirs.
TEST(Year, TheMonthsMaximumOnTheLargerDay) {
  const StudyFigures study = test::PrintedStudy(1, 1000, 8760);
  const StudyYear year = BuildYear(study, MakeCalendar(2027, {}));
  for (const MonthOfYear& month : year.months) {
    SCOPED_TRACE(month.month);
    const bool larger = month.nonWorkingFactor > 1;
    EXPECT_EQ(month.peakDay, larger ? DayType::nonWorking : DayType::working);
    EXPECT_NEAR(month.maximum, std::max(1.0, month.nonWorkingFactor) * month.peak,
                1e-9 * month.peak);
  }
  EXPECT_EQ(year.months[5].peakDay, DayType::nonWorking);
  EXPECT_EQ(year.months[0].peakDay, DayType::working);
  EXPECT_GT(year.maximum, study.annualMaximum);
}

// A flat day stays flat: the shape has no range to scale.
TEST(Year, FlatDays) {
  const StudyFigures study = test::UniformStudy(10000, 9000, 500, 400);
  const StudyYear year = BuildYear(study, MakeCalendar(2027, {}));
  for (const MonthOfYear& month : year.months)
    for (const double load : month.working) ASSERT_EQ(load, 10000);
  // January: 21 working days at 10000 MW, 10 days at f 10000 MW.
  EXPECT_NEAR(year.months[0].nonWorkingFactor, (9000.0 * 31 - 21 * 10000) / (10 * 10000.0), 1e-15);
  test::ExpectYearHolds(study, 2027, {}, year);
}

}  // namespace
}  // namespace loadgraph::plan
