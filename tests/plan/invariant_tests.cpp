// Seeded random days and sequences of placements: whatever the case each
// placement falls into, the figures must agree with one another and with
// the integral curve (tests/plan/placement_checks.cpp).
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "plan/integral.h"
#include "plan/placement.h"
#include "plan/placement_checks.h"

namespace loadgraph::plan {
namespace {

using Random = std::mt19937_64;

double Uniform(Random& random, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random);
}

int Pick(Random& random, int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(random);
}

// Days of three kinds: loads anywhere in a range, loads on a coarse grid of
// levels (so that hours share levels and bands have flat stretches), and
// loads on the grid with some hours without load.
std::vector<double> RandomDay(Random& random) {
  const int kind = Pick(random, 3);
  const double scale = Uniform(random, 10, 100000);
  std::vector<double> day(24);
  for (double& load : day) {
    if (kind == 0)
      load = scale * Uniform(random, 0.2, 1.0);
    else
      load = scale * (1 + Pick(random, 8)) / 8;
    if (kind == 2 && Pick(random, 6) == 0) load = 0;
  }
  return day;
}

// A share of a figure that now and then is exactly 0 or exactly the figure.
double Share(Random& random, double figure, double most) {
  switch (Pick(random, 8)) {
    case 0:
      return 0;
    case 1:
      return figure;
    default:
      return figure * Uniform(random, 0, most);
  }
}

std::vector<PlacementRequest> RandomRequests(Random& random, const std::vector<double>& day) {
  const double top = Zones(day).maximum;
  const double energy = Zones(day).energy;
  std::vector<PlacementRequest> requests;
  const int count = 1 + Pick(random, 6);
  for (int order = 0; order < count; ++order) {
    if (Pick(random, 3) == 0) {
      std::optional<double> limit;
      if (Pick(random, 2) == 0) limit = Share(random, energy, 0.3);
      requests.push_back(PumpedStorage{"s", Share(random, top, 0.6), Share(random, top, 0.6),
                                       Uniform(random, 0.3, 1.0), limit});
    } else {
      requests.push_back(Plant{"p", Share(random, top, 1.2), Share(random, energy, 0.8)});
    }
  }
  return requests;
}

// The day and its requests, printed with a failure so that it can be
// worked through by hand.
std::string Described(int trial, const std::vector<double>& day,
                      const std::vector<PlacementRequest>& requests) {
  std::ostringstream text;
  text.precision(17);
  text << "day " << trial << ":";
  for (const double load : day) text << ' ' << load;
  for (const PlacementRequest& request : requests) {
    if (const auto* plant = std::get_if<Plant>(&request)) {
      text << "; plant " << plant->capacity << ' ' << plant->energy;
    } else {
      const auto& storage = std::get<PumpedStorage>(request);
      text << "; pumped " << storage.generating << ' ' << storage.pumping << ' '
           << storage.efficiency;
      if (storage.generationLimit) text << ' ' << *storage.generationLimit;
    }
  }
  return text.str();
}

TEST(PlacementInvariants, RandomDaysAndPlacementsAgreeWithTheIntegralCurve) {
  Random random(20270316);
  int cases[6] = {};
  for (int trial = 0; trial < 200; ++trial) {
    const std::vector<double> day = RandomDay(random);
    const std::vector<PlacementRequest> requests = RandomRequests(random, day);
    SCOPED_TRACE(Described(trial, day, requests));
    const DayPlacements placed = PlaceAll(day, requests);
    ExpectConsistent(day, requests, placed);
    if (testing::Test::HasFailure()) break;
    for (const Placement& placement : placed.placements)
      ++cases[static_cast<int>(placement.placementCase)];
  }
  // The days are drawn so that every case of a placement comes up.
  for (const PlacementCase c :
       {PlacementCase::none, PlacementCase::energy, PlacementCase::exact, PlacementCase::capacity,
        PlacementCase::spill, PlacementCase::valley})
    EXPECT_GT(cases[static_cast<int>(c)], 0) << CaseName(c);
}

// E and its inverse undo each other, and a band's energy is E's difference
// at its ends, on random days and levels.
TEST(PlacementInvariants, IntegralAndItsInverse) {
  Random random(20270317);
  for (int trial = 0; trial < 200; ++trial) {
    SCOPED_TRACE(trial);
    const std::vector<double> day = RandomDay(random);
    const DayZones zones = Zones(day);
    const double level = Uniform(random, 0, zones.maximum);
    const double energy = Integral(day, level);
    EXPECT_NEAR(energy * 1000, CappedMWh(day, level), 1e-12 * zones.energy * 1000);
    EXPECT_NEAR(Integral(day, InverseIntegral(day, energy)), energy, 1e-12 * zones.energy);
    if (level < zones.maximum && level > 0) {  // E rises there: the level is unique
      EXPECT_NEAR(InverseIntegral(day, energy), level, 1e-9 * zones.maximum);
    }
    const double upper = Uniform(random, level, zones.maximum);
    EXPECT_NEAR(BandEnergy(day, level, upper), Integral(day, upper) - Integral(day, level),
                1e-12 * zones.energy);
    EXPECT_NEAR(EnergyAbove(day, level), zones.energy - energy, 1e-12 * zones.energy);
  }
}

}  // namespace
}  // namespace loadgraph::plan
