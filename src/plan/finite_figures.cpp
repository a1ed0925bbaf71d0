/*
 * Tells whether a record's computed figures are all free of NaN and infinity. The overloads in the
 * unnamed namespace build on one another: the span one tests lists and vectors, and those for
 * records list their numeric fields and pass them on. AllFinite joins them for a whole day or a
 * shaving result and stops at the first figure that fails.
 */
#include "plan/finite_figures.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <span>

namespace loadgraph::plan {
namespace {

bool Finite(std::span<const double> values) {
  // An empty range passes, so a placement without strips or hours does not fail the check.
  return std::all_of(values.begin(), values.end(),
                     [](double value) { return std::isfinite(value); });
}

bool Finite(std::initializer_list<double> values) {
  // Naming the span type selects the overload above; a braced list here would call this one again.
  return Finite(std::span<const double>(values.begin(), values.size()));
}

// An optional figure is finite when it is absent.
bool Finite(const std::optional<double>& value) {
  return !value || std::isfinite(*value);
}

bool Finite(const ZoneEnergies& zones) {
  return Finite({zones.base, zones.semiPeak, zones.peak, zones.pumpedLoad});
}

bool Finite(const DayZones& zones) {
  return Finite({zones.minimum, zones.mean, zones.maximum, zones.energy, zones.base, zones.semiPeak,
                 zones.peak});
}

// The fields are listed by hand, so a figure added to Placement goes unchecked until it is named
// here.
bool Finite(const Placement& placement) {
  for (const Strip& strip : placement.strips) {
    if (!Finite({strip.lower, strip.upper})) return false;
  }
  return Finite(placement.lower) && Finite(placement.upper) &&
         Finite({placement.working, placement.reserve, placement.energy}) &&
         Finite(placement.spill) && Finite(placement.zones) && Finite(placement.pumpLower) &&
         Finite(placement.pumpUpper) && Finite(placement.pumped) && Finite(placement.losses) &&
         Finite(placement.output) && Finite(placement.placedOn);
}

bool Finite(const Thermal& thermal) {
  return Finite({thermal.maximum, thermal.minimum, thermal.energy}) && Finite(thermal.ratio) &&
         Finite(thermal.zones);
}

bool Finite(const PeakNeed& need) {
  return Finite({need.lower, need.upper, need.capacity, need.energy});
}

}  // namespace

bool AllFinite(const DayPlacements& day) {
  for (const Placement& placement : day.placements) {
    if (!Finite(placement)) return false;
  }
  // A day without a peak need passes, as an absent optional figure does.
  return Finite(day.zones) && Finite(day.residual) && Finite(day.thermal) &&
         (!day.peakNeed || Finite(*day.peakNeed));
}

bool AllFinite(const Shaving& shaving) {
  return Finite({shaving.level, shaving.power, shaving.energy, shaving.charge, shaving.valley});
}

}  // namespace loadgraph::plan
