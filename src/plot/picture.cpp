/*
 * Lays out the page of the studies, draws it with cairo and gathers the encoded file in a string
 * in memory. RenderPicture makes an image surface for PNG and a stream surface for PDF and SVG;
 * both pass through Draw, and cairo hands the encoded bytes to AppendBytes. Cairo reports errors
 * by status, which Check turns into a PictureError.
 */
#include "plot/picture.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <memory>
#include <new>

#include "plot/draw_page.h"
#include "plot/layout.h"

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

// Cairo is C code that an exception must not cross, so a failed append goes back as a status.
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

// Cairo returns an object in an error state rather than null, and keeps a context's first error,
// so one check after the drawing covers all of it.
void Draw(cairo_surface_t* surface, const PageLayout& page) {
  Check(cairo_surface_status(surface));
  const std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface));
  DrawPage(cr.get(), page);
  Check(cairo_status(cr.get()));
}

// The surface keeps the address of `bytes` and writes there until it is finished, so the string
// must outlive it.
Surface VectorSurface(PictureFormat format, std::string& bytes, double width, double height) {
  if (format == PictureFormat::pdf) {
    Surface surface(cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, width, height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "loadgraph-plot");
    return surface;
  }
  Surface surface(cairo_svg_surface_create_for_stream(AppendBytes, &bytes, width, height));
  // Pixels, so that the picture has the size asked for wherever it is shown.
  cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
  return surface;
}

}  // namespace

std::string RenderPicture(std::span<const Study> studies, const PictureOptions& options) {
  std::string bytes;
  if (options.format == PictureFormat::png) {
    const Surface surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, options.width, options.height));
    Draw(surface.get(), LayOutPage(studies, options.width, options.height, options.fit));
    Check(cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &bytes));
    return bytes;
  }
  // A PDF is A4 whatever size the options give; an SVG takes their width and height.
  const bool pdf = options.format == PictureFormat::pdf;
  const double width = pdf ? kA4Width : options.width;
  const double height = pdf ? kA4Height : options.height;
  const Surface surface = VectorSurface(options.format, bytes, width, height);
  Draw(surface.get(), LayOutPage(studies, width, height, options.fit));
  // Finishing writes out the rest of the file. Left to the destructor, that would come too late
  // for the returned bytes and for the check below.
  cairo_surface_finish(surface.get());
  Check(cairo_surface_status(surface.get()));
  return bytes;
}

}  // namespace loadgraph::plot
