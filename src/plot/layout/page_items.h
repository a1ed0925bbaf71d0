#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "plot/layout/page_style.h"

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

enum class TextRole { title, heading, axisName, tick, legend, note };
enum class Align { start, centre, end };
// Where a text longer than its room loses characters: a name in its middle
// (both ends of a path tell), a note at its end.
enum class Cut { middle, end };

// A text anchored at `at`: horizontally by `align`, vertically by its top
// (`middle` false) or its middle. `maxWidth` > 0 cuts a longer text short.
// `markup` texts are pango markup (the page's own texts, for subscripts);
// every other text, above all a study's name, is set as it is.
struct Text {
  std::string text;
  Point at;
  TextRole role = TextRole::tick;
  Align align = Align::start;
  bool middle = false;
  double maxWidth = 0;
  bool markup = false;
  Cut cut = Cut::middle;
  // Of the page's font size: a table beside the plots sets its many figures
  // smaller, in the same face.
  double share = 1;
};

// The width, in page units, of a text set on one line in the page's face at
// `size` page units (markup: pango markup, whose tags take no room). The
// program measures with pango; the tests and the fuzz targets, which draw
// nothing, with FixedAdvance.
using MeasureText = std::function<double(std::string_view text, bool markup, double size)>;

// Every character `advance` times the size wide (markup tags none, an
// entity one character).
MeasureText FixedAdvance(double advance);

// `measure` asked once for each text at each size, its answer kept for the
// page: the title block, the legend and the keys measure a name several
// times while they plan, and pango takes time with every long name.
MeasureText MeasuredOnce(MeasureText measure);

// What the parts of a layout share: the page's scale against the design page
// and the measure of its texts.
struct PageUnits {
  double scale = 1;
  MeasureText measure;

  // A distance of the design page on this page.
  double operator()(double design) const { return design * scale; }
  double TextWidth(std::string_view text, bool markup = false) const {
    return measure(text, markup, kFontSize * scale);
  }
};

// Lines of one pixel are crisp on a pixel's centre.
inline double Snap(double v) {
  return std::floor(v) + 0.5;
}

}  // namespace loadgraph::plot
