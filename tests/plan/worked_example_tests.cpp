// The worked example of the manual: one day, each placement's figures
// worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "plan/integral.h"
#include "plan/placement.h"
#include "plan/placement_checks.h"
#include "plan/rounding.h"
#include "plan/zones.h"
#include "support/plot/plot_studies.h"

namespace loadgraph::plan {
namespace {

// A reference, not a copy: the tests below and the shared plot studies read the same 24 loads.
constexpr const std::array<double, 24>& kDay = plot::test::kWorkedExampleDay;
// Absolute, as every level in the example is at most 1000 MW: 1e-6 MW here, and 1.68e-8 thousand
// MWh for energies below.
constexpr double kLevelTolerance = 1e-9 * 1000;   // of the maximum, MW
constexpr double kEnergyTolerance = 1e-9 * 16.8;  // of the day's energy, thousand MWh

// A figure as the tables print it: rounded, it is the decimal itself when
// that decimal is short enough to print.
void ExpectLevel(std::optional<double> actual, double expected, const char* what) {
  // The ASSERT leaves only this helper, so the calling test goes on to its next figure. It also
  // keeps the dereference below from reading an empty optional. Plain doubles convert to a filled
  // optional, so both kinds of field can be passed.
  ASSERT_TRUE(actual.has_value()) << what;
  EXPECT_NEAR(*actual, expected, kLevelTolerance) << what;
  // 750 is its own rounding, so the rounded result must be exactly 750. 5100/7 is not, and for it
  // the tolerance alone decides.
  if (RoundedPower(expected) == expected) {
    EXPECT_EQ(RoundedPower(*actual), expected) << what;
  }
}

void ExpectEnergy(std::optional<double> actual, double expected, const char* what) {
  ASSERT_TRUE(actual.has_value()) << what;
  EXPECT_NEAR(*actual, expected, kEnergyTolerance) << what;
  if (RoundedEnergy(expected) == expected) {
    EXPECT_EQ(RoundedEnergy(*actual), expected) << what;
  }
}

TEST(PlacementWorkedExample, ZonesAndTheIntegralCurve) {
  const DayZones zones = Zones(kDay);
  EXPECT_EQ(zones.minimum, 400);
  EXPECT_EQ(zones.mean, 700);
  EXPECT_EQ(zones.maximum, 1000);
  // The three zones below add up to this figure: 9.6 + 5.2 + 2.0 = 16.8. The base is 24 h x 400
  // MW, and the semi-peak ends at the mean.
  ExpectEnergy(zones.energy, 16.8, "W");
  ExpectEnergy(zones.base, 9.6, "base");
  ExpectEnergy(zones.semiPeak, 5.2, "semi-peak");
  ExpectEnergy(zones.peak, 2.0, "peak");
  ExpectEnergy(Integral(kDay, 750), 15.3, "E(750)");
  // What E(750) leaves of the day: 16.8 - 15.3. The band after it stops at 950 MW and so misses
  // the last 0.15.
  ExpectEnergy(EnergyAbove(kDay, 750), 1.5, "above 750");
  ExpectEnergy(BandEnergy(kDay, 750, 950), 1.35, "band [750, 950]");
  ExpectLevel(InverseIntegral(kDay, 15.3), 750, "E^-1(15.3)");
  ExpectLevel(InverseIntegral(kDay, 9.6), 400, "E^-1(9.6)");
  EXPECT_EQ(InverseIntegral(kDay, 0.0), 0.0);
  // More energy than the day holds gives the maximum, not an empty result.
  EXPECT_EQ(InverseIntegral(kDay, 20.0), 1000.0);
}

// Filled by position in kCases, so the order of the members is part of the table. Zones read base,
// semi-peak, peak, from pumped load. The optional figures double as a statement of kind: one left
// empty must be empty in the result too.
struct Expected {
  PlacementCase placementCase;
  double lower, upper, working, reserve, energy;
  ZoneEnergies zones;
  std::optional<double> spill = {};                                                // plants
  // Set all four or none: the test looks at pumped alone before it dereferences the others.
  std::optional<double> pumpLower = {}, pumpUpper = {}, pumped = {}, losses = {};  // pumped storage
};

struct ThermalExpected {
  double maximum, minimum, energy;
  ZoneEnergies zones;
};

struct ExampleCase {
  const char* name;
  std::vector<PlacementRequest> requests;
  std::vector<Expected> placements;
  ThermalExpected thermal;
};

// The level where pumped storage without a daily limit comes into balance: it generates 12/7 above
// it and pumps 16/7 below it, and 0.75 x 16/7 = 12/7.
constexpr double kValley = 5100.0 / 7.0;

// How the cases divide: 1.5 fills the top 250 MW, so a 300 MW plant keeps 50 in reserve. The top
// 200 MW hold only 1.0, so a 200 MW plant with 1.35 moves down to [750, 950]. Even the base takes
// just 200 x 24 = 4.8 of 5.0, and 0.2 is spilled. In the valley case pumps of 300 MW lift the 400
// MW hours to 700, short of the level 728.57, hence a thermal minimum of 700.
const ExampleCase kCases[] = {
    {"energy: the top band",
     {Plant{"hydro", 300, 1.5}},
     {{PlacementCase::energy, 750, 1000, 250, 50, 1.5, {0, 0, 1.5, 0}, 0.0}},
     {750, 400, 15.3, {9.6, 5.2, 0.5, 0}}},
    {"capacity: the full height below the top",
     {Plant{"hydro", 200, 1.35}},
     {{PlacementCase::capacity, 750, 950, 200, 0, 1.35, {0, 0, 1.35, 0}, 0.0}},
     {800, 400, 15.45, {9.6, 5.2, 0.65, 0}}},
    {"spill: the lowest band",
     {Plant{"hydro", 200, 5.0}},
     {{PlacementCase::spill, 200, 400, 200, 0, 4.8, {4.8, 0, 0, 0}, 0.2}},
     {800, 200, 12.0, {4.8, 5.2, 2.0, 0}}},
    {"exact, then energy on what is left",
     {Plant{"first", 250, 1.5}, Plant{"second", 150, 1.25}},
     {{PlacementCase::exact, 750, 1000, 250, 0, 1.5, {0, 0, 1.5, 0}, 0.0},
      {PlacementCase::energy, 650, 750, 100, 50, 1.25, {0, 0.75, 0.5, 0}, 0.0}},
     {650, 400, 14.05, {9.6, 4.45, 0, 0}}},
    {"pumped storage held by its daily limit",
     {PumpedStorage{"store", 200, 200, 0.75, 0.825}},
     {{PlacementCase::energy,
       825,
       1000,
       175,
       25,
       0.825,
       {0, 0, 0.825, 0},
       std::nullopt,
       400,
       600,
       1.1,
       0.275}},
     {825, 600, 17.075, {9.6, 5.2, 1.175, 1.1}}},
    {"pumped storage held by the valley",
     {PumpedStorage{"store", 300, 300, 0.75, std::nullopt}},
     {{PlacementCase::valley,
       kValley,
       1000,
       1000 - kValley,
       300 - (1000 - kValley),
       12.0 / 7,
       {0, 0, 12.0 / 7, 0},
       std::nullopt,
       400,
       kValley,
       16.0 / 7,
       4.0 / 7}},
     {kValley, 700, 16.8 + 4.0 / 7, {9.6, 5.2, 2.0 - 12.0 / 7, 16.0 / 7}}},
};

void ExpectZones(const ZoneEnergies& actual, const ZoneEnergies& expected) {
  ExpectEnergy(actual.base, expected.base, "base");
  ExpectEnergy(actual.semiPeak, expected.semiPeak, "semi-peak");
  ExpectEnergy(actual.peak, expected.peak, "peak");
  ExpectEnergy(actual.pumpedLoad, expected.pumpedLoad, "from pumped load");
}

TEST(PlacementWorkedExample, EachCaseGivesTheFiguresWorkedByHand) {
  for (const ExampleCase& example : kCases) {
    SCOPED_TRACE(example.name);
    const DayPlacements placed = PlaceAll(kDay, example.requests);
    // Fatal, because the loop indexes both lists by the same order.
    ASSERT_EQ(placed.placements.size(), example.placements.size());
    for (std::size_t order = 0; order < example.placements.size(); ++order) {
      SCOPED_TRACE(testing::Message() << "placement " << order + 1);
      const Placement& actual = placed.placements[order];
      const Expected& expected = example.placements[order];
      // Compared by name so that a failure prints readable cases.
      EXPECT_EQ(CaseName(actual.placementCase), CaseName(expected.placementCase));
      ExpectLevel(actual.lower, expected.lower, "lower");
      ExpectLevel(actual.upper, expected.upper, "upper");
      ExpectLevel(actual.working, expected.working, "working");
      ExpectLevel(actual.reserve, expected.reserve, "reserve");
      ExpectEnergy(actual.energy, expected.energy, "energy");
      ExpectZones(actual.zones, expected.zones);
      // Checked both ways: a plant must report a spill, even of 0, and pumped storage none. The
      // same goes for pumped below.
      EXPECT_EQ(actual.spill.has_value(), expected.spill.has_value());
      if (expected.spill) ExpectEnergy(actual.spill, *expected.spill, "spill");
      EXPECT_EQ(actual.pumped.has_value(), expected.pumped.has_value());
      if (expected.pumped) {
        ExpectLevel(actual.pumpLower, *expected.pumpLower, "pump lower");
        ExpectLevel(actual.pumpUpper, *expected.pumpUpper, "pump upper");
        ExpectEnergy(actual.pumped, *expected.pumped, "pumped");
        ExpectEnergy(actual.losses, *expected.losses, "losses");
      }
    }
    ExpectLevel(placed.thermal.maximum, example.thermal.maximum, "thermal maximum");
    ExpectLevel(placed.thermal.minimum, example.thermal.minimum, "thermal minimum");
    ExpectEnergy(placed.thermal.energy, example.thermal.energy, "thermal energy");
    ExpectZones(placed.thermal.zones, example.thermal.zones);
    ExpectConsistent(kDay, example.requests, placed);
  }
}

// The valley case to the precision the tables print it.
TEST(PlacementWorkedExample, ValleyFiguresPrintRounded) {
  const std::vector<PlacementRequest> requests{PumpedStorage{"store", 300, 300, 0.75, {}}};
  // Copied, since the DayPlacements it comes from is a temporary that ends with this statement; a
  // reference would dangle.
  const Placement placed = PlaceAll(kDay, requests).placements.front();
  EXPECT_EQ(RoundedPower(*placed.lower), 728.571429);
  EXPECT_EQ(RoundedPower(*placed.pumpUpper), 728.571429);
  // Each figure is rounded on its own, so the printed ones need not add up: 1.714285714 +
  // 0.571428571 ends in 5, while the pumped energy prints with a final 6.
  EXPECT_EQ(RoundedEnergy(placed.energy), 1.714285714);
  EXPECT_EQ(RoundedEnergy(*placed.pumped), 2.285714286);
  EXPECT_EQ(RoundedEnergy(*placed.losses), 0.571428571);
}

// Hour by hour: the plant of the first case takes what lies above 750 MW,
// the graph left is the day capped there.
TEST(PlacementWorkedExample, ScheduleOfTheTopBand) {
  const std::vector<PlacementRequest> requests{Plant{"hydro", 300, 1.5}};
  const DayPlacements placed = PlaceAll(kDay, requests);
  for (std::size_t hour = 0; hour < kDay.size(); ++hour) {
    SCOPED_TRACE(hour + 1);
    // An hour at 1000 MW gives 250 to the plant and leaves 750; an hour at 400 MW gives it nothing
    // and stays as it is.
    EXPECT_NEAR(placed.placements[0].output[hour], std::max(kDay[hour] - 750, 0.0),
                kLevelTolerance);
    EXPECT_NEAR(placed.residual[hour], std::min(kDay[hour], 750.0), kLevelTolerance);
  }
}

// Pumped storage: the peak above 825 MW is cut, the valley filled to 600 MW.
TEST(PlacementWorkedExample, ScheduleOfPumpedStorage) {
  const std::vector<PlacementRequest> requests{PumpedStorage{"store", 200, 200, 0.75, 0.825}};
  const DayPlacements placed = PlaceAll(kDay, requests);
  for (std::size_t hour = 0; hour < kDay.size(); ++hour) {
    SCOPED_TRACE(hour + 1);
    // The clamp describes the schedule because neither power cuts it short: filling from 400 to
    // 600 takes exactly the 200 MW of pumps, and the cut from 1000 to 825 takes 175 of 200.
    const double expected = std::clamp(kDay[hour], 600.0, 825.0);
    EXPECT_NEAR(placed.residual[hour], expected, kLevelTolerance);
    // Pumping counts as negative output: at 400 MW it is 400 - 600 = -200.
    EXPECT_NEAR(placed.placements[0].output[hour], kDay[hour] - expected, kLevelTolerance);
  }
}

TEST(PlacementWorkedExample, ThermalMinimum) {
  const std::vector<PlacementRequest> requests{Plant{"first", 250, 1.5},
                                               Plant{"second", 150, 1.25}};
  // The two plants leave a graph between 400 and 650 MW. Thermal units that can go down to 0.8 of
  // their maximum cover it up to 400 / 0.8 = 500, and the 150 MW above that are the peak need.
  const DayPlacements placed = PlaceAll(kDay, requests, 0.8);
  ASSERT_TRUE(placed.peakNeed.has_value());
  ExpectLevel(placed.peakNeed->lower, 500, "rmin / K");
  ExpectLevel(placed.peakNeed->upper, 650, "rmax");
  ExpectLevel(placed.peakNeed->capacity, 150, "peak capacity");
  ExpectEnergy(placed.peakNeed->energy, 2.45, "peak energy");
  ASSERT_TRUE(placed.thermal.ratio.has_value());
  EXPECT_NEAR(*placed.thermal.ratio, 400.0 / 650.0, 1e-15);
  // Units that go down to half their maximum cover it all.
  const PeakNeed half = ThermalPeakNeed(placed.residual, 0.5);
  // 400 / 0.5 = 800 lies above the 650 MW maximum. The level is reported uncut, while capacity and
  // energy stop at zero.
  EXPECT_NEAR(half.lower, 800, kLevelTolerance);
  EXPECT_EQ(half.capacity, 0.0);
  EXPECT_EQ(half.energy, 0.0);
  // Without the ratio as an argument no peak need is worked out at all.
  EXPECT_FALSE(PlaceAll(kDay, requests).peakNeed.has_value());
}

TEST(PlacementWorkedExample, PeakShaving) {
  struct ShaveCase {
    // Charge is energy over efficiency, and valley is the room under the level, 24 L - E(L): at
    // 800 MW, 19.2 - 15.8 = 3.4 against a charge of 1.33.
    double level, efficiency, power, energy, charge, valley;
    bool suffices;
  };
  const ShaveCase cases[] = {
      {800, 0.75, 200, 1.0, 1.0 / 0.75, 3.4, true},
      {500, 1.0, 500, 5.2, 5.2, 0.4, false},
      // The charge just fills the valley: 24 L - E(L) = W - E(L) at L = 700.
      {700, 1.0, 300, 2.0, 2.0, 2.0, true},
  };
  for (const ShaveCase& c : cases) {
    SCOPED_TRACE(c.level);
    const Shaving shaving = Shave(kDay, c.level, c.efficiency);
    EXPECT_EQ(shaving.level, c.level);
    ExpectLevel(shaving.power, c.power, "power");
    ExpectEnergy(shaving.energy, c.energy, "energy");
    ExpectEnergy(shaving.charge, c.charge, "charge");
    ExpectEnergy(shaving.valley, c.valley, "valley");
    // Equality counts as enough, as the 700 MW case requires; at 500 MW a charge of 5.2 faces a
    // valley of 0.4.
    EXPECT_EQ(shaving.suffices, c.suffices);
  }
}

}  // namespace
}  // namespace loadgraph::plan
