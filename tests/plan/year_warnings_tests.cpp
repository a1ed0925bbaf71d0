// The warnings of a year built outside what its construction holds to, and
// their words.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "plan/calendar.h"
#include "plan/printed_study.h"
#include "plan/year.h"
#include "plan/year_checks.h"
#include "plan/year_warnings.h"

namespace loadgraph::plan {
namespace {

constexpr const char* kExtended =
    "; at 8760 hours of use the built-in coefficients are extended beyond the range they were "
    "set for";

// The north at 1000 MW and 8760 hours in 2027: June's non-working days
// carry 1.316 of a working day, and the coefficients are extended.
TEST(YearWarnings, TheNorthAtEveryHourOfTheYear) {
  const StudyFigures study = test::PrintedStudy(1, 1000, 8760);
  ASSERT_TRUE(study.coefficientsExtended);
  const StudyYear year = BuildYear(study, MakeCalendar(2027, {}));
  const auto june = std::find_if(year.warnings.begin(), year.warnings.end(),
                                 [](const YearWarning& warning) { return warning.month == 6; });
  ASSERT_NE(june, year.warnings.end());
  EXPECT_EQ(WarningText(*june),
            "warning: in June the month's mean needs non-working days at 1.32 of a working "
            "day; at 8760 hours of use the built-in coefficients are extended beyond the "
            "range they were set for");
  // Every month but January and December.
  EXPECT_EQ(year.warnings.size(), 10u);
}

TEST(YearWarnings, NoneWithinTheModelsRange) {
  for (const int hours : {4000, 6000, 8000}) {
    for (const int region : {1, 2, 3, 4}) {
      const StudyYear year =
          BuildYear(test::PrintedStudy(region, 60000, hours), MakeCalendar(2027, {}));
      EXPECT_TRUE(year.warnings.empty()) << region << " " << hours;
    }
  }
}

TEST(YearWarnings, Words) {
  struct Case {
    YearWarning warning;
    std::string expected;
  };
  const auto factor = [](int month, double f, std::optional<double> hours = std::nullopt) {
    return YearWarning{month, YearWarningKind::nonWorkingFactor, f, 0, 0, hours};
  };
  const auto below = [](int month, double lowest, int hour) {
    return YearWarning{month,       YearWarningKind::workingDayBelowZero, 0.9, lowest, hour,
                       std::nullopt};
  };
  const Case cases[] = {
      {factor(6, 1.3159, 8760), std::string("in June the month's mean needs non-working days at "
                                            "1.32 of a working day") +
                                    kExtended},
      {factor(3, 1.1), "in March the month's mean needs non-working days at 1.10 of a working day"},
      // Two decimals that would show the boundary show more.
      {factor(4, 1.004),
       "in April the month's mean needs non-working days at 1.004 of a working day"},
      {factor(5, 1.0000004),
       "in May the month's mean needs non-working days at 1.0000004 of a working day"},
      {factor(9, -0.25),
       "in September the month's mean needs non-working days at -0.25 of a working day"},
      {factor(10, 0.001),
       "in October the month's mean needs non-working days at 0.001 of a working day"},
      {factor(11, 0),
       "in November the month's mean needs non-working days at 0.00 of a working day"},
      {factor(1, 1.2, 8190.5),
       "in January the month's mean needs non-working days at 1.20 of a working day; at 8190.5 "
       "hours of use the built-in coefficients are extended beyond the range they were set for"},
      {below(3, -1234.4, 4), "in March the working day falls to -1234 MW at hour 4, below zero"},
      {below(8, -0.2, 24), "in August the working day falls to -0.2 MW at hour 24, below zero"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WarningWhat(c.warning), c.expected);
    EXPECT_EQ(WarningText(c.warning), "warning: " + c.expected);
  }
}

// Winter and summer days that both have no load in hour 4 and peak in
// different hours: a blended month's working day, scaled to its load
// factor, goes below zero there. The year is built as defined all the
// same, and warned of.
TEST(YearWarnings, AWorkingDayBelowZero) {
  StudyFigures study = test::UniformStudy(1000, 700, 50, 50);
  study.winterDay[0] = 100;
  study.summerDay[12] = 100;
  study.winterDay[3] = study.summerDay[3] = 0;
  const StudyYear year = BuildYear(study, MakeCalendar(2027, {}));
  std::vector<int> months;
  for (const YearWarning& warning : year.warnings) {
    if (warning.what != YearWarningKind::workingDayBelowZero) continue;
    months.push_back(warning.month);
    EXPECT_EQ(warning.hour, 4);
    const MonthOfYear& month = year.months[warning.month - 1];
    EXPECT_EQ(warning.lowest, month.working[3]);
    EXPECT_LT(warning.lowest, 0);
    const std::string text = WarningWhat(warning);
    EXPECT_EQ(text.rfind(
                  "in " + std::string(MonthName(warning.month)) + " the working day falls to -", 0),
              0u)
        << text;
    EXPECT_TRUE(text.ends_with(" MW at hour 4, below zero")) << text;
    EXPECT_NEAR(month.energy * 1000 / (24.0 * month.days.days), 700, 1e-9 * 700);
  }
  // The months between the two days; January, June, July and December are
  // the typical days themselves.
  EXPECT_EQ(months, (std::vector<int>{2, 3, 4, 5, 8, 9, 10, 11}));
}

}  // namespace
}  // namespace loadgraph::plan
