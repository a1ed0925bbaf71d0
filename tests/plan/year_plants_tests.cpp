// The plan's plants in every day of the year, the monthly balance of
// capacity and the energies: a flat study worked by hand, and what must
// hold of any study, year and plants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "plan/balance.h"
#include "plan/energies.h"
#include "plan/printed_study.h"
#include "plan/year_checks.h"
#include "plan/year_plants.h"

namespace loadgraph::plan {
namespace {

// Relative; multiplied by the month's or the year's own figure where it is used.
constexpr double kTolerance = 1e-9;

TEST(YearPlants, MonthlyEnergiesFromWinterAndSummer) {
  const std::array<double, kMonths> energies = MonthlyEnergies(30, 25);
  const double expected[kMonths] = {30, 29, 28, 27, 26, 25, 25, 26, 27, 28, 29, 30};
  // The steps between are even: 30 to 25 in five months is 1 a month, down to June and up again
  // from July.
  for (int j = 0; j < kMonths; ++j) EXPECT_NEAR(energies[j], expected[j], 1e-12) << j + 1;
  // January and December take the winter figure, June and July the summer
  // figure, exactly.
  EXPECT_EQ(energies[0], 30);
  EXPECT_EQ(energies[11], 30);
  EXPECT_EQ(energies[5], 25);
  EXPECT_EQ(energies[6], 25);
  for (const double energy : MonthlyEnergies(12, 12)) EXPECT_DOUBLE_EQ(energy, 12);
}

TEST(YearPlants, CapacitiesAndRequests) {
  // The flag marks a share of the annual maximum: 0.13 x 60000 = 7800. Without it the number is
  // already in MW and the maximum plays no part.
  EXPECT_DOUBLE_EQ(Megawatts({0.13, true}, 60000), 7800);
  EXPECT_EQ(Megawatts({8000, false}, 60000), 8000);
  PlanPlant hydro;
  hydro.name = "ГЭС";
  hydro.capacity = {0.13, true};
  hydro.energy = MonthlyEnergies(30, 25);
  // Months count from 1, so 3 is March and picks 28 from 30, 29, 28. std::get throws if the
  // request is of the other kind, which fails the test.
  const auto plant = std::get<Plant>(RequestOf(hydro, 3, 60000));
  EXPECT_EQ(plant.name, "ГЭС");
  EXPECT_DOUBLE_EQ(plant.capacity, 7800);
  EXPECT_DOUBLE_EQ(plant.energy, 28);
  PlanPlant pumped;
  pumped.name = "ГАЭС";
  pumped.kind = PlantKind::pumped;
  pumped.generating = {3000, false};
  pumped.pumping = {0.05, true};
  pumped.efficiency = 0.75;
  pumped.limit = 15;
  // For pumped storage the share is resolved in the same way, 0.05 x 60000 = 3000, while the
  // efficiency and the limit pass through as given.
  const auto storage = std::get<PumpedStorage>(RequestOf(pumped, 7, 60000));
  EXPECT_EQ(storage.generating, 3000);
  EXPECT_DOUBLE_EQ(storage.pumping, 3000);
  EXPECT_EQ(storage.efficiency, 0.75);
  EXPECT_EQ(storage.generationLimit, 15);
  EXPECT_EQ(PlantKindName(PlantKind::hydro), "hydro");
  EXPECT_EQ(PlantKindName(PlantKind::pumped), "pumped");
}

// Every month 10000 MW at every hour of a working day and a mean of
// `mean` MW.
StudyFigures FlatStudy(double mean) {
  // The loads 800 and 700 give only a flat shape; scaling to the month's peak turns either into
  // 10000 MW.
  return test::UniformStudy(10000, mean, 800, 700);
}

// Capacity in MW, energy in thousand MWh a day, the same in every month.
PlanPlant Hydro(double capacity, double energy) {
  PlanPlant plant;
  plant.name = "hydro";
  plant.capacity = {capacity, false};
  plant.energy.fill(energy);
  return plant;
}

// January: 21 working days at 10000 MW, 10 non-working days at 6900 MW (f
// = (9000 x 31 - 21 x 10000) / (10 x 10000) = 0.69). A plant of 1000 MW
// with 12 thousand MWh a day takes the top 500 MW of either flat day, all
// day long; 500 MW of it are spare.
TEST(YearPlants, AFlatStudyWorkedByHand) {
  const StudyFigures study = FlatStudy(9000);
  const StudyYear year = BuildYear(study, MakeCalendar(2027, {}));
  const std::vector<PlanPlant> plants{Hydro(1000, 12)};
  // 12 thousand MWh over 24 hours is 500 MW, half of the plant's 1000. The other half can stand as
  // reserve.
  const PlacedYear placed = PlacePlants(year, plants, study.annualMaximum);
  ThermalPlan thermal;
  thermal.installed = 11000;
  // By month from January: 300 MW are out for repairs in May and in July. The tie shows which
  // month is chosen.
  thermal.maintenance = {0, 0, 0, 0, 300, 0, 300, 0, 0, 0, 0, 0};
  const YearBalance balance = BalanceYear(year, placed, 0.12, thermal);
  const MonthBalance& january = balance.months[0];
  // The balance is struck on the day with the larger maximum, here 10000 against 6900.
  EXPECT_EQ(january.day, DayType::working);
  EXPECT_NEAR(january.maximum, 10000, 1e-9 * 10000);
  EXPECT_NEAR(january.reserve, 1200, 1e-9 * 10000);
  EXPECT_NEAR(january.plantsWorking, 500, 1e-9 * 10000);
  EXPECT_NEAR(january.plantsSpare, 500, 1e-9 * 10000);
  EXPECT_NEAR(january.thermalWorking, 9500, 1e-9 * 10000);
  EXPECT_EQ(january.maintenance, 0);
  // 9500 + 0 + (1200 - 500)
  EXPECT_NEAR(january.thermalNeeded, 10200, 1e-9 * 10000);
  // 11000 installed less the 10200 needed. In May the need rises to 10500 and the surplus falls to
  // 500.
  EXPECT_NEAR(*january.surplus, 800, 1e-9 * 10000);
  // May and July need 300 MW more for repairs: May, the earliest, sets
  // the thermal capacity, and has the smallest surplus.
  EXPECT_EQ(balance.neededMonth, 5);
  EXPECT_NEAR(balance.thermalNeeded, 10500, 1e-9 * 10000);
  EXPECT_EQ(balance.smallestSurplusMonth, 5);

  const YearEnergies energies = YearEnergiesOf(year, placed, plants);
  const PeriodEnergy& month = energies.months[0];
  // 9000 MW over 744 hours is 6696 thousand MWh, which also sets the scale of the month's
  // tolerances. The plant gives 372 of it and thermal plants the remaining 6324.
  EXPECT_NEAR(month.load, 9000.0 * 24 * 31 / 1000, 1e-9 * 6696);
  ASSERT_EQ(month.plants.size(), 1u);
  EXPECT_NEAR(month.plants[0].energy, 12.0 * 31, 1e-9 * 6696);
  // Nothing is spilled: 12 thousand MWh a day is within the 24 that 1000 MW can give.
  EXPECT_NEAR(month.plants[0].spill, 0, 1e-9 * 6696);
  EXPECT_NEAR(month.thermal, 6696 - 372, 1e-9 * 6696);
  EXPECT_NEAR(energies.year.plants[0].energy, 12.0 * 365, 1e-9 * 6696 * 12);
  // 10000 less the plant's 500, the largest load left in any hour of the year.
  EXPECT_NEAR(energies.thermalMaximum, 9500, 1e-9 * 10000);
  ASSERT_TRUE(energies.thermalHours.has_value());
  // Hours of use: the year's thermal energy in MWh over its highest load.
  EXPECT_NEAR(*energies.thermalHours, energies.year.thermal * 1000 / 9500, 1e-9 * 8760);
}

// Without thermal plants installed there is no surplus; the need is still
// found, the earliest of equal months.
TEST(YearPlants, NoThermalInstalled) {
  const StudyFigures study = FlatStudy(9000);
  const StudyYear year = BuildYear(study, MakeCalendar(2027, {}));
  const PlacedYear placed = PlacePlants(year, {}, study.annualMaximum);
  // A default plan has neither installed capacity nor maintenance.
  const YearBalance balance = BalanceYear(year, placed, 0.1, {});
  for (const MonthBalance& month : balance.months) {
    EXPECT_FALSE(month.thermalInstalled.has_value());
    EXPECT_FALSE(month.surplus.has_value());
    EXPECT_EQ(month.plantsWorking, 0);
    // With no plants there is no spare capacity to carry the reserve, so all of it falls on
    // thermal: 10000 + 0.1 x 10000.
    EXPECT_NEAR(month.thermalNeeded, 11000, 1e-9 * 10000);
  }
  EXPECT_EQ(balance.neededMonth, 1);
  EXPECT_FALSE(balance.smallestSurplusMonth.has_value());
}

// A mean above the working day's: f_j = (11000 x 31 - 21 x 10000) /
// (10 x 10000) = 1.31 in January, and the balance is struck on the
// non-working day, at 13100 MW.
TEST(YearPlants, TheBalanceOnTheDayOfTheLargerMaximum) {
  const StudyFigures study = FlatStudy(11000);
  const StudyYear year = BuildYear(study, MakeCalendar(2027, {}));
  // 24 thousand MWh a day is 1000 MW around the clock, out of 2000.
  const std::vector<PlanPlant> plants{Hydro(2000, 24)};
  const PlacedYear placed = PlacePlants(year, plants, study.annualMaximum);
  const YearBalance balance = BalanceYear(year, placed, 0.0, {});
  const MonthBalance& january = balance.months[0];
  EXPECT_EQ(january.day, DayType::nonWorking);
  EXPECT_NEAR(january.maximum, 13100, 1e-9 * 13100);
  EXPECT_NEAR(january.plantsWorking, 1000, 1e-9 * 13100);
  EXPECT_NEAR(january.thermalWorking, 12100, 1e-9 * 13100);
  // With no reserve asked for, the need is just the thermal load. The plant's 1000 MW spare does
  // not lower it, since spare capacity counts only against the reserve.
  EXPECT_NEAR(january.thermalNeeded, 12100, 1e-9 * 13100);
}

// Works the balance out again from the placements. The day is taken from the balance itself, so
// the two checks of the maximum must hold for the rest to mean anything.
void ExpectBalanceHolds(const StudyYear& year, const PlacedYear& placed, double reserveShare,
                        const ThermalPlan& thermal, const YearBalance& balance) {
  // Starts below zero so that even a month with no need at all would be taken.
  double largest = -1;
  std::optional<double> smallest;
  for (int j = 0; j < kMonths; ++j) {
    SCOPED_TRACE("month " + std::to_string(j + 1));
    const MonthBalance& month = balance.months[j];
    const DayPlacements& day = PlacedOn(placed.months[j], month.day);
    const double scale = kTolerance * month.maximum;
    EXPECT_EQ(month.maximum, *std::max_element(DayOf(year.months[j], month.day).begin(),
                                               DayOf(year.months[j], month.day).end()));
    // Shows that the right day was chosen: a non-working factor above 1 lifts the maximum to the
    // factor times the peak, and otherwise the peak stands.
    EXPECT_NEAR(month.maximum, std::max(1.0, year.months[j].nonWorkingFactor) * year.months[j].peak,
                scale);
    double working = 0;
    double installed = 0;
    for (const Placement& placement : day.placements) {
      working += placement.working;
      // Working plus reserve is the capacity a placement brings, so installed less working is the
      // spare capacity.
      installed += placement.working + placement.reserve;
    }
    EXPECT_NEAR(month.plantsWorking, working, scale);
    EXPECT_NEAR(month.plantsSpare, installed - working, scale);
    // Read from the hours left after all placements, not as the maximum less what the plants
    // carry.
    EXPECT_NEAR(month.thermalWorking, *std::max_element(day.residual.begin(), day.residual.end()),
                scale);
    EXPECT_NEAR(month.reserve, reserveShare * month.maximum, scale);
    EXPECT_EQ(month.maintenance, thermal.maintenance[j]);
    // Spare plant capacity covers the reserve first and thermal plants take the rest: 1200 against
    // 500 adds 700. Spare capacity beyond the reserve adds nothing and takes nothing off.
    EXPECT_NEAR(
        month.thermalNeeded,
        month.thermalWorking + month.maintenance + std::max(0.0, month.reserve - month.plantsSpare),
        scale);
    EXPECT_EQ(month.surplus.has_value(), thermal.installed.has_value());
    if (thermal.installed) {
      EXPECT_NEAR(*month.surplus, *thermal.installed - month.thermalNeeded, scale);
    }
    largest = std::max(largest, month.thermalNeeded);
    // Strictly smaller, so the first of equal months is kept.
    if (month.surplus && (!smallest || *month.surplus < *smallest)) smallest = month.surplus;
  }
  EXPECT_EQ(balance.thermalNeeded, largest);
  // The month must reach the largest need, and each month before it must stay strictly below;
  // together these make it the earliest. The smallest surplus is checked the same way.
  EXPECT_EQ(balance.months[balance.neededMonth - 1].thermalNeeded, largest);
  for (int j = 0; j < balance.neededMonth - 1; ++j)
    EXPECT_LT(balance.months[j].thermalNeeded, largest);
  ASSERT_EQ(balance.smallestSurplusMonth.has_value(), smallest.has_value());
  if (smallest) {
    EXPECT_EQ(balance.months[*balance.smallestSurplusMonth - 1].surplus, smallest);
    for (int j = 0; j < *balance.smallestSurplusMonth - 1; ++j)
      EXPECT_GT(*balance.months[j].surplus, *smallest);
  }
}

// Checks each month's energies by plant, gathers them into sums, then compares the sums with the
// year's figures.
void ExpectEnergiesHold(const StudyYear& year, const PlacedYear& placed,
                        const std::vector<PlanPlant>& plants, const YearEnergies& energies) {
  PeriodEnergy sum;
  sum.plants.resize(plants.size());
  for (int j = 0; j < kMonths; ++j) {
    SCOPED_TRACE("month " + std::to_string(j + 1));
    const PeriodEnergy& month = energies.months[j];
    const double scale = kTolerance * month.load;
    EXPECT_EQ(month.load, year.months[j].energy);
    double plantsEnergy = 0;
    double pumping = 0;
    ASSERT_EQ(month.plants.size(), plants.size());
    for (std::size_t i = 0; i < plants.size(); ++i) {
      const PlantEnergy& plant = month.plants[i];
      EXPECT_EQ(plant.name, plants[i].name);
      EXPECT_EQ(plant.kind, plants[i].kind);
      plantsEnergy += plant.energy;
      pumping += plant.pumped;
      if (plant.kind == PlantKind::hydro) {
        EXPECT_EQ(plant.pumped, 0);
        // The month's water is either used or spilled: for the flat study, 12 x 31 = 372 in all.
        EXPECT_NEAR(plant.energy + plant.spill, plants[i].energy[j] * year.months[j].days.days,
                    scale);
      } else {
        EXPECT_EQ(plant.spill, 0);
        // Losses are what pumping took and generating did not give back.
        EXPECT_NEAR(plant.losses, plant.pumped - plant.energy, scale);
      }
      sum.plants[i].energy += plant.energy;
      sum.plants[i].pumped += plant.pumped;
    }
    EXPECT_NEAR(month.pumping, pumping, scale);
    // What the month's hours leave for thermal plants, summed hour by hour.
    EXPECT_NEAR(month.load + month.pumping, plantsEnergy + month.thermal, scale);
    sum.load += month.load;
    sum.thermal += month.thermal;
    sum.pumping += month.pumping;
  }
  // From here the tolerance follows the year's load, not a month's.
  const double scale = kTolerance * energies.year.load;
  EXPECT_NEAR(energies.year.load, sum.load, scale);
  EXPECT_NEAR(energies.year.load, year.energy, scale);
  EXPECT_NEAR(energies.year.thermal, sum.thermal, scale);
  // A second way to the same figure, from the hours in calendar order instead of the monthly
  // totals.
  double thermalHours = 0;
  for (const double load : placed.thermal) thermalHours += load;
  EXPECT_NEAR(energies.year.thermal, thermalHours / 1000, scale);
  for (std::size_t i = 0; i < plants.size(); ++i) {
    EXPECT_NEAR(energies.year.plants[i].energy, sum.plants[i].energy, scale);
    EXPECT_NEAR(energies.year.plants[i].pumped, sum.plants[i].pumped, scale);
  }
  EXPECT_EQ(energies.thermalMaximum,
            *std::max_element(placed.thermal.begin(), placed.thermal.end()));
  // Hours of use divide by the thermal maximum, so they are absent when it is not above zero.
  ASSERT_EQ(energies.thermalHours.has_value(), energies.thermalMaximum > 0);
  if (energies.thermalHours) {
    // Hours of use cannot exceed the year, and 8784 is a leap year's length.
    EXPECT_NEAR(*energies.thermalHours, energies.year.thermal * 1000 / energies.thermalMaximum,
                1e-9 * 8784);
  }
}

// Each of the 24 days is placed as the day's placement places it, every
// hour of the year is left what its day leaves, and the curve of what is
// left is those hours from the highest down.
void ExpectPlacedHolds(const StudyYear& year, const std::vector<PlanPlant>& plants,
                       double annualMaximum, const PlacedYear& placed) {
  for (int j = 0; j < kMonths; ++j) {
    for (const DayType type : {DayType::working, DayType::nonWorking}) {
      std::vector<PlacementRequest> requests;
      // Requests keep the order of the plants. It matters twice: each is placed on what the
      // earlier ones left, and placements are matched to plants by index below.
      for (const PlanPlant& plant : plants)
        requests.push_back(RequestOf(plant, j + 1, annualMaximum));
      const auto& loads = DayOf(year.months[j], type);
      const DayPlacements expected = PlaceAll(loads, requests);
      const DayPlacements& day = PlacedOn(placed.months[j], type);
      // Equal to the last bit: the same loads and requests go through the same placement.
      EXPECT_EQ(day.residual, expected.residual);
      ASSERT_EQ(day.placements.size(), plants.size());
      for (std::size_t i = 0; i < plants.size(); ++i) {
        EXPECT_EQ(day.placements[i].energy, expected.placements[i].energy);
        EXPECT_EQ(day.placements[i].working, expected.placements[i].working);
      }
    }
  }
  // Fatal, since every hour is read by index in the loop that follows.
  ASSERT_EQ(placed.thermal.size(), year.hourly.size());
  const Calendar& calendar = year.calendar;
  for (int d = 1; d <= static_cast<int>(calendar.days.size()); ++d) {
    // Days of the same month and type share one placement, so a day is found by these two alone.
    const auto& residual =
        PlacedOn(placed.months[MonthOfDay(calendar, d) - 1], TypeOfDay(calendar, d)).residual;
    for (int h = 0; h < 24; ++h)
      ASSERT_EQ(placed.thermal[static_cast<std::size_t>((d - 1) * 24 + h)], residual[h]);
  }
  EXPECT_TRUE(std::is_sorted(placed.thermalCurve.rbegin(), placed.thermalCurve.rend()));
  std::vector<double> sorted = placed.thermal;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_TRUE(std::equal(sorted.begin(), sorted.end(), placed.thermalCurve.rbegin()));
}

TEST(YearPlants, InvariantsOverRandomStudiesAndPlants) {
  // A fixed seed; the trial's description in the trace tells which study, year and number of
  // plants failed.
  test::Random random(20270104);
  for (int trial = 0; trial < 120; ++trial) {
    const test::RandomStudy study = test::MakeRandomStudy(random);
    const test::RandomCalendar calendar = test::MakeRandomCalendar(random);
    const std::vector<PlanPlant> plants = test::MakeRandomPlants(random, study.figures);
    SCOPED_TRACE("trial " + std::to_string(trial) + ": " + study.Described() + ", year " +
                 std::to_string(calendar.year) + ", " + std::to_string(plants.size()) + " plants");
    const StudyYear year = BuildYear(study.figures, MakeCalendar(calendar.year, calendar.holidays));
    const PlacedYear placed = PlacePlants(year, plants, study.figures.annualMaximum);
    ThermalPlan thermal;
    // Half of the trials have thermal plants installed, from 0.5 to 1.49 of the annual maximum, so
    // the surplus can be negative as well as absent.
    if (random() % 2)
      thermal.installed = study.figures.annualMaximum * (0.5 + (random() % 100) / 100.0);
    // 0 to 3 % of the annual maximum each month, so equal months are common. The reserve below is
    // 0 to 19 %.
    for (double& out : thermal.maintenance)
      out = (random() % 4) * 0.01 * study.figures.annualMaximum;
    const double reserveShare = (random() % 20) / 100.0;
    // The placements come first, because the balance and the energies are checked against them.
    ExpectPlacedHolds(year, plants, study.figures.annualMaximum, placed);
    ExpectBalanceHolds(year, placed, reserveShare, thermal,
                       BalanceYear(year, placed, reserveShare, thermal));
    ExpectEnergiesHold(year, placed, plants, YearEnergiesOf(year, placed, plants));
    // An ASSERT in a helper leaves only that helper, so the loop has to stop itself. Failed
    // EXPECTs do not end it.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace loadgraph::plan
