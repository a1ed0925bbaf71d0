// The calendar of a plan: leap years, weekdays, the days of the year and
// the working days of each month, Saturdays, Sundays and holidays off.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <vector>

#include "plan/calendar.h"

namespace loadgraph::plan {
namespace {

TEST(Calendar, LeapYearsAndTheDaysOfTheMonths) {
  struct Case {
    int year;
    bool leap;
  };
  for (const Case& c : {Case{1900, false}, Case{2000, true}, Case{2024, true}, Case{2027, false},
                        Case{2028, true}, Case{2100, false}, Case{2400, true}}) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(IsLeapYear(c.year), c.leap);
    EXPECT_EQ(DaysInYear(c.year), c.leap ? 366 : 365);
    EXPECT_EQ(DaysInMonth(c.year, 2), c.leap ? 29 : 28);
    EXPECT_EQ(IsDate({c.year, 2, 29}), c.leap);
    int days = 0;
    for (int month = 1; month <= kMonths; ++month) days += DaysInMonth(c.year, month);
    EXPECT_EQ(days, DaysInYear(c.year));
  }
  EXPECT_FALSE(IsDate({2027, 4, 31}));
  EXPECT_FALSE(IsDate({2027, 13, 1}));
  EXPECT_FALSE(IsDate({2027, 1, 0}));
  EXPECT_TRUE(IsDate({2027, 12, 31}));
}

// Every day of four centuries, against the standard library's civil
// calendar: its weekday, its day of the year and back.
TEST(Calendar, EveryDayAgainstTheCivilCalendar) {
  for (int year = 1800; year <= 2200; ++year) {
    int dayOfYear = 0;
    for (int month = 1; month <= kMonths; ++month) {
      for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        ++dayOfYear;
        const Date date{year, month, day};
        const std::chrono::year_month_day civil{std::chrono::year{year},
                                                std::chrono::month{static_cast<unsigned>(month)},
                                                std::chrono::day{static_cast<unsigned>(day)}};
        ASSERT_TRUE(civil.ok());
        const unsigned fromMonday =
            std::chrono::weekday{std::chrono::sys_days{civil}}.iso_encoding() - 1;
        ASSERT_EQ(static_cast<unsigned>(WeekdayOf(date)), fromMonday) << IsoDate(date);
        ASSERT_EQ(DayOfYear(date), dayOfYear) << IsoDate(date);
        ASSERT_EQ(DateOfDay(year, dayOfYear), date) << IsoDate(date);
      }
    }
  }
}

TEST(Calendar, NamedDays) {
  EXPECT_EQ(WeekdayOf({2027, 1, 1}), Weekday::friday);
  EXPECT_EQ(WeekdayOf({2000, 1, 1}), Weekday::saturday);
  EXPECT_EQ(WeekdayOf({1970, 1, 1}), Weekday::thursday);
  EXPECT_EQ(WeekdayOf({1582, 10, 15}), Weekday::friday);
  EXPECT_EQ(IsoDate({2027, 1, 7}), "2027-01-07");
  EXPECT_EQ(IsoDate({812, 12, 31}), "0812-12-31");
  EXPECT_EQ(MonthName(1), "January");
  EXPECT_EQ(MonthName(6), "June");
  EXPECT_EQ(MonthName(12), "December");
  EXPECT_EQ(DayTypeName(DayType::working), "working");
  EXPECT_EQ(DayTypeName(DayType::nonWorking), "non-working");
}

// The working days of 2027 month by month, Monday to Friday, and with the
// plan's holidays: one on a Friday and one on a Thursday take a working
// day each, one on a Saturday, one of another year and a repeat nothing.
TEST(Calendar, WorkingDaysOfTheMonths) {
  constexpr std::array<int, kMonths> kWorking2027{21, 20, 23, 22, 21, 22, 22, 22, 22, 21, 22, 23};
  const Calendar plain = MakeCalendar(2027, {});
  const std::vector<Date> holidays{{2027, 1, 1}, {2027, 1, 7}, {2027, 1, 2},
                                   {2026, 1, 5}, {2027, 1, 7}, {2027, 6, 14}};
  const Calendar withHolidays = MakeCalendar(2027, holidays);
  int working = 0;
  for (int month = 1; month <= kMonths; ++month) {
    SCOPED_TRACE(month);
    const MonthDays& days = plain.months[month - 1];
    EXPECT_EQ(days.days, DaysInMonth(2027, month));
    EXPECT_EQ(days.workingDays, kWorking2027[month - 1]);
    const int taken = month == 1 ? 2 : month == 6 ? 1 : 0;
    EXPECT_EQ(withHolidays.months[month - 1].workingDays, kWorking2027[month - 1] - taken);
    EXPECT_EQ(withHolidays.months[month - 1].days, days.days);
    working += days.workingDays;
  }
  EXPECT_EQ(working, 261);
  EXPECT_EQ(plain.days.size(), 365u);
  EXPECT_EQ(TypeOfDay(plain, 1), DayType::working);     // Friday 1 January
  EXPECT_EQ(TypeOfDay(plain, 2), DayType::nonWorking);  // Saturday
  EXPECT_EQ(TypeOfDay(withHolidays, 1), DayType::nonWorking);
  EXPECT_EQ(TypeOfDay(withHolidays, 7), DayType::nonWorking);
  EXPECT_EQ(TypeOfDay(withHolidays, 8), DayType::working);
  EXPECT_EQ(MonthOfDay(plain, 31), 1);
  EXPECT_EQ(MonthOfDay(plain, 32), 2);
  EXPECT_EQ(MonthOfDay(plain, 365), 12);
  const Calendar leap = MakeCalendar(2028, {});
  EXPECT_EQ(leap.days.size(), 366u);
  EXPECT_EQ(leap.months[1].days, 29);
  EXPECT_EQ(leap.months[1].workingDays, 21);  // 29 February 2028 is a Tuesday
  EXPECT_EQ(MonthOfDay(leap, 60), 2);
  EXPECT_EQ(MonthOfDay(leap, 61), 3);
}

}  // namespace
}  // namespace loadgraph::plan
