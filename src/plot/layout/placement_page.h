#pragma once

#include <cstddef>

#include "plan/placement_options.h"
#include "plot/layout/footer.h"
#include "plot/layout/layout.h"
#include "plot/placed/placed_studies.h"
#include "plot/read/study.h"

namespace loadgraph::plot {

// The most plants and pumped-storage plants a page of placements takes. The
// key under the legend gives each an entry, pumped storage two, and two
// for the lines: at this number, with the longest names (a line holds
// kLeastKeysOnALine entries then), the zones drawn and a study of every
// note, the key takes 12 lines, and on every page size each plot keeps at
// least half the height it has with one plant (a test of the layout holds
// this true).
inline constexpr std::size_t kMostPlacementsOnAPage = 17;

// The panels of a page of placements: the annual graph, then for the winter
// and the summer day its daily graph and its integral curve.
enum class PlacementPanel { annual, winterDay, winterIntegral, summerDay, summerIntegral };
inline std::size_t PanelIndex(PlacementPanel panel) {
  return static_cast<std::size_t>(panel);
}

// Lays out the page of one study with its days as placed: the annual graph
// at the left, and a row for each day, its daily graph and its integral
// curve (on the MW axis and the energy axis of both days). Each placement
// is drawn where it works: on the daily graph the strips of the day it
// takes (a plant placed on the top of the graph its band), pumping as the
// area it adds between the valley and its level V, and what is left for
// thermal plants as a line; on the integral curve a triangle for each band
// of levels it takes, its corners on the curve at the band's ends, its legs
// the band's energy and height. With `zones` the zones' boundaries, at the
// day's minimum and mean, cross both plots of the day, the integral curve
// naming the zones. A day that was not placed shows its curves alone. The
// legend has, after the study's entry, a key entry for each placement (and
// its pumping), each in a fill of its own, and for the lines. A footer,
// unless empty, names the study's report at the page's foot. Given the
// options the days were placed with, each day's row ends in the table of
// what was placed (day_table.h), at the right of its plots.
PageLayout LayOutPlacementPage(const Study& study, const PlacedStudy& placed, bool zones,
                               double width, double height, bool fit, const MeasureText& measure,
                               const PageFooter& footer = {},
                               const plan::PlacementOptions* asked = nullptr);

}  // namespace loadgraph::plot
