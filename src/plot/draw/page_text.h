#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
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

// Puts a text into the layout at `size` page units: pango markup or, for
// every text that is not the page's own (a study's name, a note), the text
// as it is; cut short in its middle or at its end past `maxWidth` > 0.
void SetPageText(PangoLayout* layout, std::string_view text, bool markup, double size,
                 double maxWidth = 0, Cut cut = Cut::middle);

// The layout's texts measured as they are drawn on this cairo context.
MeasureText PangoMeasure(cairo_t* cr);

}  // namespace loadgraph::plot
