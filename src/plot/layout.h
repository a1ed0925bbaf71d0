#pragma once

#include <span>
#include <string>
#include <vector>

#include "plot/study.h"

namespace loadgraph::plot {

// Page units: pixels of a PNG, points of a PDF, user units of an SVG. The page
// origin is its top left corner, y grows downwards.
struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// The values an axis spans and its round tick values (the first and the last
// are the ends of the axis). Labels stand at the ticks unless the axis has
// labels of its own (the month numbers centred in their intervals).
struct Axis {
  double min = 0;
  double max = 1;
  double step = 1;
  std::vector<double> ticks;
};

// One study's line in a panel; `series` 0 is the first of the panel's pair
// (monthly maximum, winter), 1 the second (monthly mean, summer). A missing
// point ends a run, so the line has a gap there.
struct Curve {
  int study = 0;
  int series = 0;
  std::vector<std::vector<Point>> runs;
};

struct Panel {
  Rect plot;
  Axis horizontal;
  Axis vertical;
  std::vector<double> gridX;  // page x of the vertical grid lines
  std::vector<double> gridY;  // page y of the horizontal grid lines
  std::vector<Curve> curves;
};

enum class TextRole { title, heading, axisName, tick, legend };
enum class Align { start, centre, end };

// A text anchored at `at`: horizontally by `align`, vertically by its top
// (`middle` false) or its middle. `maxWidth` > 0 cuts a longer text short.
struct Text {
  std::string text;
  Point at;
  TextRole role = TextRole::tick;
  Align align = Align::start;
  bool middle = false;
  double maxWidth = 0;
};

// A short piece of line in the style of a study's series, for the keys and
// the legend; `study` −1 draws it in the neutral tones of the series key.
struct Sample {
  Point from;
  Point to;
  int study = 0;
  int series = 0;
};

struct PageLayout {
  double width = 0;
  double height = 0;
  double scale = 1;           // of fonts and line widths against the 1600 by 1000 design
  std::vector<Panel> panels;  // annual, daily, integral
  std::vector<Text> texts;
  std::vector<Sample> samples;
};

// Lays out the page of the given studies on a page of the given size: the
// annual graph, the daily graphs and their integral curves sharing the daily
// graphs' MW axis, the series keys and the legend of the studies' files.
// `fit` narrows the vertical axes to the data instead of starting them at 0.
PageLayout LayOutPage(std::span<const Study> studies, double width, double height, bool fit);

}  // namespace loadgraph::plot
