/*
 * Turns dates into weekdays, days of the year and text, and builds a year's working and
 * non-working days. Weekdays rest on a day count from 1970-01-01. MakeCalendar types the weekends
 * first, lays the holidays over them and only then counts each month's days, so that the
 * working-day counts reflect both. Month and day numbers index arrays directly and must be in
 * range.
 */
#include "plan/calendar.h"

#include <cstdio>

namespace loadgraph::plan {
namespace {

constexpr std::array<int, kMonths> kCommonMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::array<std::string_view, kMonths> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Days from 1970-01-01 to the date in the proleptic Gregorian calendar:
// years counted from March, so that the leap day ends a year, in eras of
// 400 years (146097 days) that repeat exactly.
long DaysFromEpoch(const Date& date) {
  const long year = date.year - (date.month <= 2 ? 1 : 0);
  // Integer division truncates toward zero, so a negative year is shifted by 399 to round down:
  // year -1 gives era -1 and year of era 399.
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yearOfEra = year - era * 400;
  const long monthFromMarch = (date.month + 9) % 12;
  // Counted from March, month lengths follow a pattern of 153 days in five months that this
  // integer formula reproduces: April (1) starts at day 31, May (2) at day 61.
  const long dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 719468 is the number of days from 0000-03-01, where era 0 starts, to 1970-01-01.
  return era * 146097 + dayOfEra - 719468;
}

bool Weekend(Weekday weekday) {
  return weekday == Weekday::saturday || weekday == Weekday::sunday;
}

}  // namespace

bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInYear(int year) {
  return IsLeapYear(year) ? 366 : 365;
}

int DaysInMonth(int year, int month) {
  if (month == 2 && IsLeapYear(year)) return 29;
  return kCommonMonthDays[month - 1];
}

bool IsDate(const Date& date) {
  return date.month >= 1 && date.month <= kMonths && date.day >= 1 &&
         date.day <= DaysInMonth(date.year, date.month);
}

Weekday WeekdayOf(const Date& date) {
  // 1970-01-01 was a Thursday.
  const long days = DaysFromEpoch(date) + 3;
  // The second modulo keeps earlier dates in 0..6: 1969-12-28 is day -4, so days is -1 and the
  // result 6, a Sunday.
  const long fromMonday = ((days % 7) + 7) % 7;
  return static_cast<Weekday>(fromMonday);
}

int DayOfYear(const Date& date) {
  int day = date.day;
  for (int month = 1; month < date.month; ++month) day += DaysInMonth(date.year, month);
  return day;
}

Date DateOfDay(int year, int dayOfYear) {
  // Starts with the whole number as a day of January and carries it over month by month: day 60 of
  // 2027 goes 60, 29, 1 and ends as 1 March.
  Date date{year, 1, dayOfYear};
  while (date.month < kMonths && date.day > DaysInMonth(year, date.month)) {
    date.day -= DaysInMonth(year, date.month);
    ++date.month;
  }
  return date;
}

std::string IsoDate(const Date& date) {
  char text[32];
  // The minus sign stands outside the field because %04d would count it in the width: year -5
  // prints as -0005, not -005.
  const int length =
      std::snprintf(text, sizeof text, date.year < 0 ? "-%04d-%02d-%02d" : "%04d-%02d-%02d",
                    date.year < 0 ? -date.year : date.year, date.month, date.day);
  return std::string(text, static_cast<std::size_t>(length));
}

std::string_view MonthName(int month) {
  return kMonthNames[month - 1];
}

std::string_view DayTypeName(DayType type) {
  return type == DayType::working ? "working" : "non-working";
}

Calendar MakeCalendar(int year, std::span<const Date> holidays) {
  Calendar calendar;
  calendar.year = year;
  calendar.days.reserve(static_cast<std::size_t>(DaysInYear(year)));
  for (int month = 1; month <= kMonths; ++month) {
    for (int day = 1; day <= DaysInMonth(year, month); ++day) {
      const bool working = !Weekend(WeekdayOf({year, month, day}));
      calendar.days.push_back(working ? DayType::working : DayType::nonWorking);
    }
  }
  // Setting the type, rather than lowering a count, is what lets a holiday on a weekend or listed
  // twice change nothing. IsDate keeps the index inside the year.
  for (const Date& holiday : holidays)
    if (holiday.year == year && IsDate(holiday))
      calendar.days[static_cast<std::size_t>(DayOfYear(holiday) - 1)] = DayType::nonWorking;
  for (int dayOfYear = 1; dayOfYear <= static_cast<int>(calendar.days.size()); ++dayOfYear) {
    MonthDays& month =
        calendar.months[static_cast<std::size_t>(MonthOfDay(calendar, dayOfYear) - 1)];
    ++month.days;
    if (TypeOfDay(calendar, dayOfYear) == DayType::working) ++month.workingDays;
  }
  return calendar;
}

int MonthOfDay(const Calendar& calendar, int dayOfYear) {
  return DateOfDay(calendar.year, dayOfYear).month;
}

DayType TypeOfDay(const Calendar& calendar, int dayOfYear) {
  return calendar.days[static_cast<std::size_t>(dayOfYear - 1)];
}

}  // namespace loadgraph::plan
