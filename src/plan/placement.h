#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plan/zones.h"

namespace loadgraph::plan {

// Plants fitted into a day's graph of hourly loads (MW, hour 1 at index 0)
// with its integral curve, one after another, each on the graph the ones
// before it leave. Energies are in thousand MWh. The figures come out within
// about 1e-12 of the day's energy (or maximum) of the exact ones; they are
// rounded for printing by RoundedPower and RoundedEnergy (rounding.h).

// A plant of a given capacity and daily energy, placed as high as it can go.
struct Plant {
  std::string name;
  double capacity = 0.0;  // N, MW
  double energy = 0.0;    // A, thousand MWh
};

// A pumped-storage plant: it generates at the top of the graph and pumps the
// generation over the efficiency back in the valley.
struct PumpedStorage {
  std::string name;
  double generating = 0.0;                // NG, MW
  double pumping = 0.0;                   // NP, MW
  double efficiency = 1.0;                // eta, 0 < eta <= 1
  std::optional<double> generationLimit;  // AMAX, thousand MWh
};

using PlacementRequest = std::variant<Plant, PumpedStorage>;

enum class PlacementKind { plant, pumped };

// How a placement came to sit where it does:
//   none      nothing placed: a capacity or an energy of 0 (pumped storage:
//             a generating or pumping capacity or a daily limit of 0, or a
//             graph without load);
//   energy    the energy fits above max - n: the top band [P*, max];
//   exact     the energy is just that above max - n: the band [max - n, max];
//   capacity  a band of the full height n, placed as high as its energy allows;
//   spill     even the lowest band of height n holds less: the rest is spilled;
//   valley    pumped storage held back so that the pumping stays below the
//             generation (U = V).
enum class PlacementCase { none, energy, exact, capacity, spill, valley };

// "plant", "pumped"; "none", "energy", "exact", "capacity", "spill", "valley".
std::string_view KindName(PlacementKind kind);
std::string_view CaseName(PlacementCase placementCase);

// A placement's energy split by the levels of the original day it takes, each
// hour's column [0, P_h] less what the placements before took; energy drawn
// from load that pumping added belongs to no zone.
struct ZoneEnergies {
  double base = 0.0;
  double semiPeak = 0.0;
  double peak = 0.0;
  double pumpedLoad = 0.0;
};

// A piece of the original day's column in one hour, by its levels there.
struct Strip {
  int hour = 0;  // 0 for hour 1
  double lower = 0.0;
  double upper = 0.0;
};

struct Placement {
  std::string name;
  PlacementKind kind = PlacementKind::plant;
  PlacementCase placementCase = PlacementCase::none;
  // The band on the graph it was placed on (pumped storage: its generating
  // band [U, max]); empty when nothing is placed.
  std::optional<double> lower;
  std::optional<double> upper;
  double working = 0.0;         // MW: upper - lower
  double reserve = 0.0;         // MW: the capacity less the working capacity
  double energy = 0.0;          // what it gives (pumped storage: its generation)
  std::optional<double> spill;  // plants: the energy it could not place
  ZoneEnergies zones;
  // Pumped storage: the valley it fills runs from the graph's minimum up to
  // V; it pumps `pumped` = energy / efficiency, and loses pumped - energy.
  std::optional<double> pumpLower;
  std::optional<double> pumpUpper;
  std::optional<double> pumped;
  std::optional<double> losses;
  std::vector<double> output;    // MW per hour, pumping negative
  std::vector<double> placedOn;  // the graph it was placed on, MW per hour
  std::vector<Strip> strips;     // what it takes of the original day's columns
};

// What is left for thermal plants after all the placements.
struct Thermal {
  double maximum = 0.0;  // the thermal working capacity needed, MW
  double minimum = 0.0;  // MW
  double energy = 0.0;
  std::optional<double> ratio;  // minimum over maximum; empty for a maximum of 0
  ZoneEnergies zones;           // what is left of each zone (and of pumped load)
};

// Thermal units that run down to a share K of their maximum cover at most
// rmin / K; above that a peak capacity is still needed.
struct PeakNeed {
  double lower = 0.0;     // rmin / K, MW
  double upper = 0.0;     // rmax, MW
  double capacity = 0.0;  // max(0, rmax - rmin / K), MW
  double energy = 0.0;    // above rmin / K
};

struct DayPlacements {
  DayZones zones;                     // of the original day
  std::vector<Placement> placements;  // in the order asked
  std::vector<double> residual;       // MW per hour: what is left for thermal plants
  Thermal thermal;
  std::optional<PeakNeed> peakNeed;  // with a thermal minimum
};

// The loads of a day that can take placements: every hour given, finite and
// not negative. Empty otherwise.
std::optional<std::vector<double>> PlaceableLoads(std::span<const std::optional<double>> hours);

// Places the requests in order on the day (loads finite and not negative;
// capacities and energies not negative, efficiencies in (0, 1]). With a
// thermal minimum K in (0, 1) the peak need is worked out as well.
DayPlacements PlaceAll(std::span<const double> day, std::span<const PlacementRequest> requests,
                       std::optional<double> thermalMinimum = std::nullopt);

PeakNeed ThermalPeakNeed(std::span<const double> residual, double thermalMinimum);

}  // namespace loadgraph::plan
