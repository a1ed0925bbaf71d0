#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "plot/layout/page_items.h"

namespace loadgraph::plot {

struct PangoLayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using PageTextLayout = std::unique_ptr<PangoLayout, PangoLayoutDeleter>;

// A pango layout for the page's texts on this cairo context: the page's
// face, every text on one line (also a name that holds a line break).
PageTextLayout PageTextLayoutFor(cairo_t* cr);

// The most marks (combining, spacing or enclosing) that the page sets on one
// character: a character under a longer run of them is no more legible,
// and the text library takes time that grows with the square of the run
// (65000 marks on one letter, as a label may hold, take seconds each time
// they are set). Format characters amid the marks neither end nor count in
// the run.
inline constexpr std::size_t kMostMarksOnACharacter = 30;

// The text with the marks past kMostMarksOnACharacter of each character
// left out; any other text as it is.
std::string WithMarksBounded(std::string_view text);

// Puts a text into the layout at `size` page units: pango markup or, for
// every text that is not the page's own (a study's name, a note), the text
// as it is but for its marks past kMostMarksOnACharacter; cut short in its
// middle or at its end past `maxWidth` > 0. Throws CharacterNotInFace when
// the fonts in use do not show every character of it (page_fonts.h).
void SetPageText(PangoLayout* layout, std::string_view text, bool markup, double size,
                 double maxWidth = 0, Cut cut = Cut::middle);

// The layout's texts measured as they are drawn on this cairo context.
MeasureText PangoMeasure(cairo_t* cr);

}  // namespace loadgraph::plot
