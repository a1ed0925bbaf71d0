#include "plot/draw/draw_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "plot/draw/page_text.h"
#include "plot/layout/page_style.h"

namespace loadgraph::plot {

namespace {

void SetColour(cairo_t* cr, Colour colour) {
  cairo_set_source_rgb(cr, colour.red, colour.green, colour.blue);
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
  cairo_stroke(cr);
}

// The frame over the grid and the areas that reach the plot's edges.
void DrawFrame(cairo_t* cr, const Panel& panel, double scale) {
  const Rect& r = panel.plot;
  SetColour(cr, kFrame);
  cairo_set_line_width(cr, kFrameWidth * scale);
  cairo_rectangle(cr, r.left, r.top, r.width, r.height);
  cairo_stroke(cr);
}

void SetLineStyle(cairo_t* cr, const CurveStyle& style, double scale) {
  SetColour(cr, style.colour);
  cairo_set_line_width(cr, style.width * scale);
  std::array<double, 4> dashes{};
  for (int i = 0; i < style.dash.count; ++i) dashes[i] = style.dash.lengths[i] * scale;
  cairo_set_dash(cr, dashes.data(), style.dash.count, 0);
}

// The outline of each shape on a square of side 1 around its centre; the
// triangles and the diamond a little larger, so that every shape has about
// the ink of the circle.
struct Vertex {
  double x, y;
};
constexpr Vertex kSquare[] = {{-0.42, -0.42}, {0.42, -0.42}, {0.42, 0.42}, {-0.42, 0.42}};
constexpr Vertex kTriangleUp[] = {{0, -0.6}, {0.55, 0.38}, {-0.55, 0.38}};
constexpr Vertex kTriangleDown[] = {{0, 0.6}, {-0.55, -0.38}, {0.55, -0.38}};
constexpr Vertex kDiamond[] = {{0, -0.6}, {0.6, 0}, {0, 0.6}, {-0.6, 0}};
constexpr Vertex kPlus[] = {{-0.17, -0.55}, {0.17, -0.55}, {0.17, -0.17},  {0.55, -0.17},
                            {0.55, 0.17},   {0.17, 0.17},  {0.17, 0.55},   {-0.17, 0.55},
                            {-0.17, 0.17},  {-0.55, 0.17}, {-0.55, -0.17}, {-0.17, -0.17}};

template <std::size_t N>
void Polygon(cairo_t* cr, Point at, double size, const Vertex (&vertices)[N]) {
  cairo_move_to(cr, at.x + vertices[0].x * size, at.y + vertices[0].y * size);
  for (std::size_t i = 1; i < N; ++i) {
    cairo_line_to(cr, at.x + vertices[i].x * size, at.y + vertices[i].y * size);
  }
  cairo_close_path(cr);
}

void MarkerPath(cairo_t* cr, MarkerShape shape, Point at, double size) {
  switch (shape) {
    case MarkerShape::circle:
      cairo_new_sub_path(cr);
      cairo_arc(cr, at.x, at.y, 0.47 * size, 0, 2 * M_PI);
      return;
    case MarkerShape::square:
      return Polygon(cr, at, size, kSquare);
    case MarkerShape::triangleUp:
      return Polygon(cr, at, size, kTriangleUp);
    case MarkerShape::diamond:
      return Polygon(cr, at, size, kDiamond);
    case MarkerShape::triangleDown:
      return Polygon(cr, at, size, kTriangleDown);
    case MarkerShape::plus:
      return Polygon(cr, at, size, kPlus);
  }
}

// The markers of one style as one path: filled in the style's colour, or
// white with an outline of it.
void DrawMarkers(cairo_t* cr, const CurveStyle& style, std::span<const Point> at, double scale) {
  if (!style.marker || at.empty()) return;
  const double size = kMarkerSize * scale;
  for (const Point& p : at) MarkerPath(cr, style.marker->shape, p, size);
  if (style.marker->open) {
    SetColour(cr, kPaper);
    cairo_fill_preserve(cr);
    SetColour(cr, style.markerColour);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_width(cr, kMarkerOutline * scale);
    cairo_stroke(cr);
  } else {
    SetColour(cr, style.markerColour);
    cairo_fill(cr);
  }
}

// The lines of a hatching across the extents of the clip, each through a
// multiple of the spacing from the page's origin, so that every area of a
// fill shows the same pattern, and in a PNG the same pixels along its lines.
void HatchLines(cairo_t* cr, Hatch hatch, double spacing) {
  double x0, y0, x1, y1;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  const auto family = [&](double from, double to, double step, auto line) {
    for (double k = std::floor(from / step); k * step <= to; ++k) line(k * step);
  };
  // Lines x + y = c (rising to the right) and x - y = c (falling) lie
  // spacing apart when c steps by spacing times the root of two.
  const double diagonal = spacing * std::sqrt(2.0);
  const auto rising = [&] {
    family(x0 + y0, x1 + y1, diagonal, [&](double c) {
      cairo_move_to(cr, c - y1, y1);
      cairo_line_to(cr, c - y0, y0);
    });
  };
  const auto falling = [&] {
    family(x0 - y1, x1 - y0, diagonal, [&](double c) {
      cairo_move_to(cr, c + y0, y0);
      cairo_line_to(cr, c + y1, y1);
    });
  };
  switch (hatch) {
    case Hatch::rising:
      return rising();
    case Hatch::falling:
      return falling();
    case Hatch::cross:
      rising();
      return falling();
    case Hatch::horizontal:
      return family(y0, y1, spacing, [&](double y) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
      });
    case Hatch::vertical:
      return family(x0, x1, spacing, [&](double x) {
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x, y1);
      });
    case Hatch::none:
      return;
  }
}

