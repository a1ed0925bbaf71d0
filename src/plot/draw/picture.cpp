#include "plot/draw/picture.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <memory>
#include <new>
#include <vector>

#include "console/utf8.h"
#include "plot/draw/draw_page.h"
#include "plot/draw/page_fonts.h"
#include "plot/draw/page_text.h"
#include "plot/draw/png_file.h"
#include "plot/layout/layout.h"
#include "plot/layout/placement_page.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plot {

namespace {

// A4 landscape in PDF points.
constexpr double kA4Width = 841.89;
constexpr double kA4Height = 595.28;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
}

void Check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) throw PictureError(cairo_status_to_string(status));
}

Surface VectorSurface(PictureFormat format, std::string& bytes, double width, double height,
                      const char* creator) {
  if (format == PictureFormat::pdf) {
    Surface surface(cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, width, height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, creator);
    return surface;
  }
  Surface surface(cairo_svg_surface_create_for_stream(AppendBytes, &bytes, width, height));
  // Pixels, so that the picture has the size asked for wherever it is shown.
  cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
  return surface;
}

struct PageSize {
  double width, height;
};

PageSize SizeOf(const PictureOptions& options) {
  if (options.format == PictureFormat::pdf) return {kA4Width, kA4Height};
  return {static_cast<double>(options.width), static_cast<double>(options.height)};
}

void AppendXmlEscaped(std::string& out, std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, at);
    const char c = text[at];
    if (length == 0 || (length == 1 && static_cast<unsigned char>(c) < 0x20 && c != '\t' &&
                        c != '\n' && c != '\r')) {
      out += "\uFFFD";
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (text.substr(at, length) == "\uFFFE" || text.substr(at, length) == "\uFFFF") {
      out += "\uFFFD";
    } else {
      out.append(text.substr(at, length));
    }
    at += length == 0 ? 1 : length;
  }
}

// The pages of a picture of studies: all the studies on one, or with their
// days as placed one for each study.
PictureDocument StudiesDocument(std::span<const Study> studies, const PictureOptions& options,
                                std::span<const PlacedStudy> placed) {
  PictureDocument document;
  document.pages = placed.empty() ? 1 : studies.size();
  // A viewer shows the title in its window's bar or a list of files, not as
  // the page draws it: as a message shows it, without raw control characters.
  document.title = ShownText(DocumentTitle(studies));
  document.layOut = [studies, placed, &options](std::size_t page, double width, double height,
                                                const MeasureText& measure) {
    if (placed.empty()) {
      return LayOutPage(studies, width, height, options.fit, measure, options.footer);
    }
    return LayOutPlacementPage(studies[page], placed[page], options.zones, width, height,
                               options.fit, measure, options.footer, options.placement);
  };
  return document;
}

// A page laid out with its texts measured on the surface it is drawn on
// (an image's font options hint glyph metrics to whole pixels, vectors' do
// not), or on one of the same kind.
PageLayout LayOutOn(cairo_surface_t* surface, const PictureDocument& document,
                    const PictureOptions& options, std::size_t page) {
  Check(cairo_surface_status(surface));
  const Context cr(cairo_create(surface));
  Check(cairo_status(cr.get()));
  const PageSize size = SizeOf(options);
  return document.layOut(page, size.width, size.height, PangoMeasure(cr.get()));
}

std::vector<PageLayout> LayOutEach(cairo_surface_t* surface, const PictureDocument& document,
                                   const PictureOptions& options) {
  std::vector<PageLayout> pages;
  for (std::size_t page = 0; page < document.pages; ++page) {
    pages.push_back(LayOutOn(surface, document, options, page));
  }
  return pages;
}

// The system's fonts in use again when it goes.
struct SystemFontsAfter {
  SystemFontsAfter() = default;
  SystemFontsAfter(const SystemFontsAfter&) = delete;
  SystemFontsAfter& operator=(const SystemFontsAfter&) = delete;
  ~SystemFontsAfter() { UsePageFonts(PageFonts::system); }
};

// Every page of the document laid out on the surface: a PDF's or an SVG's
// in the face's file alone while the face has every character that the
// pages measure or show, any other in the system's fonts. Nothing is drawn
// on the surface yet, so that pages laid out again in the system's fonts
// are drawn as if they had been the first.
std::vector<PageLayout> LayOutPages(cairo_surface_t* surface, const PictureDocument& document,
                                    const PictureOptions& options) {
  if (options.format != PictureFormat::png && options.faceFileFirst &&
      UsePageFonts(PageFonts::faceFile)) {
    try {
      std::vector<PageLayout> pages = LayOutEach(surface, document, options);
      const Context cr(cairo_create(surface));
      for (const PageLayout& page : pages) SetEveryText(cr.get(), page);
      return pages;
    } catch (const CharacterNotInFace&) {
    }
    UsePageFonts(PageFonts::system);
  }
  return LayOutEach(surface, document, options);
}

