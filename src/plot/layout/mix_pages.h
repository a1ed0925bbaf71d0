#pragma once

// What the pages of a planned study's thermal mix share: their panels and
// the options' fills and lines (screening_page.h, adequacy_page.h).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "plot/layout/layout.h"
#include "plot/layout/page_style.h"
#include "plot/placed/planned_studies.h"

namespace loadgraph::plot {

// The panels of the screening page: the options' cost lines over the
// hours a year, and under it the thermal load-duration curve on the same
// hours, each option's band of it filled.
enum class ScreeningPanel { costs, curve };
inline std::size_t PanelIndex(ScreeningPanel panel) {
  return static_cast<std::size_t>(panel);
}

// The panels of the adequacy page: LOLE and EENS by month side by side,
// and under them the probability that no more than each capacity is
// available.
enum class AdequacyPanel { lole, eens, outage };
inline std::size_t PanelIndex(AdequacyPanel panel) {
  return static_cast<std::size_t>(panel);
}

// The fill of an option's band and the style of its cost line, by the
// option's place (the technologies in the plan's order, unserved energy
// after them): the placements' fills, and lines in their colours, each
// dashed its own way, so that they keep apart in grey.
FillStyle OptionFill(std::size_t option);
CurveStyle OptionLine(std::size_t option);

// The dashed lines of the crossovers dropped onto the curve, the target
// line and the outage table's curve.
inline const CurveStyle kCrossoverLine = {
    {0.35, 0.35, 0.35}, 1.3, {{2, 3, 0, 0}, 2}, std::nullopt, {}};
inline const CurveStyle kTargetLine = {
    {0.70, 0.10, 0.06}, 2.5, {{9, 4, 0, 0}, 2}, std::nullopt, {}};
inline const CurveStyle kRunningLine = {kInk, 2, {}, std::nullopt, {}};
inline const CurveStyle kOutageCurve = {{0.10, 0.33, 0.66}, 2.5, {}, std::nullopt, {}};
inline const CurveStyle kPeakLine = {kInk, 1.8, {{12, 4, 2, 4}, 4}, std::nullopt, {}};

// The bars of the adequacy page: with the plan's units, and with the
// candidate units added to meet the target.
inline constexpr std::array<FillStyle, 2> kAdequacyFills = {{
    {{0.45, 0.24, 0.62}, 0.82, Hatch::horizontal},
    {{0.00, 0.50, 0.55}, 0.78, Hatch::rising},
}};

}  // namespace loadgraph::plot
