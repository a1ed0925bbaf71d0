#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plan/placement_options.h"
#include "plot/tables/placement_tables.h"

namespace loadgraph::plot {

// What each number of the placement's options may be, by its field's name
// in the options' forms: 0 where `zero` takes it (nothing is placed), else
// from `least` up to `most` (below it where `belowMost`). Outside these the
// figures would not all be finite and printable: a level of 1e308 MW sums
// to infinity over a day, a subnormal efficiency or thermal minimum divides
// a finite energy to it, and a capacity that large prints with 309 digits.
// Inside them every figure stays within a millionfold of the day's own: the
// capacities and levels up to 10^7 MW lie far above any load that loadgraph
// computes (some 1.3 * 10^5 MW), the energies up to 10^6 thousand MWh above
// four days at 10^7 MW, and both still round to the tables' steps of 1e-6 MW
// and 1e-9 thousand MWh; nothing smaller than 10^-6 above 0 means anything
// in MW, in thousand MWh or as a share.
struct NumberRange {
  std::string_view field;  // "N"
  std::string_view unit;   // "MW", "thousand MWh", "%"; "" for a ratio
  bool zero;               // 0 is taken
  double least;            // the least taken above 0
  double most;
  bool belowMost;  // `most` itself is not taken
};

inline constexpr double kLeastAboveZero = 1e-6;
inline constexpr double kMostPower = 1e7;   // MW
inline constexpr double kMostEnergy = 1e6;  // thousand MWh
// A capacity given as a share of each study's annual maximum, in per cent
// (N%): up to ten times the maximum, which is already far more than a plant
// of the study can work (and warned of), and at 10^8 MW, the largest maximum
// a report can print, still a finite figure of every table.
inline constexpr double kMostShare = 1000;  // %

inline constexpr NumberRange kNumberRanges[] = {
    {"N", "MW", true, kLeastAboveZero, kMostPower, false},
    {"N%", "%", true, kLeastAboveZero, kMostShare, false},
    {"NG%", "%", true, kLeastAboveZero, kMostShare, false},
    {"NP%", "%", true, kLeastAboveZero, kMostShare, false},
    {"NG", "MW", true, kLeastAboveZero, kMostPower, false},
    {"NP", "MW", true, kLeastAboveZero, kMostPower, false},
    {"A", "thousand MWh", true, kLeastAboveZero, kMostEnergy, false},
    {"AWINTER", "thousand MWh", true, kLeastAboveZero, kMostEnergy, false},
    {"ASUMMER", "thousand MWh", true, kLeastAboveZero, kMostEnergy, false},
    {"AMAX", "thousand MWh", true, kLeastAboveZero, kMostEnergy, false},
    {"L", "MW", false, kLeastAboveZero, kMostPower, false},
    {"η", "", false, kLeastAboveZero, 1.0, false},
    {"K", "", false, kLeastAboveZero, 1.0, true},
};

// Whether the value lies in the range.
bool InRange(const NumberRange& range, double value);

// The range as messages and the manual give it: "0 or from 0.000001 to
// 10000000 MW", "at least 0.000001 and below 1".
std::string RangeText(const NumberRange& range);

// The options of the placement of plants.
inline constexpr std::string_view kPlantOption = "--plant";
inline constexpr std::string_view kPumpedOption = "--pumped";
inline constexpr std::string_view kZonesOption = "--zones";
inline constexpr std::string_view kThermalMinimumOption = "--thermal-minimum";
inline constexpr std::string_view kShaveOption = "--shave";

// The options of the placement of plants as given, before they are checked:
// --plant and --pumped in the order given (each option's name and value),
// --zones, --thermal-minimum and --shave (the last one given counts).
struct PlacementArguments {
  std::vector<std::pair<std::string, std::string>> placements;
  bool zones = false;
  std::optional<std::string> thermalMinimum;
  std::optional<std::string> shave;
};

// Takes args[i] when it is one of those options, with its value ("--plant
// VALUE" or "--plant=VALUE"), and returns true; else returns false. Throws
// PlotError for a value that is missing or empty.
bool TakePlacementArgument(std::span<const std::string> args, std::size_t& i,
                           PlacementArguments& given);

// The names of the options given (kPlantOption, ...), each once.
std::vector<std::string_view> GivenOptionNames(const PlacementArguments& given);

// The values read and checked. Throws PlotError naming the option, the value
// and the form expected for a value that is malformed or out of range, and
// for a placement named as one before it.
plan::PlacementOptions PlacementOptionsOf(const PlacementArguments& given);

// A table that the options cannot fill (shave without a level) is refused.
void CheckPlacementTable(PlacementTable table, const plan::PlacementOptions& options);

}  // namespace loadgraph::plot