// A fill inside the polygons, within the clip already set: its ground, its
// hatching; then its outline.
void Fill(cairo_t* cr, const FillStyle& fill, std::span<const std::vector<Point>> polygons,
          std::span<const std::vector<Point>> outline, double scale) {
  cairo_save(cr);
  for (const auto& polygon : polygons) {
    if (polygon.empty()) continue;
    cairo_move_to(cr, polygon.front().x, polygon.front().y);
    for (const Point& p : polygon) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
  }
  cairo_clip(cr);
  SetColour(cr, Tinted(fill.colour, fill.tint));
  cairo_paint(cr);
  SetColour(cr, fill.colour);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_set_line_width(cr, kHatchWidth * scale);
  HatchLines(cr, fill.hatch, kHatchSpacing * scale);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Square ends close the corners where two lines of the outline meet.
  cairo_save(cr);
  SetColour(cr, fill.colour);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_width(cr, kAreaOutline * scale);
  for (const auto& line : outline) {
    if (line.empty()) continue;
    cairo_move_to(cr, line.front().x, line.front().y);
    for (const Point& p : line) cairo_line_to(cr, p.x, p.y);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The placements' areas of a panel, within its frame, under its curves or
// over them.
void DrawAreas(cairo_t* cr, const PageLayout& page, const Panel& panel) {
  if (panel.areas.empty()) return;
  const Rect& r = panel.plot;
  cairo_save(cr);
  cairo_rectangle(cr, r.left, r.top, r.width, r.height);
  cairo_clip(cr);
  for (const Area& area : panel.areas) {
    Fill(cr, page.fills[area.fill], area.polygons, area.outline, page.scale);
  }
  cairo_restore(cr);
}

std::uint32_t PackedColour(const Colour& c) {
  const auto byte = [](double v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
  };
  return byte(c.red) << 16 | byte(c.green) << 8 | byte(c.blue);
}

const Colour& CellOf(const ColourMap& map, int row, int col) {
  return map.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(map.columns) +
                   static_cast<std::size_t>(col)];
}

// On an image the cells as a picture of their own, scaled without
// smoothing, so that each pixel has its cell's colour exactly.
void PaintCells(cairo_t* cr, const ColourMap& map) {
  cairo_surface_t* cells = cairo_image_surface_create(CAIRO_FORMAT_RGB24, map.columns, map.rows);
  if (cairo_surface_status(cells) != CAIRO_STATUS_SUCCESS) {
    // A source in error puts the context in error, which the caller reports.
    cairo_set_source_surface(cr, cells, 0, 0);
    cairo_surface_destroy(cells);
    return;
  }
  cairo_surface_flush(cells);
  unsigned char* data = cairo_image_surface_get_data(cells);
  const int stride = cairo_image_surface_get_stride(cells);
  for (int row = 0; row < map.rows; ++row) {
    auto* line = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
    for (int col = 0; col < map.columns; ++col) line[col] = PackedColour(CellOf(map, row, col));
  }
  cairo_surface_mark_dirty(cells);
  cairo_save(cr);
  cairo_translate(cr, map.box.left, map.box.top);
  cairo_scale(cr, map.box.width / map.columns, map.box.height / map.rows);
  cairo_set_source_surface(cr, cells, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(cells);
}

// In a PDF or an SVG the cells as rectangles, a row's neighbours of one
// colour joined, all of a colour one path: a viewer smooths a picture
// scaled up (an SVG cannot ask it not to), and would blur the cells. Each
// rectangle reaches a little into the next, so that no seam of paper shows
// between two.
void FillCells(cairo_t* cr, const ColourMap& map) {
  const double w = map.box.width / map.columns, h = map.box.height / map.rows;
  constexpr double kOverlap = 0.25;
  std::map<std::uint32_t, std::vector<Rect>> runs;
  for (int row = 0; row < map.rows; ++row) {
    for (int col = 0; col < map.columns;) {
      const std::uint32_t colour = PackedColour(CellOf(map, row, col));
      int end = col + 1;
      while (end < map.columns && PackedColour(CellOf(map, row, end)) == colour) ++end;
      const double right = end == map.columns ? 0 : kOverlap;
      const double below = row + 1 == map.rows ? 0 : kOverlap;
      runs[colour].push_back(
          {map.box.left + col * w, map.box.top + row * h, (end - col) * w + right, h + below});
      col = end;
    }
  }
  for (const auto& [colour, rects] : runs) {
    for (const Rect& r : rects) cairo_rectangle(cr, r.left, r.top, r.width, r.height);
    cairo_set_source_rgb(cr, (colour >> 16) / 255.0, (colour >> 8 & 0xFF) / 255.0,
                         (colour & 0xFF) / 255.0);
    cairo_fill(cr);
  }
}

// A map of cells, each a block of one colour with sharp edges.
void DrawMap(cairo_t* cr, const ColourMap& map) {
  if (map.columns <= 0 || map.rows <= 0 || map.box.width <= 0 || map.box.height <= 0 ||
      map.cells.size() != static_cast<std::size_t>(map.columns) * map.rows) {
    return;
  }
  cairo_save(cr);
  cairo_rectangle(cr, map.box.left, map.box.top, map.box.width, map.box.height);
  cairo_clip(cr);
  if (cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE) {
    PaintCells(cr, map);
  } else {
    FillCells(cr, map);
  }
  cairo_restore(cr);
}

void StrokeRuns(cairo_t* cr, const Curve& curve) {
  for (const auto& run : curve.runs) {
    cairo_move_to(cr, run.front().x, run.front().y);
    for (const Point& p : run) cairo_line_to(cr, p.x, p.y);
    cairo_stroke(cr);
  }
}

// The wide light lines of the first series under the thin dark ones of the
// second, the markers over both.
void DrawCurves(cairo_t* cr, const PageLayout& page, const Panel& panel) {
  const Rect& r = panel.plot;
  double widest = kMarkerSize;
  for (const CurveStyle& style : page.styles) widest = std::max(widest, style.width);
  const double bleed = widest * page.scale / 2;  // a line on the frame keeps its width
  cairo_save(cr);
  cairo_rectangle(cr, r.left - bleed, r.top - bleed, r.width + 2 * bleed, r.height + 2 * bleed);
  cairo_clip(cr);
  for (int series : {0, 1}) {
    for (const Curve& curve : panel.curves) {
      if (curve.series != series) continue;
      SetLineStyle(cr, page.styles[curve.style], page.scale);
      StrokeRuns(cr, curve);
    }
  }
  // The page's own lines over the day's, under its markers.
  for (const Line& line : panel.lines) {
    if (line.points.empty()) continue;
    SetLineStyle(cr, page.styles[line.style], page.scale);
    cairo_move_to(cr, line.points.front().x, line.points.front().y);
    for (const Point& p : line.points) cairo_line_to(cr, p.x, p.y);
    cairo_stroke(cr);
  }
  for (const Curve& curve : panel.curves) {
    DrawMarkers(cr, page.styles[curve.style], curve.markers, page.scale);
  }
  cairo_restore(cr);
}

void DrawSamples(cairo_t* cr, const PageLayout& page) {
  for (const Sample& sample : page.samples) {
    const CurveStyle& style = page.styles[sample.style];
    SetLineStyle(cr, style, page.scale);
    cairo_move_to(cr, sample.from.x, sample.from.y);
    cairo_line_to(cr, sample.to.x, sample.to.y);
    cairo_stroke(cr);
    const Point middle = {(sample.from.x + sample.to.x) / 2, (sample.from.y + sample.to.y) / 2};
    DrawMarkers(cr, style, std::span(&middle, 1), page.scale);
  }
  cairo_set_dash(cr, nullptr, 0, 0);
  for (const Swatch& swatch : page.swatches) {
    const Rect& b = swatch.box;
    const std::vector<Point> box = {{b.left, b.top},
                                    {b.left + b.width, b.top},
                                    {b.left + b.width, b.top + b.height},
                                    {b.left, b.top + b.height},
                                    {b.left, b.top}};
    Fill(cr, page.fills[swatch.fill], std::span(&box, 1), std::span(&box, 1), page.scale);
  }
}

void SetText(PangoLayout* layout, const PageLayout& page, const Text& text) {
  SetPageText(layout, text.text, text.markup, kFontSize * page.scale * text.share, text.maxWidth,
              text.cut);
}

void DrawTexts(cairo_t* cr, const PageLayout& page) {
  const PageTextLayout layout = PageTextLayoutFor(cr);
  PangoLayout* l = layout.get();
  for (const Text& text : page.texts) {
    SetColour(cr, kTextInk[static_cast<int>(text.role)]);
    SetText(l, page, text);
    PangoRectangle logical;
    pango_layout_get_extents(l, nullptr, &logical);
    const double w = static_cast<double>(logical.width) / PANGO_SCALE;
    const double h = static_cast<double>(logical.height) / PANGO_SCALE;
    const double x = text.align == Align::start    ? text.at.x
                     : text.align == Align::centre ? text.at.x - w / 2
                                                   : text.at.x - w;
    cairo_move_to(cr, x, text.middle ? text.at.y - h / 2 : text.at.y);
    pango_cairo_show_layout(cr, l);
  }
}

}  // namespace

void SetEveryText(cairo_t* cr, const PageLayout& page) {
  const PageTextLayout layout = PageTextLayoutFor(cr);
  for (const Text& text : page.texts) SetText(layout.get(), page, text);
}

void DrawPage(cairo_t* cr, const PageLayout& page) {
  SetColour(cr, kPaper);
  cairo_paint(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (const Panel& panel : page.panels) DrawGrid(cr, panel, page.scale);
  for (const Panel& panel : page.panels) {
    if (!panel.areasOverCurves) DrawAreas(cr, page, panel);
  }
  for (const ColourMap& map : page.maps) DrawMap(cr, map);
  for (const Panel& panel : page.panels) DrawFrame(cr, panel, page.scale);
  for (const Panel& panel : page.panels) DrawCurves(cr, page, panel);
  for (const Panel& panel : page.panels) {
    if (panel.areasOverCurves) DrawAreas(cr, page, panel);
  }
  DrawSamples(cr, page);
  DrawTexts(cr, page);
}

}  // namespace loadgraph::plot
