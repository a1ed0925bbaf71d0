#pragma once

// What the thermal minimum and the shaving of the peak show on a day's
// graph: the level that thermal units can cover, rmin / K, with the peak
// need above it on what is left for them; the level L to shave to, with the
// energy of the day above it and the charging it needs in the valley.

#include <optional>
#include <span>
#include <vector>

#include "plot/layout/axes.h"
#include "plot/layout/keys.h"
#include "plot/layout/layout.h"
#include "plot/tables/placed_studies.h"

namespace loadgraph::plot {

// The fills and the line styles of the key entries, where a day of the study
// has a peak need or a shaving.
struct LevelKeys {
  std::optional<std::size_t> needFill;
  std::size_t needLine = 0;
  std::optional<std::size_t> shaveFill;
  std::size_t chargeFill = 0;
  std::size_t shaveLine = 0;
};

// Adds the fills, the styles and the key's entries.
LevelKeys AddLevelKeys(const PlacedStudy& placed, PageLayout& page,
                       std::vector<LegendKey>& entries);

// The level up to which charging `charge` thousand MWh fills the valley of
// the day's loads (MW), at most `ceiling`.
double ChargeLevel(std::span<const double> day, double charge, double ceiling);

// The areas and lines of a day placed on its daily graph.
void AddLevelAreas(const LevelKeys& keys, std::span<const double> day, const PlacedDay& placed,
                   const PlotFrame& frame, Panel& panel);

}  // namespace loadgraph::plot
