#pragma once

// The table of what was placed on a day, as a page of placements sets it
// beside the day's plots: for each placement asked its name, what was asked
// of it and what it was given; what is left for thermal plants and, with a
// thermal minimum, the peak capacity still needed; with --zones the zones'
// energies of each. Its numbers are the placement tables' own, rounded and written as
// the text tables show them.

#include <optional>
#include <string>
#include <vector>

#include "plan/placement_options.h"
#include "plot/layout/page_items.h"
#include "plot/tables/placed_studies.h"

namespace loadgraph::plot {

// Set as columns, one for each placement and for the thermal plants and the
// peak need, each headed by its name, under one another the figures of the
// rows' labels: so a table of many placements grows across, in the width
// that the row keeps for it, not down.
struct DayTable {
  std::vector<std::string> labels;  // of the rows, the page's own, pango markup
  struct Column {
    std::string name;
    std::vector<std::string> cells;  // plain text, one for each label
  };
  std::vector<Column> columns;
};

// The day's table: `asked` the day's requests, in their order.
DayTable DayTableOf(const PlacedDay& day, const std::vector<plan::PlacementRequest>& asked,
                    const plan::PlacementOptions& options);

// The table's texts at `share` of the page's font size: the width its
// columns take side by side, and the height of its lines.
double DayTableWidth(const DayTable& table, double share, const PageUnits& units);
double DayTableHeight(const DayTable& table, double share, const PageUnits& units);

// The share of the page's font size at which the table is set in a box of
// `width` by `height`: the largest up to kDayTableShare at which it fits.
inline constexpr double kDayTableShare = 0.8;
double DayTableShare(const DayTable& table, double width, double height, const PageUnits& units);

// The table's texts with its top left corner at `at`.
void AddDayTable(const DayTable& table, Point at, double share, const PageUnits& units,
                 std::vector<Text>& texts);

}  // namespace loadgraph::plot
