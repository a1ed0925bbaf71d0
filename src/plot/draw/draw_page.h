#pragma once

#include <cairo.h>

#include "plot/layout/layout.h"

namespace loadgraph::plot {

// Draws the laid-out page on a cairo context whose units are the page's:
// paper, grids, frames, the curves clipped to their plots, samples and texts
// (pango, DejaVu Sans).
void DrawPage(cairo_t* cr, const PageLayout& page);

// Sets each text of the page as DrawPage sets it, drawing nothing: throws
// CharacterNotInFace as it would (page_fonts.h).
void SetEveryText(cairo_t* cr, const PageLayout& page);

}  // namespace loadgraph::plot
