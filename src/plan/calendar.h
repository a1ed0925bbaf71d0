#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace loadgraph::plan {

// The calendar of a plan: the Gregorian calendar (proleptic before 1582),
// days local standard time, Saturdays, Sundays and the plan's holidays not
// working. Months are numbered 1..12, days of the year 1..365 (366).

inline constexpr int kMonths = 12;
inline constexpr int kHoursADay = 24;

struct Date {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31

  friend bool operator==(const Date&, const Date&) = default;
};

enum class Weekday { monday, tuesday, wednesday, thursday, friday, saturday, sunday };

enum class DayType { working, nonWorking };

bool IsLeapYear(int year);
int DaysInYear(int year);
int DaysInMonth(int year, int month);

// Whether the date names a day of the calendar (a month 1..12 and a day
// that month has).
bool IsDate(const Date& date);

Weekday WeekdayOf(const Date& date);

// Day of the year from 1, and back.
int DayOfYear(const Date& date);
Date DateOfDay(int year, int dayOfYear);

// "2027-01-07"; a year outside 0..9999 with its sign and at least four
// digits.
std::string IsoDate(const Date& date);

// "January" .. "December".
std::string_view MonthName(int month);

// "working", "non-working".
std::string_view DayTypeName(DayType type);

// The days of a month and how many of them are working days.
struct MonthDays {
  int days = 0;         // D_j
  int workingDays = 0;  // W_j
};

// A year's days with their types. `days[d - 1]` is day of the year d.
struct Calendar {
  int year = 0;
  std::vector<DayType> days;
  std::array<MonthDays, kMonths> months{};  // month j at j - 1
};

// The year's calendar: Saturdays, Sundays and the holidays that lie in the
// year are not working (holidays of other years, and repeats, change
// nothing).
Calendar MakeCalendar(int year, std::span<const Date> holidays);

int MonthOfDay(const Calendar& calendar, int dayOfYear);
DayType TypeOfDay(const Calendar& calendar, int dayOfYear);

}  // namespace loadgraph::plan
