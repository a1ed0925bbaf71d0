#include "plan/zones.h"

#include <algorithm>

#include "plan/graph_sums.h"

namespace loadgraph::plan {

using namespace placement_detail;

DayZones Zones(std::span<const double> day) {
  DayZones zones;
  if (day.empty()) return zones;
  const double hours = static_cast<double>(day.size());
  const double energy = Sum(day);
  zones.minimum = Lowest(day);
  zones.maximum = Highest(day);
  zones.mean = energy / hours;
  zones.energy = energy / kMWhPerThousand;
  // The parts are formed in MWh and divided once each, so that they add up
  // to the day's energy as closely as the sums allow.
  const double base = hours * zones.minimum;
  const double belowMean = CappedSum(day, zones.mean);
  zones.base = base / kMWhPerThousand;
  zones.semiPeak = (belowMean - base) / kMWhPerThousand;
  zones.peak = SumAbove(day, zones.mean) / kMWhPerThousand;
  return zones;
}

Shaving Shave(std::span<const double> day, double level, double efficiency) {
  Shaving shaving;
  const double hours = static_cast<double>(day.size());
  const double above = SumAbove(day, level);
  const double charge = above / efficiency;
  const double valley = hours * level - CappedSum(day, level);
  shaving.level = level;
  shaving.power = std::max(Highest(day) - level, 0.0);
  shaving.energy = above / kMWhPerThousand;
  shaving.charge = charge / kMWhPerThousand;
  shaving.valley = valley / kMWhPerThousand;
  shaving.suffices = charge <= valley + kCaseTolerance * Sum(day);
  return shaving;
}

}  // namespace loadgraph::plan
