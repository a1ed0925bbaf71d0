/* The floor of loadgraph-plot's speed: the least a cairo and pango program
 * does to write a page, one line and one Cyrillic text, to PDF (A4
 * landscape), PNG (1600 by 1000) or SVG (1600 by 1000).
 *
 *   plot_floor pdf|png|svg OUTPUT
 */
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <pango/pangocairo.h>
#include <string.h>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const int png = strcmp(argv[1], "png") == 0;
  const int pdf = strcmp(argv[1], "pdf") == 0;
  const double width = pdf ? 841.89 : 1600, height = pdf ? 595.28 : 1000;
  cairo_surface_t* surface =
      png   ? cairo_image_surface_create(CAIRO_FORMAT_RGB24, (int)width, (int)height)
      : pdf ? cairo_pdf_surface_create(argv[2], width, height)
            : cairo_svg_surface_create(argv[2], width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, 50, 50);
  cairo_line_to(cr, width - 50, height - 50);
  cairo_stroke(cr);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans 16");
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, "СУТОЧНЫЙ ГРАФИК НАГРУЗКИ", -1);
  cairo_move_to(cr, 100, 100);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
  cairo_destroy(cr);
  if (png) cairo_surface_write_to_png(surface, argv[2]);
  cairo_surface_finish(surface);
  const int failed = cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return failed;
}
