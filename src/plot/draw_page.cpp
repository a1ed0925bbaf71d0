/*
 * Paints a finished PageLayout onto a cairo context. Positions are taken from the layout as they
 * stand, and only line widths, dashes and the font size are multiplied by the page's scale.
 * DrawPage sets the order, in which later marks cover earlier ones: paper, grids, curves, samples,
 * texts. The helpers share the context's state, so one that sets a dash or a clip also undoes it
 * before the next runs.
 */
#include "plot/draw_page.h"

#include <pango/pangocairo.h>

#include <memory>

#include "plot/page_style.h"

namespace loadgraph::plot {

namespace {

// A font description is no GObject and has its own free function; the layout is one and is
// released by ObjectDeleter.
struct FontDeleter {
  void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
};
struct ObjectDeleter {
  void operator()(void* object) const { g_object_unref(object); }
};
using Font = std::unique_ptr<PangoFontDescription, FontDeleter>;

void SetColour(cairo_t* cr, Colour colour) {
  cairo_set_source_rgb(cr, colour.red, colour.green, colour.blue);
}

void StrokeSegment(cairo_t* cr, Point from, Point to) {
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  cairo_stroke(cr);
}

// The grid of a panel is one path: one element of an SVG, one stroke of a PDF.
void DrawGrid(cairo_t* cr, const Panel& panel, double scale) {
  const Rect& r = panel.plot;
  SetColour(cr, kGrid);
  cairo_set_line_width(cr, kGridWidth * scale);
  for (double x : panel.gridX) {
    cairo_move_to(cr, x, r.top);
    cairo_line_to(cr, x, r.top + r.height);
  }
  for (double y : panel.gridY) {
    cairo_move_to(cr, r.left, y);
    cairo_line_to(cr, r.left + r.width, y);
  }
  // Stroking also clears the path, so the frame below starts a new one and covers the ends of the
  // grid's lines.
  cairo_stroke(cr);
  SetColour(cr, kFrame);
  cairo_set_line_width(cr, kFrameWidth * scale);
  cairo_rectangle(cr, r.left, r.top, r.width, r.height);
  cairo_stroke(cr);
}

void SetSeriesStyle(cairo_t* cr, int study, int series, double scale) {
  SetColour(cr, SeriesColour(study, series));
  cairo_set_line_width(cr, kCurveWidth * scale);
  // Room for four lengths: a Dash with a greater count would write past the array. A count of 0
  // gives a solid line. A negative study takes the first study's dash.
  double dashes[4] = {};
  const Dash& dash = study < 0 ? kStudyDashes[0] : StudyDash(study);
  for (int i = 0; i < dash.count; ++i) dashes[i] = dash.lengths[i] * scale;
  cairo_set_dash(cr, dashes, dash.count, 0);
}

// The second series first, so the first lies on top where the two meet.
void DrawCurves(cairo_t* cr, const Panel& panel, double scale) {
  const Rect& r = panel.plot;
  const double bleed = kCurveWidth * scale / 2;  // a line on the frame keeps its width
  cairo_save(cr);
  cairo_rectangle(cr, r.left - bleed, r.top - bleed, r.width + 2 * bleed, r.height + 2 * bleed);
  cairo_clip(cr);
  for (int series : {1, 0}) {
    for (const Curve& curve : panel.curves) {
      if (curve.series != series) continue;
      SetSeriesStyle(cr, curve.study, curve.series, scale);
      for (const auto& run : curve.runs) {
        // A run must have a point, since front() of an empty one is undefined. The loop visits the
        // front again, which adds only a segment of no length; with butt caps a run of one point
        // draws nothing.
        cairo_move_to(cr, run.front().x, run.front().y);
        for (const Point& p : run) cairo_line_to(cr, p.x, p.y);
        cairo_stroke(cr);
      }
    }
  }
  // Drops the clip and the last curve's dash together.
  cairo_restore(cr);
}

void DrawSamples(cairo_t* cr, const PageLayout& page) {
  for (const Sample& sample : page.samples) {
    SetSeriesStyle(cr, sample.study, sample.series, page.scale);
    StrokeSegment(cr, sample.from, sample.to);
  }
  // No save surrounds the samples, so their dash is cleared by hand.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void DrawTexts(cairo_t* cr, const PageLayout& page) {
  std::unique_ptr<PangoLayout, ObjectDeleter> layout(pango_cairo_create_layout(cr));
  PangoLayout* l = layout.get();
  const Font font(pango_font_description_new());
  pango_font_description_set_family_static(font.get(), kFontFamily);
  // An absolute size is in the surface's units rather than points, so the font's resolution does
  // not change it.
  pango_font_description_set_absolute_size(font.get(), kFontSize * page.scale * PANGO_SCALE);
  pango_layout_set_font_description(l, font.get());
  for (const Text& text : page.texts) {
    SetColour(cr, kTextInk[static_cast<int>(text.role)]);
    // One layout serves all the texts, so width and ellipsis are set for each, or a limit would
    // carry over to the next text; -1 means no limit.
    pango_layout_set_width(l,
                           text.maxWidth > 0 ? static_cast<int>(text.maxWidth * PANGO_SCALE) : -1);
    pango_layout_set_ellipsize(l,
                               text.maxWidth > 0 ? PANGO_ELLIPSIZE_MIDDLE : PANGO_ELLIPSIZE_NONE);
    pango_layout_set_text(l, text.text.data(), static_cast<int>(text.text.size()));
    int width = 0, height = 0;
    pango_layout_get_size(l, &width, &height);
    const double w = static_cast<double>(width) / PANGO_SCALE;
    const double h = static_cast<double>(height) / PANGO_SCALE;
    // With at.x = 200 and a measured width of 80, the text begins at 200 for start, 160 for centre
    // and 120 otherwise.
    const double x = text.align == Align::start    ? text.at.x
                     : text.align == Align::centre ? text.at.x - w / 2
                                                   : text.at.x - w;
    cairo_move_to(cr, x, text.middle ? text.at.y - h / 2 : text.at.y);
    pango_cairo_show_layout(cr, l);
  }
}

}  // namespace

void DrawPage(cairo_t* cr, const PageLayout& page) {
  SetColour(cr, kPaper);
  cairo_paint(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // All grids come before any curve, so no panel's frame covers a curve.
  for (const Panel& panel : page.panels) DrawGrid(cr, panel, page.scale);
  for (const Panel& panel : page.panels) DrawCurves(cr, panel, page.scale);
  DrawSamples(cr, page);
  DrawTexts(cr, page);
}

}  // namespace loadgraph::plot
