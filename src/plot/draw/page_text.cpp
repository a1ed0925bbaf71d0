/*
 * Turns strings into configured pango layouts, both to measure them and to set them for drawing. A
 * layout is made once per cairo context and refilled for each text; SetPageText replaces its font
 * size, width, cut and content, so nothing of the previous text carries over. PangoMeasure goes
 * through the same function, which makes measured widths those of the drawn text.
 */
#include "plot/draw/page_text.h"

#include <algorithm>
#include <memory>

#include "console/utf8.h"
#include "plot/draw/page_fonts.h"
#include "plot/layout/page_style.h"

namespace loadgraph::plot {

namespace {

struct FontDeleter {
  void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
};

bool IsMark(GUnicodeType type) {
  return type == G_UNICODE_NON_SPACING_MARK || type == G_UNICODE_SPACING_MARK ||
         type == G_UNICODE_ENCLOSING_MARK;
}

}  // namespace

std::string WithMarksBounded(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  std::size_t marks = 0;  // in the run on the last character
  for (std::size_t at = 0; at < text.size();) {
    // A byte that is no part of UTF-8 (code 0 here) ends a run as a
    // character does.
    const Utf8Character c = DecodeUtf8(text.data() + at, text.size() - at);
    // At least one byte is taken, so a byte that decodes to length 0 is copied as it is and the
    // loop still advances.
    const std::size_t length = std::max<std::size_t>(c.length, 1);
    const GUnicodeType type = g_unichar_type(c.code);
    const bool mark = IsMark(type);
    if (!mark && type != G_UNICODE_FORMAT) marks = 0;
    // The count rises only for marks: after a letter, the 30th is kept and the 31st makes it 31
    // and is dropped.
    if (!mark || ++marks <= kMostMarksOnACharacter) kept.append(text.substr(at, length));
    at += length;
  }
  return kept;
}

PageTextLayout PageTextLayoutFor(cairo_t* cr) {
  PageTextLayout layout(pango_cairo_create_layout(cr));
  pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
  return layout;
}

void SetPageText(PangoLayout* layout, std::string_view text, bool markup, double size,
                 double maxWidth, Cut cut) {
  const PangoFontDescription* current = pango_layout_get_font_description(layout);
  const int units = static_cast<int>(size * PANGO_SCALE);
  // A new layout has no description yet. Only the size is compared, in whole pango units (7.3
  // gives 7475), so the layout must get its font here alone.
  if (current == nullptr || pango_font_description_get_size(current) != units) {
    const std::unique_ptr<PangoFontDescription, FontDeleter> font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), kFontFamily);
    pango_font_description_set_absolute_size(font.get(), units);
    pango_layout_set_font_description(layout, font.get());
  }
  // Pango takes -1 as no width limit.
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
    const std::string bounded = WithMarksBounded(text);
    pango_layout_set_text(layout, bounded.data(), static_cast<int>(bounded.size()));
  }
  // The characters as the layout holds them, markup taken out.
  if (!FontsShow(pango_layout_get_text(layout))) throw CharacterNotInFace();
}

MeasureText PangoMeasure(cairo_t* cr) {
  // Copies of the returned function share this one layout, freed with the last of them.
  std::shared_ptr<PangoLayout> layout(PageTextLayoutFor(cr).release(), PangoLayoutDeleter());
  return [layout](std::string_view text, bool markup, double size) {
    // No width is passed, so the text is measured uncut; CharacterNotInFace passes through to the
    // caller.
    SetPageText(layout.get(), text, markup, size);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
  };
}

}  // namespace loadgraph::plot
