#pragma once

#include <array>

#include "plot/layout.h"

namespace loadgraph::plot {

// The page is designed at 1600 by 1000 pixels; every size below is in those
// pixels and scales with the page (PageLayout::scale).
constexpr double kDesignWidth = 1600;
constexpr double kDesignHeight = 1000;

struct Colour {
  double red, green, blue;
};

constexpr Colour kPaper = {1, 1, 1};
constexpr Colour kInk = {0.1, 0.1, 0.1};
constexpr Colour kFrame = {0.35, 0.35, 0.35};  // the plot's frame
constexpr Colour kGrid = {0.86, 0.86, 0.86};
// One face at one size for every text: each other size or weight would be one
// more font to look up and load and, in a PDF or an SVG, one more set of glyph
// outlines to embed (a run to SVG takes an eighth more instructions with bold
// titles of their own size). Titles stand out by place and ink.
constexpr double kFontSize = 16;
constexpr const char* kFontFamily = "DejaVu Sans";
// The ink of each TextRole: titles and numbers dark, the rest a shade lighter.
constexpr std::array<Colour, 5> kTextInk = {{
    kInk,             // title
    {0.3, 0.3, 0.3},  // heading
    {0.3, 0.3, 0.3},  // axisName
    kInk,             // tick
    kInk,             // legend
}};

constexpr double kFrameWidth = 1;
constexpr double kGridWidth = 1;
constexpr double kCurveWidth = 3;

// One colour and one dash per study, in the order of the files; a study
// beyond the tables takes them over again with the dash shifted, so no two of
// the first fifty are alike.
constexpr std::array<Colour, 10> kStudyColours = {{
    {0.10, 0.33, 0.66},  // blue
    {0.80, 0.16, 0.12},  // red
    {0.16, 0.55, 0.20},  // green
    {0.90, 0.50, 0.00},  // orange
    {0.45, 0.24, 0.62},  // violet
    {0.55, 0.34, 0.18},  // brown
    {0.85, 0.30, 0.62},  // pink
    {0.00, 0.60, 0.65},  // teal
    {0.50, 0.50, 0.10},  // olive
    {0.30, 0.30, 0.30},  // grey
}};

// Dash patterns: on and off lengths; an empty pattern is a solid line.
struct Dash {
  std::array<double, 4> lengths;
  int count;
};
constexpr std::array<Dash, 5> kStudyDashes = {{
    {{0, 0, 0, 0}, 0},
    {{18, 8, 0, 0}, 2},
    {{6, 6, 0, 0}, 2},
    {{18, 6, 4, 6}, 4},
    {{10, 4, 10, 12}, 4},
}};

// The second series of a panel (monthly mean, summer) is drawn in a light
// tone of the study's colour: its share of the paper's white.
constexpr double kSecondSeriesTint = 0.5;
// The neutral tones of the series keys when several studies share a panel.
constexpr Colour kNeutralSeries = {0.2, 0.2, 0.2};

inline Colour StudyColour(int study) {
  return kStudyColours[static_cast<std::size_t>(study) % kStudyColours.size()];
}

inline const Dash& StudyDash(int study) {
  const auto index = static_cast<std::size_t>(study);
  return kStudyDashes[(index + index / kStudyColours.size()) % kStudyDashes.size()];
}

// The colour of a series of a study; study −1 is the neutral key.
inline Colour SeriesColour(int study, int series) {
  const Colour base = study < 0 ? kNeutralSeries : StudyColour(study);
  if (series == 0) return base;
  const auto tint = [](double c) { return c + (1 - c) * kSecondSeriesTint; };
  return {tint(base.red), tint(base.green), tint(base.blue)};
}

}  // namespace loadgraph::plot
