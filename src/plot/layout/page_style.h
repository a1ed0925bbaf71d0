#pragma once

#include <array>
#include <cstddef>

namespace loadgraph::plot {

// The page is designed at 1600 by 1000 pixels; every size below is in those
// pixels and scales with the page (PageLayout::scale).
constexpr double kDesignWidth = 1600;
constexpr double kDesignHeight = 1000;

struct Colour {
  double red, green, blue;

  friend bool operator==(const Colour&, const Colour&) = default;
};

constexpr Colour kPaper = {1, 1, 1};
constexpr Colour kInk = {0.1, 0.1, 0.1};
constexpr Colour kFrame = {0.35, 0.35, 0.35};  // the plot's frame
constexpr Colour kGrid = {0.86, 0.86, 0.86};
// One face at one size for every text: each other size or weight would be one
// more font to look up and load and, in a PDF or an SVG, one more set of glyph
// outlines to embed (a run to SVG takes an eighth more instructions with bold
// titles of their own size). Titles stand out by place and ink. The one
// exception is the table of a placed day, whose many figures are set
// smaller in the same face (Text::share).
constexpr double kFontSize = 16;
constexpr const char* kFontFamily = "DejaVu Sans";
// The ink of each TextRole: titles and numbers dark, the rest a shade
// lighter; a note on a study (a load above the annual maximum, inputs not
// recovered) dark red, which prints dark in grey.
constexpr std::array<Colour, 6> kTextInk = {{
    kInk,               // title
    {0.3, 0.3, 0.3},    // heading
    {0.3, 0.3, 0.3},    // axisName
    kInk,               // tick
    kInk,               // legend
    {0.62, 0.1, 0.06},  // note
}};

constexpr double kFrameWidth = 1;
constexpr double kGridWidth = 1;

// Dash patterns: on and off lengths; an empty pattern is a solid line.
struct Dash {
  std::array<double, 4> lengths;
  int count;

  friend bool operator==(const Dash&, const Dash&) = default;
};

// A curve's study and its season (or, in the annual graph, maximum and mean)
// are told apart on two channels of their own, so that a page printed in
// grey keeps every curve apart:
// - the season is the line: the first series (maximum, winter) a wide solid
//   line in a light tone of the study's colour, the second (mean, summer) a
//   thin dashed line in the full colour, drawn over the first, so that where
//   the two run together the dark dashes show inside the light band;
// - the study is the marker on its points, in the full colour, and the
//   colour itself where the page is printed in colour.
struct SeasonLine {
  double width;
  Dash dash;
  double tint;  // the share of the paper's white in the line's colour
};
constexpr std::array<SeasonLine, 2> kSeasonLines = {{
    {5.5, {{0, 0, 0, 0}, 0}, 0.5},
    {2, {{9, 5, 0, 0}, 2}, 0},
}};

// One colour per study, in the order of the files, taken over again from
// the eleventh study.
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

// The markers of the studies: six shapes filled, then the same six open
// (white inside), so that the first twelve studies differ in grey. With ten
// colours and twelve markers, colour and marker repeat together only every
// sixty studies.
enum class MarkerShape { circle, square, triangleUp, diamond, triangleDown, plus };
constexpr std::size_t kMarkerShapes = 6;
struct Marker {
  MarkerShape shape;
  bool open;

  friend bool operator==(const Marker&, const Marker&) = default;
};
constexpr double kMarkerSize = 11;                  // the width of a marker's shape
constexpr double kMarkerOutline = 1.5;              // the line of an open marker
constexpr double kMarkerSpacing = 13;               // the least distance of two markers of a curve
constexpr Colour kNeutralSeries = {0.2, 0.2, 0.2};  // the season keys of several studies

// The areas of the placements of plants, each key entry's in a fill of its
// own: a light ground of its colour, a hatching in the full colour and an
// outline. In grey the hatchings alone keep the first six apart: each runs
// another way (or, the sixth, not at all), so that none is the same as
// another however light or dark the print.
enum class Hatch { rising, falling, horizontal, cross, vertical, none };
struct FillStyle {
  Colour colour;
  double tint;  // the share of the paper's white in the ground
  Hatch hatch;

  friend bool operator==(const FillStyle&, const FillStyle&) = default;
};
constexpr std::array<FillStyle, 6> kPlacementFills = {{
    {{0.00, 0.50, 0.55}, 0.78, Hatch::rising},     // teal
    {{0.85, 0.42, 0.00}, 0.78, Hatch::falling},    // orange
    {{0.45, 0.24, 0.62}, 0.8, Hatch::horizontal},  // violet
    {{0.16, 0.55, 0.20}, 0.8, Hatch::cross},       // green
    {{0.80, 0.16, 0.12}, 0.8, Hatch::vertical},    // red
    {{0.55, 0.34, 0.18}, 0.55, Hatch::none},       // brown
}};
constexpr double kHatchSpacing = 7;  // from one line of a hatching to the next, across them
constexpr double kHatchWidth = 1.2;
constexpr double kAreaOutline = 1.5;
// A key's sample of a fill: a box as long as a line's sample.
constexpr double kSwatchHeight = 14;

inline FillStyle PlacementFill(std::size_t entry) {
  return kPlacementFills[entry % kPlacementFills.size()];
}

// The lines drawn over the daily graphs of a study's placements: what is
// left for thermal plants, solid and nearly black, and the boundaries of the
// zones, dotted and grey, both thinner than the day's lines.
constexpr Colour kThermalLine = {0.05, 0.05, 0.05};
constexpr double kThermalWidth = 1.6;
constexpr Colour kZoneLine = {0.3, 0.3, 0.3};
constexpr double kZoneWidth = 1.3;
constexpr Dash kZoneDash = {{1.5, 3.5, 0, 0}, 2};

inline Colour StudyColour(int study) {
  return kStudyColours[static_cast<std::size_t>(study) % kStudyColours.size()];
}

inline Marker StudyMarker(int study) {
  const std::size_t marker = static_cast<std::size_t>(study) % (2 * kMarkerShapes);
  return {static_cast<MarkerShape>(marker % kMarkerShapes), marker >= kMarkerShapes};
}

inline Colour Tinted(Colour base, double tint) {
  const auto mix = [tint](double c) { return c + (1 - c) * tint; };
  return {mix(base.red), mix(base.green), mix(base.blue)};
}

}  // namespace loadgraph::plot
