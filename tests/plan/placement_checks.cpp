/*
 * Recomputes the figures of a placed day from the graph itself and reports disagreements as test
 * failures. ExpectConsistent walks the requests in order, keeping the graph as the earlier
 * placements left it, and hands each placement to ExpectPlant or ExpectPumped according to its
 * request. Those clip the graph to the claimed levels and compare within tolerances that ScalesOf
 * takes once from the original day. After the last placement the totals are balanced against the
 * day's zones and the thermal remainder, and ExpectStripsApart looks at the strips of all
 * placements together.
 */
#include "plan/placement_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <variant>

namespace loadgraph::plan {
namespace {

double Highest(std::span<const double> graph) {
  // An empty graph gives 0, because max_element would return the end iterator, which must not be
  // dereferenced.
  return graph.empty() ? 0.0 : *std::max_element(graph.begin(), graph.end());
}

double Lowest(std::span<const double> graph) {
  return graph.empty() ? 0.0 : *std::min_element(graph.begin(), graph.end());
}

double SumOf(std::span<const double> values) {
  return std::accumulate(values.begin(), values.end(), 0.0);
}

// Loads of 100, 60 and 40 with a band from 50 of height 30 give 30 + 10 + 0 = 40 MWh. With the
// height fixed, raising lower can only keep or reduce the sum, and ExpectHighestBand relies on
// that.
double BandMWh(std::span<const double> graph, double lower, double height) {
  double sum = 0.0;
  for (const double load : graph) sum += std::min(std::max(load - lower, 0.0), height);
  return sum;
}

// Lifts each hour towards level by at most capacity: loads of 100, 60 and 40 with level 70 and
// capacity 20 take 0 + 10 + 20 = 30 MWh.
double FillMWh(std::span<const double> graph, double level, double capacity) {
  double sum = 0.0;
  for (const double load : graph) sum += std::min(std::max(level - load, 0.0), capacity);
  return sum;
}

// The day's scales: energies within 1e-9 of its energy, levels within 1e-9
// of its maximum; the search is finer by far, a band moved up by a step of
// 1e-7 of the maximum must lose more than its slack.
struct Scales {
  double energy;  // thousand MWh
  double level;   // MW
  double step;    // MW
  double slack;   // MWh
};

Scales ScalesOf(std::span<const double> day) {
  const double energy = SumOf(day);
  const double top = Highest(day);
  // The small constants keep the tolerances above 0 for a day without load. The step is then 0,
  // which switches off the trial in ExpectHighestBand.
  return {1e-9 * energy / 1000.0 + 1e-15, 1e-9 * top + 1e-12, 1e-7 * top, 1e-12 * energy};
}

// The band [lower, upper] is the highest of its height that holds `target` MWh.
void ExpectHighestBand(std::span<const double> graph, double lower, double upper, double target,
                       const Scales& scales) {
  // A band within a step of the maximum has no room for the trial, and a step of 0 would compare
  // the band with itself.
  if (scales.step <= 0.0 || upper + scales.step > Highest(graph)) return;
  EXPECT_LT(BandMWh(graph, lower + scales.step, upper - lower), target - scales.slack)
      << "a higher band [" << lower + scales.step << ", " << upper + scales.step
      << "] holds the energy as well";
}

// The caller has already asserted that output has one entry per hour. An ASSERT that fails here
// leaves only this function, so ExpectConsistent still goes on with its own checks.
void ExpectPlant(std::span<const double> graph, const Plant& plant, const Placement& placed,
                 const Scales& scales) {
  EXPECT_EQ(placed.kind, PlacementKind::plant);
  ASSERT_TRUE(placed.spill.has_value());
  EXPECT_FALSE(placed.pumped || placed.losses || placed.pumpLower || placed.pumpUpper);
  if (plant.capacity == 0.0 || plant.energy == 0.0) {
    EXPECT_EQ(placed.placementCase, PlacementCase::none);
    EXPECT_FALSE(placed.lower || placed.upper);
    EXPECT_EQ(placed.energy, 0.0);
    EXPECT_EQ(*placed.spill, plant.energy);
    EXPECT_EQ(placed.reserve, plant.capacity);
    return;
  }
  ASSERT_TRUE(placed.lower && placed.upper);
  const double lower = *placed.lower;
  const double upper = *placed.upper;
  const double top = Highest(graph);
  // A band cannot be higher than the graph: a capacity of 120 MW on a maximum of 100 works with at
  // most 100 and keeps 20 in reserve.
  const double n = std::min(plant.capacity, top);
  for (std::size_t hour = 0; hour < graph.size(); ++hour)
    EXPECT_NEAR(placed.output[hour], std::min(std::max(graph[hour] - lower, 0.0), upper - lower),
                scales.level)
        << "hour " << hour + 1;
  EXPECT_NEAR(placed.working, upper - lower, scales.level);
  EXPECT_NEAR(placed.reserve, plant.capacity - placed.working, scales.level);
  EXPECT_GE(lower, -scales.level);
  EXPECT_LE(upper, top + scales.level);
  switch (placed.placementCase) {
    case PlacementCase::energy:
    case PlacementCase::exact:
      // The band hangs from the graph's maximum and the energy sets how far down it reaches; in
      // the exact case that depth is also the full n.
      EXPECT_EQ(upper, top);
      EXPECT_LE(placed.working, n + scales.level);
      EXPECT_NEAR(placed.energy, plant.energy, scales.energy);
      EXPECT_EQ(*placed.spill, 0.0);
      if (placed.placementCase == PlacementCase::exact) {
        EXPECT_NEAR(placed.working, n, scales.level);
      }
      break;
    case PlacementCase::capacity:
      // The height is fixed at n here, so the energy decides the position of the band instead of
      // its depth.
      EXPECT_NEAR(placed.working, n, scales.level);
      EXPECT_NEAR(placed.energy, plant.energy, scales.energy);
      EXPECT_EQ(*placed.spill, 0.0);
      ExpectHighestBand(graph, lower, upper, plant.energy * 1000.0, scales);
      break;
    case PlacementCase::spill:
      EXPECT_NEAR(placed.working, n, scales.level);
      // CappedMWh at n is the most a band of height n can hold. Loads of 100, 60 and 40 with n =
      // 50 hold 50 + 50 + 40 = 140 MWh, so a plant with 200 MWh spills 60.
      EXPECT_NEAR(placed.energy, CappedMWh(graph, n) / 1000.0, scales.energy);
      EXPECT_NEAR(*placed.spill, plant.energy - placed.energy, scales.energy);
      EXPECT_GE(*placed.spill, 0.0);
      // The band need not start at 0: with loads of 100, 90 and 80 and n = 50 it can rise to [30,
      // 80] and still be full in each hour.
      ExpectHighestBand(graph, lower, upper, CappedMWh(graph, n), scales);
      break;
    default:
      ADD_FAILURE() << "a plant placed with case " << CaseName(placed.placementCase);
  }
}

void ExpectPumped(std::span<const double> graph, const PumpedStorage& storage,
                  const Placement& placed, const Scales& scales) {
  EXPECT_EQ(placed.kind, PlacementKind::pumped);
  EXPECT_FALSE(placed.spill);
  ASSERT_TRUE(placed.pumped && placed.losses);
  if (placed.placementCase == PlacementCase::none) {
    // A limit that was not given compares unequal to 0.0, so its absence does not count as a
    // reason for placing nothing.
    EXPECT_TRUE(storage.generating == 0.0 || storage.pumping == 0.0 ||
                storage.generationLimit == 0.0 || Highest(graph) == 0.0);
    EXPECT_FALSE(placed.lower || placed.upper || placed.pumpLower || placed.pumpUpper);
    EXPECT_EQ(placed.energy, 0.0);
    EXPECT_EQ(*placed.pumped, 0.0);
    for (const double output : placed.output) {
      EXPECT_EQ(output, 0.0);
    }
    return;
  }
  ASSERT_TRUE(placed.lower && placed.upper && placed.pumpLower && placed.pumpUpper);
  const double u = *placed.lower;
  const double v = *placed.pumpUpper;
  const double top = Highest(graph);
  EXPECT_EQ(*placed.upper, top);
  // With v no higher than u, an hour cannot both generate and pump, so one signed output per hour
  // describes it.
  EXPECT_LE(v, u + scales.level);
  EXPECT_EQ(*placed.pumpLower, std::min(Lowest(graph), v));
  for (std::size_t hour = 0; hour < graph.size(); ++hour)
    EXPECT_NEAR(
        placed.output[hour],
        std::max(graph[hour] - u, 0.0) - std::min(std::max(v - graph[hour], 0.0), storage.pumping),
        scales.level)
        << "hour " << hour + 1;
  const double n = std::min(storage.generating, top);
  // Loads of 100, 60 and 40 with n = 50 offer 50 + 10 + 0 = 60 MWh; a limit of 0.04 thousand MWh
  // cuts that to 40.
  double offered = BandMWh(graph, top - n, n) / 1000.0;
  if (storage.generationLimit) offered = std::min(offered, *storage.generationLimit);
  // At an efficiency of 0.75, generating 60 MWh takes 80 MWh of pumping, of which 20 are losses.
  EXPECT_NEAR(*placed.pumped * storage.efficiency, placed.energy, scales.energy);
  EXPECT_NEAR(*placed.losses, *placed.pumped - placed.energy, scales.energy);
  EXPECT_NEAR(placed.working, top - u, scales.level);
  EXPECT_NEAR(placed.reserve, storage.generating - placed.working, scales.level);
  if (placed.placementCase == PlacementCase::valley) {
    // The generating and pumping levels have met, so the energy may fall short of the offer, which
    // is only an upper bound here.
    EXPECT_EQ(u, v);
    EXPECT_LE(placed.energy, offered + scales.energy);
  } else {
    EXPECT_TRUE(placed.placementCase == PlacementCase::energy ||
                placed.placementCase == PlacementCase::exact)
        << CaseName(placed.placementCase);
    EXPECT_NEAR(placed.energy, offered, scales.energy);
    // V is the lowest level that takes the pumping.
    if (v - scales.step > Lowest(graph)) {
      EXPECT_LT(FillMWh(graph, v - scales.step, storage.pumping),
                *placed.pumped * 1000.0 - scales.slack);
    }
  }
}

// The strips of an hour, with what is left of it, never overlap and stay
// inside the original column.
void ExpectStripsApart(std::span<const double> day, const DayPlacements& placed,
                       const Scales& scales) {
  std::vector<std::vector<Strip>> byHour(day.size());
  for (const Placement& placement : placed.placements)
    for (const Strip& strip : placement.strips) {
      // The hour indexes byHour below, so one out of range has to end the check first.
      ASSERT_GE(strip.hour, 0);
      ASSERT_LT(static_cast<std::size_t>(strip.hour), day.size());
      byHour[strip.hour].push_back(strip);
    }
  for (std::size_t hour = 0; hour < day.size(); ++hour) {
    auto& strips = byHour[hour];
    std::sort(strips.begin(), strips.end(),
              [](const Strip& a, const Strip& b) { return a.lower < b.lower; });
    double reached = 0.0;
    for (const Strip& strip : strips) {
      // The overlap is measured against the highest end so far: after [0, 40], a strip [30, 60]
      // gives min(60, 40) - 30 = 10 and fails, while [40, 60] gives 0.
      EXPECT_LE(std::min(strip.upper, reached) - strip.lower, scales.level)
          << "hour " << hour + 1 << ": [" << strip.lower << ", " << strip.upper
          << "] overlaps a strip up to " << reached;
      EXPECT_GT(strip.upper, strip.lower) << "hour " << hour + 1;
      EXPECT_LE(strip.upper, day[hour] + scales.level) << "hour " << hour + 1;
      // A strip inside an earlier one must not lower the mark, or a later overlap with the earlier
      // one would be missed.
      reached = std::max(reached, strip.upper);
    }
  }
}

}  // namespace

double CappedMWh(std::span<const double> graph, double level) {
  double sum = 0.0;
  for (const double load : graph) sum += std::min(load, level);
  return sum;
}

void ExpectConsistent(std::span<const double> day, std::span<const PlacementRequest> requests,
                      const DayPlacements& placed) {
  const Scales scales = ScalesOf(day);
  const double dayEnergy = SumOf(day) / 1000.0;
  const DayZones& zones = placed.zones;
  EXPECT_NEAR(zones.base + zones.semiPeak + zones.peak, dayEnergy, scales.energy);
  ASSERT_EQ(placed.placements.size(), requests.size());
  std::vector<double> graph(day.begin(), day.end());
  double given = 0.0;
  double pumped = 0.0;
  ZoneEnergies taken;
  for (std::size_t order = 0; order < requests.size(); ++order) {
    SCOPED_TRACE(testing::Message() << "placement " << order + 1);
    const Placement& placement = placed.placements[order];
    ASSERT_EQ(placement.placedOn.size(), day.size());
    ASSERT_EQ(placement.output.size(), day.size());
    // Each sits on what the one before it left: the graph less the outputs.
    for (std::size_t hour = 0; hour < day.size(); ++hour) {
      EXPECT_NEAR(placement.placedOn[hour], graph[hour], scales.level) << "hour " << hour + 1;
    }
    // Continues from the placement's own graph, now known to agree within tolerance, because the
    // exact comparisons with its highest and lowest load need the very same values.
    graph = placement.placedOn;
    if (const auto* plant = std::get_if<Plant>(&requests[order]))
      ExpectPlant(graph, *plant, placement, scales);
    else
      ExpectPumped(graph, std::get<PumpedStorage>(requests[order]), placement, scales);
    double generated = 0.0;
    double filled = 0.0;
    // Positive outputs are generation and the rest pumping, so filled ends at or below 0 and is
    // negated below. A plant has no pumped figure, which makes its expected pumping 0.
    for (const double output : placement.output) (output > 0.0 ? generated : filled) += output;
    EXPECT_NEAR(generated / 1000.0, placement.energy, scales.energy);
    EXPECT_NEAR(-filled / 1000.0, placement.pumped.value_or(0.0), scales.energy);
    if (placement.lower && placement.upper) {
      EXPECT_NEAR(
          placement.energy,
          (CappedMWh(graph, *placement.upper) - CappedMWh(graph, *placement.lower)) / 1000.0,
          scales.energy);
    }
    const ZoneEnergies& split = placement.zones;
    EXPECT_NEAR(split.base + split.semiPeak + split.peak + split.pumpedLoad, placement.energy,
                scales.energy);
    // Strips stay inside the original day's columns, so energy that meets load added by earlier
    // pumping has no strip and comes in through pumpedLoad.
    double stripped = 0.0;
    for (const Strip& strip : placement.strips) stripped += strip.upper - strip.lower;
    EXPECT_NEAR(stripped / 1000.0 + split.pumpedLoad, placement.energy, scales.energy);
    // A negative output raises the graph: a load of 40 with an output of -20 leaves 60 for the
    // next placement.
    for (std::size_t hour = 0; hour < graph.size(); ++hour) graph[hour] -= placement.output[hour];
    given += placement.energy;
    pumped += placement.pumped.value_or(0.0);
    taken.base += split.base;
    taken.semiPeak += split.semiPeak;
    taken.peak += split.peak;
    taken.pumpedLoad += split.pumpedLoad;
  }
  ASSERT_EQ(placed.residual.size(), day.size());
  for (std::size_t hour = 0; hour < day.size(); ++hour)
    EXPECT_NEAR(placed.residual[hour], graph[hour], scales.level) << "hour " << hour + 1;
  const Thermal& thermal = placed.thermal;
  EXPECT_EQ(thermal.maximum, Highest(placed.residual));
  EXPECT_EQ(thermal.minimum, Lowest(placed.residual));
  EXPECT_NEAR(thermal.energy, SumOf(placed.residual) / 1000.0, scales.energy);
  // Energy is conserved: what the placements give and what is left for
  // thermal plants is the day and what was pumped into it.
  EXPECT_NEAR(given + thermal.energy, dayEnergy + pumped, scales.energy);
  // So is each zone: what the placements take of it and what is left.
  EXPECT_NEAR(taken.base + thermal.zones.base, zones.base, scales.energy);
  EXPECT_NEAR(taken.semiPeak + thermal.zones.semiPeak, zones.semiPeak, scales.energy);
  EXPECT_NEAR(taken.peak + thermal.zones.peak, zones.peak, scales.energy);
  // Load added by pumping is either met by a placement or left for the thermal plants, so the two
  // shares make up the pumped total.
  EXPECT_NEAR(taken.pumpedLoad + thermal.zones.pumpedLoad, pumped, scales.energy);
  ExpectStripsApart(day, placed, scales);
}

}  // namespace loadgraph::plan
