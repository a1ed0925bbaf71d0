#include "plot/draw/page_text.h"

#include <memory>

#include "plot/layout/page_style.h"

namespace loadgraph::plot {

namespace {

struct FontDeleter {
  void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
};

}  // namespace

PageTextLayout PageTextLayoutFor(cairo_t* cr) {
  PageTextLayout layout(pango_cairo_create_layout(cr));
  pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
  return layout;
}

void SetPageText(PangoLayout* layout, std::string_view text, bool markup, double size,
                 double maxWidth, Cut cut) {
  const PangoFontDescription* current = pango_layout_get_font_description(layout);
  const int units = static_cast<int>(size * PANGO_SCALE);
  if (current == nullptr || pango_font_description_get_size(current) != units) {
    const std::unique_ptr<PangoFontDescription, FontDeleter> font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), kFontFamily);
    pango_font_description_set_absolute_size(font.get(), units);
    pango_layout_set_font_description(layout, font.get());
  }
  pango_layout_set_width(layout, maxWidth > 0 ? static_cast<int>(maxWidth * PANGO_SCALE) : -1);
  pango_layout_set_ellipsize(layout, maxWidth <= 0        ? PANGO_ELLIPSIZE_NONE
                                     : cut == Cut::middle ? PANGO_ELLIPSIZE_MIDDLE
                                                          : PANGO_ELLIPSIZE_END);
  if (markup) {
    pango_layout_set_markup(layout, text.data(), static_cast<int>(text.size()));
  } else {
    // Setting a text keeps the attributes that markup set before (a
    // subscript's scale and rise), which would apply to its first characters.
    pango_layout_set_attributes(layout, nullptr);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  }
}

MeasureText PangoMeasure(cairo_t* cr) {
  std::shared_ptr<PangoLayout> layout(PageTextLayoutFor(cr).release(), PangoLayoutDeleter());
  return [layout](std::string_view text, bool markup, double size) {
    SetPageText(layout.get(), text, markup, size);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
  };
}

}  // namespace loadgraph::plot
