/*
 * Makes random studies, calendars and plants, and checks a built year against the study and
 * holidays it came from. The makers draw from the caller's generator, so one more draw changes
 * everything made after it; plants are sized from the annual maximum of the study they are given.
 * The checks start at ExpectYearHolds, which goes through the months, then the hours, the sorted
 * curve and the warnings. Expected values are worked out again from the study, the weekday and the
 * holidays where possible, so that a mistake in the year is not simply compared with itself.
 */
#include "plan/year_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>

#include "plan/printed_study.h"

namespace loadgraph::plan::test {
namespace {

// Relative: each use multiplies it by the size of the figure compared.
constexpr double kTolerance = 1e-9;

// Both ends can be drawn, so Between(random, 0, 3) == 0 holds one time in four.
int Between(Random& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

double Uniform(Random& random, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random);
}

// Needs at least one value, since the iterator is dereferenced unchecked.
double Highest(std::span<const double> values) {
  return *std::max_element(values.begin(), values.end());
}

double SumOf(std::span<const double> values) {
  return std::accumulate(values.begin(), values.end(), 0.0);
}

bool Holiday(const Date& date, const std::vector<Date>& holidays) {
  return std::find(holidays.begin(), holidays.end(), date) != holidays.end();
}

// The type of a day found afresh, not from the calendar's table.
DayType TypeOf(const Date& date, const std::vector<Date>& holidays) {
  const Weekday weekday = WeekdayOf(date);
  // A holiday that falls on a weekend, or is listed twice, still makes one non-working day.
  const bool off =
      weekday == Weekday::saturday || weekday == Weekday::sunday || Holiday(date, holidays);
  return off ? DayType::nonWorking : DayType::working;
}

// Only the shape of the typical day counts: a flat 800 MW day scaled to a peak of 10000 is 10000
// at every hour.
void ExpectScaled(std::span<const double> day, std::span<const double> typical, double peak) {
  const double top = Highest(typical);
  for (std::size_t h = 0; h < day.size(); ++h)
    EXPECT_NEAR(day[h], typical[h] * peak / top, kTolerance * peak) << "hour " << h + 1;
}

void ExpectMonthHolds(const StudyFigures& study, const MonthOfYear& month) {
  SCOPED_TRACE("month " + std::to_string(month.month));
  const double peak = study.monthlyPeak[month.month - 1];
  const double mean = study.monthlyMean[month.month - 1];
  EXPECT_NEAR(Highest(month.working), peak, kTolerance * peak);
  EXPECT_NEAR(SumOf(month.working) / 24, peak * month.loadFactor, kTolerance * peak);
  // Energy is in thousand MWh, loads in MW: 6696 over 31 days gives 6696 x 1000 / 744 = 9000 MW.
  const double monthMean = month.energy * 1000 / (24.0 * month.days.days);
  EXPECT_NEAR(monthMean, mean, kTolerance * mean);
  const double working = SumOf(month.working) / 1000;
  const double off = SumOf(month.nonWorking) / 1000;
  EXPECT_DOUBLE_EQ(month.energy, month.days.workingDays * working +
                                     (month.days.days - month.days.workingDays) * off);
  for (int h = 0; h < 24; ++h)
    EXPECT_DOUBLE_EQ(month.nonWorking[h], month.nonWorkingFactor * month.working[h]);
  // Only these four months copy a typical day outright; the others are held to their peak, load
  // factor and mean.
  if (month.month == 1 || month.month == 12) ExpectScaled(month.working, study.winterDay, peak);
  if (month.month == 6 || month.month == 7) ExpectScaled(month.working, study.summerDay, peak);
}

void ExpectHoursHold(int calendarYear, const std::vector<Date>& holidays, const StudyYear& year) {
  // Fatal, as the loop below indexes the hours by day: 8760 of them, or 8784 in a leap year.
  ASSERT_EQ(year.hourly.size(), 24u * static_cast<unsigned>(DaysInYear(calendarYear)));
  // Days counted afresh from the dates, to compare with the counts the months carry.
  std::array<MonthDays, kMonths> counted{};
  for (int d = 1; d <= DaysInYear(calendarYear); ++d) {
    const Date date = DateOfDay(calendarYear, d);
    ++counted[date.month - 1].days;
    if (TypeOf(date, holidays) == DayType::working) ++counted[date.month - 1].workingDays;
    const auto& day = DayOf(year.months[date.month - 1], TypeOf(date, holidays));
    // Exact, because an hour is its day's load taken over unchanged. Day 32, 1 February, starts at
    // index 31 x 24 = 744. The ASSERT stops at the first wrong hour instead of reporting
    // thousands.
    for (int h = 0; h < 24; ++h)
      ASSERT_EQ(year.hourly[static_cast<std::size_t>((d - 1) * 24 + h)], day[h])
          << IsoDate(date) << " hour " << h + 1;
  }
  for (const MonthOfYear& month : year.months) {
    EXPECT_EQ(month.days.days, counted[month.month - 1].days) << "month " << month.month;
    EXPECT_EQ(month.days.workingDays, counted[month.month - 1].workingDays)
        << "month " << month.month;
  }
}

void ExpectCurveHolds(const StudyYear& year) {
  ASSERT_EQ(year.curve.size(), year.hourly.size());
  // Ascending when read from the back, so equal neighbours are allowed.
  EXPECT_TRUE(std::is_sorted(year.curve.rbegin(), year.curve.rend()));
  std::vector<double> sorted = year.hourly;
  std::sort(sorted.begin(), sorted.end());
  // The same values with the same repeats, not just the right order. The size check above keeps
  // this from running past the curve.
  EXPECT_TRUE(std::equal(sorted.begin(), sorted.end(), year.curve.rbegin()));
  EXPECT_EQ(year.maximum, Highest(year.hourly));
  EXPECT_DOUBLE_EQ(year.hoursOfUse, year.energy * 1000 / year.maximum);
}

void ExpectWarningsHold(const StudyFigures& study, const StudyYear& year) {
  // Order matters: by month, and within a month the load below zero before the factor. One month
  // can give both.
  std::vector<std::pair<int, YearWarningKind>> expected;
  for (const MonthOfYear& month : year.months) {
    if (*std::min_element(month.working.begin(), month.working.end()) < 0)
      expected.emplace_back(month.month, YearWarningKind::workingDayBelowZero);
    // The factor may be 1 but not 0.
    if (month.nonWorkingFactor <= 0 || month.nonWorkingFactor > 1)
      expected.emplace_back(month.month, YearWarningKind::nonWorkingFactor);
  }
  ASSERT_EQ(year.warnings.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(year.warnings[i].month, expected[i].first);
    EXPECT_EQ(year.warnings[i].what, expected[i].second);
    // Each warning carries the extended hours exactly when the study's coefficients were extended.
    EXPECT_EQ(year.warnings[i].extendedHours.has_value(), study.coefficientsExtended);
  }
}

}  // namespace

std::string RandomStudy::Described() const {
  return "region " + std::to_string(region) + ", " + std::to_string(maximum) + " MW, " +
         std::to_string(hours) + " h";
}

RandomStudy MakeRandomStudy(Random& random) {
  RandomStudy study;
  study.region = Between(random, 1, 4);
  study.maximum = Between(random, 1000, 120000);
  // A quarter at the ends of the range, where the factors leave (0, 1].
  study.hours =
      Between(random, 0, 3) == 0 ? Between(random, 8400, 8760) : Between(random, 4000, 8760);
  study.figures = PrintedStudy(study.region, study.maximum, study.hours);
  return study;
}

// Flat typical days still scale to the peak, so their own loads do not set the level of any month
// that uses them.
StudyFigures UniformStudy(double peak, double mean, double winterLoad, double summerLoad) {
  StudyFigures study;
  study.monthlyPeak.fill(peak);
  study.monthlyMean.fill(mean);
  study.winterDay.fill(winterLoad);
  study.summerDay.fill(summerLoad);
  study.annualMaximum = peak;
  return study;
}

RandomCalendar MakeRandomCalendar(Random& random) {
  RandomCalendar calendar;
  calendar.year = Between(random, 1990, 2060);
  const int count = Between(random, 0, 12);
  for (int i = 0; i < count; ++i) {
    // One holiday in six belongs to the following year, and its day is drawn from that year's own
    // length.
    const int year = Between(random, 0, 5) == 0 ? calendar.year + 1 : calendar.year;
    calendar.holidays.push_back(DateOfDay(year, Between(random, 1, DaysInYear(year))));
  }
  // A repeated date must not take a second working day off its month.
  if (!calendar.holidays.empty()) calendar.holidays.push_back(calendar.holidays.front());
  return calendar;
}

std::vector<PlanPlant> MakeRandomPlants(Random& random, const StudyFigures& study) {
  const double top = study.annualMaximum;
  // The energy of a day flat at the annual maximum: 240 thousand MWh for 10000 MW. Daily energies
  // and limits are drawn as shares of it.
  const double dayEnergy = top * 24 / 1000;
  std::vector<PlanPlant> plants;
  const int count = Between(random, 0, 4);
  for (int i = 0; i < count; ++i) {
    PlanPlant plant;
    plant.name = "plant " + std::to_string(i + 1);
    if (Between(random, 0, 2) == 0) {
      plant.kind = PlantKind::pumped;
      // One capacity in MW and the other as a share, so that pumped storage goes through both
      // forms.
      plant.generating = {Uniform(random, 0, 0.15) * top, false};
      plant.pumping = {Uniform(random, 0, 0.15), true};
      plant.efficiency = Uniform(random, 0.5, 1.0);
      // Left unset half the time, which means no daily limit.
      if (Between(random, 0, 1) == 0) plant.limit = Uniform(random, 0, 0.05) * dayEnergy;
    } else {
      plant.capacity = Between(random, 0, 1) == 0 ? Capacity{Uniform(random, 0, 0.3) * top, false}
                                                  : Capacity{Uniform(random, 0, 0.3), true};
      switch (Between(random, 0, 2)) {
        case 0:
          // One draw for all twelve months, unlike the last case, which draws for each.
          plant.energy.fill(Uniform(random, 0, 0.2) * dayEnergy);
          break;
        case 1:
          plant.energy = MonthlyEnergies(Uniform(random, 0, 0.2) * dayEnergy,
                                         Uniform(random, 0, 0.2) * dayEnergy);
          break;
        default:
          for (double& energy : plant.energy) energy = Uniform(random, 0, 0.2) * dayEnergy;
      }
    }
    plants.push_back(plant);
  }
  return plants;
}

void ExpectYearHolds(const StudyFigures& study, int calendarYear, const std::vector<Date>& holidays,
                     const StudyYear& year) {
  // Summed from the study's means, not from the months' own energies, so the annual figure is
  // tested against its source, and then against its hours.
  double energy = 0;
  for (const MonthOfYear& month : year.months) {
    ExpectMonthHolds(study, month);
    energy += study.monthlyMean[month.month - 1] * 24 * month.days.days / 1000;
  }
  EXPECT_NEAR(year.energy, energy, kTolerance * energy);
  EXPECT_NEAR(SumOf(year.hourly) / 1000, year.energy, kTolerance * energy);
  ExpectHoursHold(calendarYear, holidays, year);
  ExpectCurveHolds(year);
  ExpectWarningsHold(study, year);
}

}  // namespace loadgraph::plan::test
