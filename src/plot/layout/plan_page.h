#pragma once

#include <cstddef>
#include <string_view>

#include "plot/layout/layout.h"
#include "plot/tables/planned_studies.h"

namespace loadgraph::plot {

// The panels of a plan's page of a study.
enum class PlanPanel { year, curve, balance };
inline std::size_t PanelIndex(PlanPanel panel) {
  return static_cast<std::size_t>(panel);
}

// The colours of the map of the year's loads: a sequential palette from a
// light to a dark tone, each step darker in grey as well, the lowest loads
// lightest. Its fills are the page's first.
inline constexpr std::size_t kLoadSteps = 8;

// Lays out the page of one study of a plan on a page of the given size:
// the title block naming the study, the plan's file and its year, with the
// study's notes; the year, the load of every hour as a map of the days
// across and the hours down, each cell in the palette's step of its load,
// with the palette's scale; the annual load-duration curve, with the
// plants' energy (between the load's curve and the thermal one) and the
// thermal energy (under the thermal curve) as areas; and the balance of
// each month as stacked bars (the plants' working capacity, the thermal
// working capacity, the maintenance and the reserve) against the month's
// maximum and the thermal capacity needed as lines, with the thermal
// capacity installed when the plan gives it. Texts are in Russian, as the
// other pages' are. `measure` gives the widths of texts.
PageLayout LayOutPlanPage(const PlannedStudy& planned, std::string_view planName, double width,
                          double height, const MeasureText& measure);

}  // namespace loadgraph::plot
