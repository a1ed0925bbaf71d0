#pragma once

// The year's page of a study as planned: the load of every hour as a map of
// days by hours and the annual load-duration curve with the energies under
// it.

#include <array>
#include <cstddef>
#include <string_view>

#include "plot/layout/layout.h"
#include "plot/layout/plan_pages.h"
#include "plot/placed/planned_studies.h"

namespace loadgraph::plot {

// The panels of the year's page: the map of every hour (days across, hours
// 1..24 upwards), the scale of its colours beside it, and the annual
// load-duration curve under both.
enum class YearPanel { map, scale, duration };
inline std::size_t PanelIndex(YearPanel panel) {
  return static_cast<std::size_t>(panel);
}

// The palette of the map, from the lowest load of the year (dark violet) to
// its highest (light yellow), through blue and green; its grey (the luma
// 0.299 R + 0.587 G + 0.114 B that a grey print or `pdftoppm -gray` gives)
// rises all along, so that the map reads in grey as well.
inline constexpr std::array<Colour, 9> kPalette = {{
    {0.267, 0.005, 0.329},
    {0.283, 0.156, 0.470},
    {0.243, 0.287, 0.537},
    {0.192, 0.408, 0.556},
    {0.149, 0.510, 0.557},
    {0.122, 0.620, 0.537},
    {0.208, 0.718, 0.475},
    {0.431, 0.808, 0.345},
    {0.993, 0.906, 0.144},
}};

// The palette's colour at t in [0, 1] (outside: its ends), between its
// colours linearly.
Colour PaletteColour(double t);

// The year's page of a planned study on a page of the given size: the
// title block naming the study and the line naming the plan's file and its
// year, the map with its scale, the load-duration curve with the energies
// of the plants, of their pumping and of the thermal plants as areas under
// it (each hour's thermal load at the bottom, the plants' generation over
// it, the pumping above the curve) and the thermal duration curve over
// them, the keys, and the year's warnings, wrapped to the page's width.
PageLayout LayOutYearPage(const PlannedStudy& study, std::string_view planName, double width,
                          double height, const MeasureText& measure);

}  // namespace loadgraph::plot
