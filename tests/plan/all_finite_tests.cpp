// Every figure of a day placed counts in the check that they are all
// finite: a day placed on the worked example is, and it is not once any
// single one of its figures is made infinite or not a number.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "plan/finite_figures.h"
#include "support/plot/plot_studies.h"

namespace loadgraph::plan {
namespace {

// The day is held as a vector because PlaceAll and Shave are called on one here. Loads are in MW,
// energies in thousand MWh.
const std::vector<double> kWorkedDay(plot::test::kWorkedExampleDay.begin(),
                                     plot::test::kWorkedExampleDay.end());

// A plant and pumped storage, so that every optional figure is there.
DayPlacements Placed() {
  // PlaceAll returns the placements in the order of the requests, so placements[0] below is the
  // plant and placements[1] the pumped storage. The highest 300 MW of this day hold 2.0 thousand
  // MWh, more than the plant's 1.5, so its band is thinner than its capacity. The store adds the
  // pumping figures, which a plant alone would not bring.
  const std::vector<PlacementRequest> requests = {Plant{"hydro", 300, 1.5},
                                                  PumpedStorage{"store", 200, 200, 0.75, 0.825}};
  return PlaceAll(kWorkedDay, requests, 0.8);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

using Spoil = std::function<void(DayPlacements&, double)>;

// Works by spoiling: one good day is placed, then each entry of the table overwrites a single
// figure in a copy, and AllFinite has to turn false for that copy alone.
TEST(AllFinite, EveryFigureOfADayPlacedCounts) {
  // The list is kept by hand, so a figure added to DayPlacements is tested only once it has an
  // entry here. The indices differ on purpose of coverage: output[23] is the last hour,
  // placedOn[5] and residual[11] lie inside the day, and strips are spoilt at the back of one
  // placement and the front of the other, so a check that looks only at first elements fails.
  const std::pair<const char*, Spoil> figures[] = {
      {"zones minimum", [](DayPlacements& d, double v) { d.zones.minimum = v; }},
      {"zones mean", [](DayPlacements& d, double v) { d.zones.mean = v; }},
      {"zones maximum", [](DayPlacements& d, double v) { d.zones.maximum = v; }},
      {"zones energy", [](DayPlacements& d, double v) { d.zones.energy = v; }},
      {"zones base", [](DayPlacements& d, double v) { d.zones.base = v; }},
      {"zones semi-peak", [](DayPlacements& d, double v) { d.zones.semiPeak = v; }},
      {"zones peak", [](DayPlacements& d, double v) { d.zones.peak = v; }},
      {"lower", [](DayPlacements& d, double v) { d.placements[0].lower = v; }},
      {"upper", [](DayPlacements& d, double v) { d.placements[0].upper = v; }},
      {"working", [](DayPlacements& d, double v) { d.placements[0].working = v; }},
      {"reserve", [](DayPlacements& d, double v) { d.placements[0].reserve = v; }},
      {"energy", [](DayPlacements& d, double v) { d.placements[0].energy = v; }},
      {"spill", [](DayPlacements& d, double v) { d.placements[0].spill = v; }},
      {"zone base", [](DayPlacements& d, double v) { d.placements[0].zones.base = v; }},
      {"zone semi-peak", [](DayPlacements& d, double v) { d.placements[0].zones.semiPeak = v; }},
      {"zone peak", [](DayPlacements& d, double v) { d.placements[0].zones.peak = v; }},
      {"pumped load", [](DayPlacements& d, double v) { d.placements[1].zones.pumpedLoad = v; }},
      {"pump lower", [](DayPlacements& d, double v) { d.placements[1].pumpLower = v; }},
      {"pump upper", [](DayPlacements& d, double v) { d.placements[1].pumpUpper = v; }},
      {"pumped", [](DayPlacements& d, double v) { d.placements[1].pumped = v; }},
      {"losses", [](DayPlacements& d, double v) { d.placements[1].losses = v; }},
      {"output", [](DayPlacements& d, double v) { d.placements[1].output[23] = v; }},
      {"placed on", [](DayPlacements& d, double v) { d.placements[1].placedOn[5] = v; }},
      {"strip lower", [](DayPlacements& d, double v) { d.placements[0].strips.back().lower = v; }},
      {"strip upper", [](DayPlacements& d, double v) { d.placements[1].strips[0].upper = v; }},
      {"residual", [](DayPlacements& d, double v) { d.residual[11] = v; }},
      {"thermal maximum", [](DayPlacements& d, double v) { d.thermal.maximum = v; }},
      {"thermal minimum", [](DayPlacements& d, double v) { d.thermal.minimum = v; }},
      {"thermal energy", [](DayPlacements& d, double v) { d.thermal.energy = v; }},
      {"thermal ratio", [](DayPlacements& d, double v) { d.thermal.ratio = v; }},
      {"thermal zone", [](DayPlacements& d, double v) { d.thermal.zones.peak = v; }},
      {"peak need lower", [](DayPlacements& d, double v) { d.peakNeed->lower = v; }},
      {"peak need upper", [](DayPlacements& d, double v) { d.peakNeed->upper = v; }},
      {"peak need capacity", [](DayPlacements& d, double v) { d.peakNeed->capacity = v; }},
      {"peak need energy", [](DayPlacements& d, double v) { d.peakNeed->energy = v; }},
  };
  const DayPlacements placed = Placed();
  // Without this the loop would prove nothing: were the day not finite to begin with, every
  // EXPECT_FALSE below would hold whatever was spoilt.
  ASSERT_TRUE(AllFinite(placed));
  // The strip entries call strips.back() and strips[0], which are undefined on an empty vector, so
  // the test has to stop here and not merely record a failure.
  ASSERT_FALSE(placed.placements[0].strips.empty());
  ASSERT_FALSE(placed.placements[1].strips.empty());
  for (const auto& [name, spoil] : figures) {
    // Both infinities are tried because a bound on one side only would let the other through, and
    // NaN because every ordered comparison with it is false.
    for (const double value : {kInfinity, -kInfinity, kNotANumber}) {
      // A fresh copy for each value keeps exactly one figure spoilt at a time; reusing it would
      // let an earlier figure hide one that the check skips.
      DayPlacements spoilt = placed;
      spoil(spoilt, value);
      EXPECT_FALSE(AllFinite(spoilt)) << name << " " << value;
    }
  }
}

TEST(AllFinite, EveryFigureOfAShavingCounts) {
  const Shaving shaving = Shave(kWorkedDay, 800, 0.75);
  ASSERT_TRUE(AllFinite(shaving));
  // Pointers to members let one loop body reach all five figures; each listed member has to be a
  // plain double.
  for (double Shaving::*figure :
       {&Shaving::level, &Shaving::power, &Shaving::energy, &Shaving::charge, &Shaving::valley}) {
    Shaving spoilt = shaving;
    spoilt.*figure = kNotANumber;
    EXPECT_FALSE(AllFinite(spoilt));
    // Overwrites the NaN in the same member, so the copy still has a single spoilt figure.
    spoilt.*figure = kInfinity;
    EXPECT_FALSE(AllFinite(spoilt));
  }
}

}  // namespace
}  // namespace loadgraph::plan