// The pages drawn in turn, a new page of the surface begun between two.
void Draw(cairo_surface_t* surface, const PictureDocument& document,
          const PictureOptions& options) {
  Check(cairo_surface_status(surface));
  const std::vector<PageLayout> pages = LayOutPages(surface, document, options);
  const Context cr(cairo_create(surface));
  for (std::size_t page = 0; page < pages.size(); ++page) {
    if (page > 0) cairo_show_page(cr.get());
    DrawPage(cr.get(), pages[page]);
    Check(cairo_status(cr.get()));
  }
}

}  // namespace

PageLayout LayOutDocumentPage(const PictureDocument& document, std::size_t page,
                              const PictureOptions& options) {
  const SystemFontsAfter restored;
  if (options.format == PictureFormat::png) {
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
    return LayOutOn(surface.get(), document, options, page);
  }
  std::string bytes;
  const PageSize size = SizeOf(options);
  const Surface surface =
      VectorSurface(options.format, bytes, size.width, size.height, document.creator);
  Check(cairo_surface_status(surface.get()));
  return std::move(LayOutPages(surface.get(), document, options).at(page));
}

std::string RenderDocument(const PictureDocument& document, const PictureOptions& options) {
  if (document.pages > 1 && options.format != PictureFormat::pdf) {
    throw PictureError("a PNG or an SVG has one page");
  }
  const SystemFontsAfter restored;
  if (options.format == PictureFormat::png) {
    const Surface surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, options.width, options.height));
    Draw(surface.get(), document, options);
    cairo_surface_flush(surface.get());
    return EncodePng({cairo_image_surface_get_data(surface.get()),
                      cairo_image_surface_get_width(surface.get()),
                      cairo_image_surface_get_height(surface.get()),
                      cairo_image_surface_get_stride(surface.get())});
  }
  std::string bytes;
  const PageSize size = SizeOf(options);
  const Surface surface =
      VectorSurface(options.format, bytes, size.width, size.height, document.creator);
  if (options.format == PictureFormat::pdf) {
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, document.title.c_str());
  }
  Draw(surface.get(), document, options);
  cairo_surface_finish(surface.get());
  Check(cairo_surface_status(surface.get()));
  if (options.format == PictureFormat::svg) return WithSvgTitle(std::move(bytes), document.title);
  // The file is dated as its footer is, not by the library's clock, so that
  // the same inputs and SOURCE_DATE_EPOCH give the same bytes.
  if (!options.footer.date.empty()) return WithPdfDate(std::move(bytes), options.footer.date);
  return bytes;
}

PageLayout LayOutPicture(std::span<const Study> studies, const PictureOptions& options) {
  return LayOutDocumentPage(StudiesDocument(studies, options, {}), 0, options);
}

PageLayout LayOutPicture(const Study& study, const PlacedStudy& placed,
                         const PictureOptions& options) {
  return LayOutDocumentPage(StudiesDocument(std::span(&study, 1), options, std::span(&placed, 1)),
                            0, options);
}

std::string RenderPicture(std::span<const Study> studies, const PictureOptions& options,
                          std::span<const PlacedStudy> placed) {
  if (!placed.empty() && placed.size() != studies.size()) {
    throw PictureError("the placements are not those of the studies");
  }
  if (placed.size() > 1 && options.format != PictureFormat::pdf) {
    throw PictureError("a PNG or an SVG has one page, for one study's placements");
  }
  return RenderDocument(StudiesDocument(studies, options, placed), options);
}

std::string WithSvgTitle(std::string svg, std::string_view title) {
  const std::size_t open = svg.find("<svg");
  const std::size_t end = open == std::string::npos ? open : svg.find('>', open);
  if (end == std::string::npos) throw PictureError("the SVG has no <svg> element");
  std::string element = "<title>";
  AppendXmlEscaped(element, title);
  element += "</title>";
  svg.insert(end + 1, element);
  return svg;
}

std::string WithPdfDate(std::string pdf, std::string_view date) {
  constexpr std::string_view kKey = "/CreationDate (";
  const std::size_t key = pdf.find(kKey);
  const std::size_t open = key == std::string::npos ? key : key + kKey.size() - 1;
  const std::size_t close = open == std::string::npos ? open : pdf.find(')', open);
  if (close == std::string::npos) throw PictureError("the PDF has no creation date");
  std::string dated = "(D:";
  for (const char c : date) {
    if (c != '-') dated += c;
  }
  dated += "000000Z)";
  const std::size_t length = close + 1 - open;
  // The objects' offsets stand in the file's cross-reference table: the
  // date keeps the room of the one it replaces, blanks after it.
  if (dated.size() > length) throw PictureError("the PDF's creation date has no room for the date");
  dated.append(length - dated.size(), ' ');
  pdf.replace(open, length, dated);
  return pdf;
}

}  // namespace loadgraph::plot
