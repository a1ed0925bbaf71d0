#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "plot/layout/axes.h"
#include "plot/layout/curves.h"
#include "plot/layout/footer.h"
#include "plot/layout/page_items.h"
#include "plot/read/study.h"
#include "plot/tables/placed_studies.h"

namespace loadgraph::plot {

// What a placement of plants takes in a plot, filled in the style of its key
// entry: the polygons it covers (rectangles of the hours' strips in a daily
// graph, a triangle on an integral curve) and its outline, as open lines.
struct Area {
  std::size_t fill = 0;  // in PageLayout::fills
  std::vector<std::vector<Point>> polygons;
  std::vector<std::vector<Point>> outline;
};

// A line of the page's own over a plot (what is left for thermal plants, a
// boundary of the zones), without markers.
struct Line {
  std::size_t style = 0;  // in PageLayout::styles
  std::vector<Point> points;
};

struct Panel {
  Rect plot;
  Axis horizontal;
  Axis vertical;
  std::vector<double> gridX;  // page x of the vertical grid lines
  std::vector<double> gridY;  // page y of the horizontal grid lines
  std::vector<Area> areas;    // under the curves
  std::vector<Curve> curves;
  std::vector<Line> lines;  // over the curves
  // The areas over the curves instead, as the triangles of a placed day's
  // integral curve are, which they would hide.
  bool areasOverCurves = false;
};

// A short piece of line, with a marker in its middle, for the keys and the
// legend, drawn in the very style record that the curves it stands for are
// drawn in.
struct Sample {
  Point from;
  Point to;
  std::size_t style = 0;  // in PageLayout::styles
};

// A key's sample of a fill: a box filled and outlined as the areas it stands
// for.
struct Swatch {
  Rect box;
  std::size_t fill = 0;  // in PageLayout::fills
};

// A picture of coloured cells over a box (the load of every hour of a year,
// a scale of colours), drawn as it is, without smoothing: row 0 at the
// top, each row `columns` cells from the left.
struct ColourMap {
  Rect box;
  int columns = 0;
  int rows = 0;
  std::vector<Colour> cells;
};

struct PageLayout {
  double width = 0;
  double height = 0;
  double scale = 1;  // of fonts and line widths against the 1600 by 1000 design
  // The names of the studies joined by "; ", as a PDF's Title and an SVG's
  // <title> carry them.
  std::string title;
  // The styles of the curves and samples: two per study (StudyStyleIndex),
  // then the neutral ones of the two series (SeasonStyleIndex).
  // A page of placements adds the styles of its lines after those.
  std::vector<CurveStyle> styles;
  std::vector<FillStyle> fills;  // one for each entry of the placements' key
  std::vector<Panel> panels;     // annual, daily, integral; see LayOutPlacementPage
  std::vector<Text> texts;
  std::vector<Sample> samples;
  std::vector<Swatch> swatches;
  std::vector<ColourMap> maps;  // under the frames of the plots
};

// The most studies one page shows. Up to this number no two studies share
// both colour and marker (the first twelve differ in their markers alone, so
// in grey as well), and on every page size each plot keeps at least half the
// height it has for one study, the legend filling the band below the plots
// (a test of the layout holds this true).
inline constexpr std::size_t kMostStudiesOnAPage = 50;

// The most plants and pumped-storage plants a page of placements takes. The
// key under the legend gives each an entry, pumped storage two, and two
// for the lines: at this number, with the longest names (a line holds
// kLeastKeysOnALine entries then), the zones drawn and a study of every
// note, the key takes 12 lines, and on every page size each plot keeps at
// least half the height it has with one plant (a test of the layout holds
// this true).
inline constexpr std::size_t kMostPlacementsOnAPage = 17;

// The names of the studies joined by "; ", as the Title of a PDF (of one
// page or of a page for each study) and the <title> of an SVG name them.
std::string DocumentTitle(std::span<const Study> studies);

// Lays out the page of the given studies (at most kMostStudiesOnAPage) on a
// page of the given size: the title block naming the studies, the annual
// graph, the daily graphs and their integral curves sharing the daily
// graphs' MW axis, the keys of the series above the plots and the legend of
// the studies with their notes below. `fit` narrows the vertical axes to the
// data instead of starting them at 0. `measure` gives the widths of texts.
// A footer, unless empty, names the studies' reports at the page's foot.
PageLayout LayOutPage(std::span<const Study> studies, double width, double height, bool fit,
                      const MeasureText& measure, const PageFooter& footer = {});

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
