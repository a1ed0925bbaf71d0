#pragma once

#include <span>

namespace loadgraph::plan {

// The zones of a day's graph (loads in MW, energies in thousand MWh): base
// 0..minimum, semi-peak minimum..mean, peak mean..maximum, where the mean is
// the day's energy over its hours.
struct DayZones {
  double minimum = 0.0;   // MW
  double mean = 0.0;      // MW
  double maximum = 0.0;   // MW
  double energy = 0.0;    // W = E(maximum)
  double base = 0.0;      // hours x minimum
  double semiPeak = 0.0;  // E(mean) - base
  double peak = 0.0;      // W - E(mean)
};

DayZones Zones(std::span<const double> day);

// What a store must do to hold the day's graph down to a level L, with a
// cycle efficiency: it places nothing.
struct Shaving {
  double level = 0.0;     // L, MW
  double power = 0.0;     // max - L, MW
  double energy = 0.0;    // W - E(L): what the store gives above L
  double charge = 0.0;    // energy / efficiency: what charging it takes
  double valley = 0.0;    // hours x L - E(L): the room below L that the day offers
  bool suffices = false;  // the charge fits in the valley (to the day's tolerance)
};

// For 0 < level < maximum and 0 < efficiency <= 1; a level at or above the
// maximum asks for nothing.
Shaving Shave(std::span<const double> day, double level, double efficiency);

}  // namespace loadgraph::plan
