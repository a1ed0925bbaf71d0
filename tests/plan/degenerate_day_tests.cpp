// Days at the edges of the placement: all hours equal, plants above the
// maximum or the day's energy, pumped storage held by the valley, flat
// stretches of a band's energy, empty graphs, and the rounding of figures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "plan/placement.h"
#include "plan/placement_checks.h"
#include "plan/rounding.h"
#include "support/plot/plot_studies.h"

namespace loadgraph::plan {
namespace {

std::vector<double> Flat(double load) {
  return std::vector<double>(24, load);
}

// The worked example's day, held as the cases hold their days.
const std::vector<double> kWorkedDay(plot::test::kWorkedExampleDay.begin(),
                                     plot::test::kWorkedExampleDay.end());

// Eight hours each of 1000, 600 and 100 MW, in turn. A band 300 MW high
// holds 4.8 thousand MWh anywhere from 100 to 300 MW; filling the valley
// 200 MW an hour takes 1.6 anywhere from 300 to 600 MW.
std::vector<double> ThreeLevels() {
  // The lowest band, 0 to 300 MW, holds 8 x 100 + 16 x 300 = 5600 MWh, so a plant with 6.0
  // thousand MWh spills 0.4. For the pumped storage, 1.28 generated at 0.8 needs 1.28 / 0.8 = 1.6
  // pumped, and 1280 MWh over the eight hours of 1000 MW is a band of 160 MW, from 840 up.
  std::vector<double> day;
  for (int hour = 0; hour < 24; ++hour)
    day.push_back(hour % 3 == 0 ? 1000 : hour % 3 == 1 ? 100 : 600);
  return day;
}

// Hour 1 without load, the others at 500 MW.
std::vector<double> OneEmptyHour() {
  // The 23 loaded hours give a 200 MW band 23 x 200 = 4600 MWh wherever it lies below 500 MW, so
  // the highest such band, 300 to 500, is wanted. The empty hour makes the day's minimum 0, which
  // must not pull the band to the bottom.
  std::vector<double> day = Flat(500);
  day[0] = 0;
  return day;
}

// What one placement should come to: bounds in MW, energies in thousand MWh. The bounds are empty
// when nothing is placed, which differs from a band of no height such as 0 to 0 on an empty graph.
struct Want {
  PlacementCase placementCase;
  std::optional<double> lower;
  std::optional<double> upper;
  double energy;
  double spillOrPumped;  // a plant's spill, a pumped-storage plant's pumped energy
};

// wants[i] belongs to requests[i], and the order of the requests matters: each is placed on what
// the earlier ones left of the day.
struct DegenerateCase {
  const char* name;
  std::vector<double> day;
  std::vector<PlacementRequest> requests;
  std::vector<Want> wants;
};

const DegenerateCase kCases[] = {
    {"all hours equal: a top band thinner than the capacity",
     Flat(500),
     {Plant{"p", 100, 1.0}},
     {{PlacementCase::energy, 500 - 1000.0 / 24, 500, 1.0, 0}}},
    {"all hours equal: the energy of the full height",
     Flat(500),
     {Plant{"p", 100, 2.4}},
     {{PlacementCase::exact, 400, 500, 2.4, 0}}},
    {"all hours equal: more than the full height holds",
     Flat(500),
     {Plant{"p", 100, 3.0}},
     {{PlacementCase::spill, 400, 500, 2.4, 0.6}}},
    {"all hours equal: no valley to pump into",
     Flat(500),
     {PumpedStorage{"s", 100, 100, 0.8, {}}},
     {{PlacementCase::valley, 500, 500, 0, 0}}},
    {"all hours equal: a capacity above the maximum",
     Flat(500),
     {Plant{"p", 600, 12}},
     {{PlacementCase::exact, 0, 500, 12, 0}}},
    {"a capacity above the maximum, an energy below the day's",
     kWorkedDay,
     {Plant{"p", 2000, 10}},
     {{PlacementCase::energy, 850.0 / 3, 1000, 10, 0}}},
    {"a plant that takes the whole day leaves an empty graph",
     kWorkedDay,
     {Plant{"all", 2000, 16.8}, Plant{"after", 100, 1.0},
      PumpedStorage{"store", 100, 100, 1.0, {}}},
     {{PlacementCase::exact, 0, 1000, 16.8, 0},
      {PlacementCase::spill, 0, 0, 0, 1.0},
      {PlacementCase::none, {}, {}, 0, 0}}},
    {"an energy above the day's and a capacity above its maximum",
     kWorkedDay,
     {Plant{"p", 2000, 20}},
     {{PlacementCase::spill, 0, 1000, 16.8, 3.2}}},
    {"an energy above the day's",
     kWorkedDay,
     {Plant{"p", 200, 20}},
     {{PlacementCase::spill, 200, 400, 4.8, 15.2}}},
    {"pumped storage held by its pumping capacity",
     kWorkedDay,
     {PumpedStorage{"s", 300, 10, 1.0, {}}},
     {{PlacementCase::valley, 930, 1000, 0.21, 0.21}}},
    {"an energy a rounding above E_top is exact",
     kWorkedDay,
     {Plant{"p", 250, 1.5 + 1e-11}},
     {{PlacementCase::exact, 750, 1000, 1.5, 0}}},
    {"an energy a rounding below E_top is exact",
     kWorkedDay,
     {Plant{"p", 250, 1.5 - 1e-11}},
     {{PlacementCase::exact, 750, 1000, 1.5, 0}}},
    // F(700) = 1.7, and just below 700 the band (x, x + 200] holds the eight
    // hours of 700 and 800 MW: 1 MWh more moves it down by 1/8 MW.
    {"an energy a little above what a band at a load holds",
     kWorkedDay,
     {Plant{"p", 200, 1.700001}},
     {{PlacementCase::capacity, 700 - 1.0 / 8000, 900 - 1.0 / 8000, 1.700001, 0}}},
    {"a capacity or an energy of zero places nothing",
     kWorkedDay,
     {Plant{"no capacity", 0, 1.0}, Plant{"no energy", 100, 0},
      PumpedStorage{"no generation", 0, 100, 1.0, {}}, PumpedStorage{"no pumping", 100, 0, 1.0, {}},
      PumpedStorage{"no daily energy", 100, 100, 1.0, 0.0}},
     {{PlacementCase::none, {}, {}, 0, 1.0},
      {PlacementCase::none, {}, {}, 0, 0},
      {PlacementCase::none, {}, {}, 0, 0},
      {PlacementCase::none, {}, {}, 0, 0},
      {PlacementCase::none, {}, {}, 0, 0}}},
    {"of the bands that hold the energy the highest",
     ThreeLevels(),
     {Plant{"p", 300, 4.8}},
     {{PlacementCase::capacity, 300, 600, 4.8, 0}}},
    {"an energy of just what the lowest band holds spills nothing",
     ThreeLevels(),
     {Plant{"p", 300, 5.6}},
     {{PlacementCase::spill, 0, 300, 5.6, 0}}},
    {"an energy above what the lowest band holds",
     ThreeLevels(),
     {Plant{"p", 300, 6.0}},
     {{PlacementCase::spill, 0, 300, 5.6, 0.4}}},
    {"of the levels that take the pumping the lowest",
     ThreeLevels(),
     {PumpedStorage{"s", 300, 200, 0.8, 1.28}},
     {{PlacementCase::energy, 840, 1000, 1.28, 1.6}}},
    {"an hour without load does not hold the lowest band down",
     OneEmptyHour(),
     {Plant{"p", 200, 100}},
     {{PlacementCase::spill, 300, 500, 4.6, 95.4}}},
};

TEST(PlacementDegenerateDays, EachGivesTheFiguresWorkedByHand) {
  for (const DegenerateCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const DayPlacements placed = PlaceAll(c.day, c.requests);
    // Ends the test on a wrong count, as the loop below indexes both vectors by the same order.
    ASSERT_EQ(placed.placements.size(), c.wants.size());
    for (std::size_t order = 0; order < c.wants.size(); ++order) {
      SCOPED_TRACE(testing::Message() << "placement " << order + 1);
      const Placement& actual = placed.placements[order];
      const Want& want = c.wants[order];
      EXPECT_EQ(CaseName(actual.placementCase), CaseName(want.placementCase));
      EXPECT_EQ(actual.lower.has_value(), want.lower.has_value());
      // Reading an empty optional is undefined, so the values are compared only where both exist.
      // The tolerance of 1e-6 MW still tells the shift of 1/8000 MW in the 1.700001 case from no
      // shift at all.
      if (want.lower && actual.lower) {
        EXPECT_NEAR(*actual.lower, *want.lower, 1e-6);
      }
      if (want.upper && actual.upper) {
        EXPECT_NEAR(*actual.upper, *want.upper, 1e-6);
      }
      // Wide enough for the energies given 1e-11 off 1.5, which are wanted as 1.5, yet a thousand
      // times finer than the 1e-6 that sets 1.700001 apart from 1.7.
      EXPECT_NEAR(actual.energy, want.energy, 1e-9);
      // The figure read depends on the kind of placement. No wanted value is negative, so the
      // fallback of -1 turns a missing figure into a failure.
      const double spillOrPumped = actual.kind == PlacementKind::plant ? actual.spill.value_or(-1)
                                                                       : actual.pumped.value_or(-1);
      EXPECT_NEAR(spillOrPumped, want.spillOrPumped, 1e-9);
    }
    // Applied to the whole day once its placements have been compared, with the same loads and
    // requests that were given to PlaceAll.
    ExpectConsistent(c.day, c.requests, placed);
  }
}

// Minimum, mean and maximum coincide, so all 500 x 24 = 12000 MWh lie in the base zone. Exact
// comparison works because these sums have no rounding in a double.
TEST(PlacementDegenerateDays, FlatDayHasOnlyABaseZone) {
  const DayZones zones = Zones(Flat(500));
  EXPECT_EQ(zones.minimum, 500);
  EXPECT_EQ(zones.mean, 500);
  EXPECT_EQ(zones.maximum, 500);
  EXPECT_EQ(zones.base, 12);
  EXPECT_EQ(zones.semiPeak, 0);
  EXPECT_EQ(zones.peak, 0);
}

// With no load there is nothing to place on: the plant spills its whole 1.0, and the thermal ratio
// is absent rather than 0 or NaN. The peak need, by contrast, is present with a capacity of 0.
TEST(PlacementDegenerateDays, EmptyDayLeavesNoThermalRatio) {
  const std::vector<double> day = Flat(0);
  const std::vector<PlacementRequest> requests{Plant{"p", 100, 1.0}};
  const DayPlacements placed = PlaceAll(day, requests, 0.5);
  EXPECT_EQ(placed.thermal.maximum, 0);
  EXPECT_EQ(placed.thermal.energy, 0);
  EXPECT_FALSE(placed.thermal.ratio.has_value());
  ASSERT_TRUE(placed.peakNeed.has_value());
  EXPECT_EQ(placed.peakNeed->capacity, 0);
  // An optional without a value never equals a number, so this checks that the spill is there as
  // well as its size.
  EXPECT_EQ(placed.placements[0].spill, 1.0);
  ExpectConsistent(day, requests, placed);
}

// With nothing placed, the residual must equal the day bit for bit. The zones split its 16.8 at
// the minimum, 400 MW, and the mean, 16800 / 24 = 700 MW: 400 x 24 gives 9.6, then 5.2 up to the
// mean and 2.0 above it.
TEST(PlacementDegenerateDays, NoRequestsLeaveTheDayToThermalPlants) {
  const DayPlacements placed = PlaceAll(kWorkedDay, {});
  EXPECT_EQ(placed.residual, kWorkedDay);
  EXPECT_EQ(placed.thermal.maximum, 1000);
  EXPECT_EQ(placed.thermal.minimum, 400);
  EXPECT_NEAR(placed.thermal.energy, 16.8, 1e-12);
  EXPECT_NEAR(placed.thermal.zones.base, 9.6, 1e-12);
  EXPECT_NEAR(placed.thermal.zones.semiPeak, 5.2, 1e-12);
  EXPECT_NEAR(placed.thermal.zones.peak, 2.0, 1e-12);
}

TEST(PlacementDegenerateDays, OnlyDaysOfKnownLoadsArePlaced) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  std::vector<std::optional<double>> hours(24, 500.0);
  // Zero is the lowest load accepted, so an hour without load must come through as 0 and not count
  // as missing.
  hours[3] = 0.0;
  ASSERT_TRUE(PlaceableLoads(hours).has_value());
  EXPECT_EQ(PlaceableLoads(hours)->at(3), 0.0);
  EXPECT_EQ(PlaceableLoads(hours)->at(4), 500.0);
  // One bad hour is enough to refuse the whole day, whether it is missing, negative, NaN or
  // infinite.
  for (const std::optional<double> bad :
       {std::optional<double>{}, std::optional<double>{-1.0}, std::optional<double>{kNaN},
        std::optional<double>{kInfinity}}) {
    auto faulty = hours;
    faulty[7] = bad;
    EXPECT_FALSE(PlaceableLoads(faulty).has_value()) << bad.value_or(-999);
  }
}

TEST(PlacementRounding, FiguresPrintAsTheirDecimals) {
  struct RoundCase {
    double value, power, energy;
  };
  // Power is rounded to six decimals and energy to nine, so 0.0012345674999 gives 0.001235 and
  // 0.001234567. The last row guards the scaling: 1e300 x 1e9 exceeds the range of a double, yet
  // the value has to come back unchanged.
  const RoundCase cases[] = {
      {649.9999999999999, 650, 650},
      {0.20000000000000018, 0.2, 0.2},
      {728.5714285714286, 728.571429, 728.571428571},
      {-1e-12, 0, 0},
      {1.2345674999e-3, 0.001235, 0.001234567},
      {1e300, 1e300, 1e300},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundedPower(c.value), c.power);
    EXPECT_EQ(RoundedEnergy(c.value), c.energy);
  }
  // Negative zero compares equal to 0, so the table cannot see the sign; it is checked apart,
  // since such a figure would print as -0.
  EXPECT_FALSE(std::signbit(RoundedPower(-1e-12)));
  EXPECT_FALSE(std::signbit(RoundedEnergy(-0.0)));
}

}  // namespace
}  // namespace loadgraph::plan
