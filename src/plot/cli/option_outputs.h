#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plot/cli/placement_arguments.h"
#include "plot/tables/placement_tables.h"

namespace loadgraph::plot {

// The outputs that an option of the placement of plants changes: pictures,
// --summary, the workbook, and the CSV tables of the placement named by
// --table. None changes a table of the reports (annual, day, integral,
// summary), which hold the reports' own points and figures. An option given
// for an output it does not change would pass without effect, and is
// refused instead.
struct OptionOutputs {
  std::string_view option;  // "--plant"
  bool pictures;
  bool summary;
  bool workbook;
  std::span<const PlacementTable> tables;
};

inline constexpr PlacementTable kPlacedTables[] = {PlacementTable::plants, PlacementTable::zones,
                                                   PlacementTable::schedule};
inline constexpr PlacementTable kZoneTables[] = {PlacementTable::plants, PlacementTable::zones};
inline constexpr PlacementTable kShaveTables[] = {PlacementTable::shave};

// Plants, pumped storage and the thermal minimum change what is placed and
// what is left; the zones are drawn and tabled with the placements; the
// shaving is worked out on the original day and has its table alone.
inline constexpr OptionOutputs kOptionOutputs[] = {
    {kPlantOption, true, true, true, kPlacedTables},
    {kPumpedOption, true, true, true, kPlacedTables},
    {kThermalMinimumOption, true, true, true, kPlacedTables},
    {kZonesOption, true, true, true, kZoneTables},
    {kShaveOption, true, true, true, kShaveTables},
};

// What an output is, as the command line asks for it.
enum class OutputKind { picture, summary, workbook, reportTable, placementTable };

// Whether the option changes the output (a table of the placement: `table`).
bool Applies(const OptionOutputs& outputs, OutputKind kind, PlacementTable table);

// The outputs as the help, the manual and the refusal name them:
// "pictures, --summary, the workbook and --table plants, zones or schedule".
std::string OutputsText(const OptionOutputs& outputs);

// Throws PlotError "--zones applies to ... only" for the first option given
// (by its name) that does not change the output.
void CheckOptionOutputs(std::span<const std::string_view> given, OutputKind kind,
                        PlacementTable table);

}  // namespace loadgraph::plot
