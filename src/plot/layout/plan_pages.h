#pragma once

// The two pages of a study's year as planned: the year, the load of every
// hour as a map of days by hours and the annual load-duration curve with
// the energies under it; and the balance of capacity of each month.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "plot/layout/layout.h"
#include "plot/layout/page_style.h"
#include "plot/tables/planned_studies.h"

namespace loadgraph::plot {

// The year and the balance of every study; the screening of a study with
// technologies and the adequacy of one with units (mix_pages.h).
enum class PlanPage { year, balance, screening, adequacy };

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

// The months as the balance's bars and the map's days are labelled.
inline constexpr std::array<const char*, 12> kMonthNames = {
    "янв", "фев", "мар", "апр", "май", "июн", "июл", "авг", "сен", "окт", "ноя", "дек"};

// The fills of the balance's bars, from the bottom up: the plants' working
// capacity, the thermal working capacity, thermal plants in maintenance and
// the reserve; each hatched its own way, so that they keep apart in grey.
// The year's page fills the thermal energy as the bars the thermal working
// capacity.
enum class BalancePart { plantsWorking, thermalWorking, maintenance, reserve };
inline constexpr std::array<FillStyle, 4> kBalanceFills = {{
    {{0.00, 0.50, 0.55}, 0.78, Hatch::rising},
    {{0.40, 0.40, 0.40}, 0.55, Hatch::none},
    {{0.85, 0.42, 0.00}, 0.75, Hatch::cross},
    {{0.45, 0.24, 0.62}, 0.82, Hatch::horizontal},
}};
inline FillStyle BalanceFill(BalancePart part) {
  return kBalanceFills[static_cast<std::size_t>(part)];
}

// The lines of the pages, apart in grey by their dashes: the load's
// duration curve and the month's maximum solid, the thermal duration curve
// and the thermal capacity needed dashed, the thermal capacity installed
// dashed and dotted.
inline const CurveStyle kLoadCurve = {{0.10, 0.33, 0.66}, 2.5, {}, std::nullopt, {}};
inline const CurveStyle kThermalCurve = {
    kThermalLine, kThermalWidth, {{7, 4, 0, 0}, 2}, std::nullopt, {}};
inline const CurveStyle kMaximumLine = {kInk, 2.5, {}, std::nullopt, {}};
inline const CurveStyle kNeededLine = {
    {0.70, 0.10, 0.06}, 2.5, {{9, 4, 0, 0}, 2}, std::nullopt, {}};
inline const CurveStyle kInstalledLine = {kInk, 1.8, {{12, 4, 2, 4}, 4}, std::nullopt, {}};

// The year's page of a planned study on a page of the given size: the
// title block naming the study and the line naming the plan's file and its
// year, the map with its scale, the load-duration curve with the energies
// of the plants, of their pumping and of the thermal plants as areas under
// it (each hour's thermal load at the bottom, the plants' generation over
// it, the pumping above the curve) and the thermal duration curve over
// them, the keys, and the year's warnings, wrapped to the page's width.
PageLayout LayOutYearPage(const PlannedStudy& study, std::string_view planName, double width,
                          double height, const MeasureText& measure);

// The balance's page of a planned study: the title block and the plan's
// line, a bar for each month stacked from the bottom (the plants' working
// capacity, the thermal working capacity, the maintenance, the reserve),
// the month's maximum as a step line and the thermal capacity needed (and
// installed, when the plan gives it) as step lines over the plants'
// working capacity, the keys, a note saying where those lines stand, and
// the year's warnings.
PageLayout LayOutBalancePage(const PlannedStudy& study, std::string_view planName, double width,
                             double height, const MeasureText& measure);

// The line under the title block: the plan's file and the year, as plain
// text ("План: plan.toml · 2027 год").
std::string PlanLine(std::string_view planName, int year);

}  // namespace loadgraph::plot
