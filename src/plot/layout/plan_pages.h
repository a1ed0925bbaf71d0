#pragma once

// What the pages of a study's year as planned share: their names, the
// months' names, the fills of the balance's bars, the lines of both pages
// and the plan's line under their title block (made in plan_page_parts).
// The pages themselves are laid out by year_page.h and
// balance_page.h.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "plot/layout/layout.h"
#include "plot/layout/page_style.h"

namespace loadgraph::plot {

// The year and the balance of every study; the screening of a study with
// technologies and the adequacy of one with units (screening_page.h, adequacy_page.h).
enum class PlanPage { year, balance, screening, adequacy };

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

// The line under the title block: the plan's file and the year, as plain
// text ("План: plan.toml · 2027 год").
std::string PlanLine(std::string_view planName, int year);

}  // namespace loadgraph::plot
