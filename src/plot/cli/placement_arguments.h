#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "plan/placement_options.h"
#include "plot/tables/placement_tables.h"

namespace loadgraph::plot {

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

// The values read and checked. Throws PlotError naming the option, the value
// and the form expected for a value that is malformed or out of range.
plan::PlacementOptions PlacementOptionsOf(const PlacementArguments& given);

// A table that the options cannot fill (shave without a level) is refused.
void CheckPlacementTable(PlacementTable table, const plan::PlacementOptions& options);

}  // namespace loadgraph::plot
