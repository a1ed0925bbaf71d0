#pragma once

#include <random>
#include <string>
#include <vector>

#include "plan/calendar.h"
#include "plan/year.h"
#include "plan/year_plants.h"

namespace loadgraph::plan::test {

using Random = std::mt19937_64;

// A study of a region 1..4 with a maximum in 1000..120000 MW and hours of
// use in 4000..8760, as its report prints it, with its inputs for a
// failure's message.
struct RandomStudy {
  int region = 0;
  int maximum = 0;
  int hours = 0;
  StudyFigures figures;
  std::string Described() const;
};

RandomStudy MakeRandomStudy(Random& random);

// Every month the same maximum and mean, and both typical days flat at
// these loads, with the maximum as the annual maximum.
StudyFigures UniformStudy(double peak, double mean, double winterLoad, double summerLoad);

// A year in 1990..2060 (leap years among them) and some holidays, a few of
// them of other years or repeated.
struct RandomCalendar {
  int year = 0;
  std::vector<Date> holidays;
};

RandomCalendar MakeRandomCalendar(Random& random);

// Hydro plants (a capacity in MW or a share, a daily energy as one number,
// winter and summer, or 12 numbers) and pumped storage, with or without a
// daily limit.
std::vector<PlanPlant> MakeRandomPlants(Random& random, const StudyFigures& study);

// What must hold of any year built from a study: each month's working day
// has the month's maximum and the month its mean, January's and December's
// working day is the winter day scaled to the month's maximum and June's
// and July's the summer day, each hour is its month's day of its type (the
// type found from the weekday and the holidays), the annual energy is
// sum of A_j 24 D_j, the curve is the hours from the highest down, and the
// warnings name the months outside what the construction holds to.
void ExpectYearHolds(const StudyFigures& study, int calendarYear, const std::vector<Date>& holidays,
                     const StudyYear& year);

}  // namespace loadgraph::plan::test
