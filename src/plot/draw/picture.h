#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>

#include "plot/layout/layout.h"
#include "plot/placed/placed_studies.h"
#include "plot/read/study.h"

namespace loadgraph::plot {

enum class PictureFormat { pdf, png, svg };

struct PictureOptions {
  PictureFormat format = PictureFormat::pdf;
  int width = 1600;     // PNG only, in pixels
  int height = 1000;    // PNG only, in pixels
  bool fit = false;     // vertical axes narrowed to the data instead of from zero
  bool zones = false;   // on the pages of placements, the zones' boundaries drawn
  PageFooter footer{};  // on every page, unless empty
  // The options the days were placed with: on the pages of placements, the
  // table of each day.
  const plan::PlacementOptions* placement = nullptr;
  // A PDF's or an SVG's texts set in the face's file alone while the face
  // has every character of them (page_fonts.h); false: in the system's
  // fonts, as an image's are. The bytes are the same either way where the
  // system's rules give the face that file.
  bool faceFileFirst = true;
};

// A failure of the drawing library (out of memory, a surface that cannot be made).
struct PictureError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The page of the given studies as RenderPicture lays it out: on the page
// size of the format, its texts measured by pango on a surface of the
// format's kind (an image for a PNG, vectors for a PDF or an SVG).
PageLayout LayOutPicture(std::span<const Study> studies, const PictureOptions& options);

// The page of one study with its days as placed, as RenderPicture lays it
// out.
PageLayout LayOutPicture(const Study& study, const PlacedStudy& placed,
                         const PictureOptions& options);

// Draws the page of the given studies (the title block, the annual graph,
// the daily graphs and their integral curves, the keys and the legend) and
// returns the bytes of the PDF, PNG or SVG file; a PDF carries the studies'
// names as its Title, an SVG as its <title>, both as messages show them
// (ShownText). Given the studies' days as
// placed (one for each study), each study has a page of its own with its
// placements instead: a PDF has a page for each, a PNG or an SVG takes one
// study alone. Throws PictureError on a failure of the library, or for
// several studies' placements in a PNG or an SVG.
std::string RenderPicture(std::span<const Study> studies, const PictureOptions& options,
                          std::span<const PlacedStudy> placed = {});

// The pages of a picture, each laid out on a page of the format's size with
// its texts measured on a surface of the format's kind, and its title (as
// messages show it) for a PDF's Title and an SVG's <title>.
struct PictureDocument {
  std::size_t pages = 1;
  std::function<PageLayout(std::size_t page, double width, double height,
                           const MeasureText& measure)>
      layOut;
  std::string title;
  const char* creator = "loadgraph-plot";  // a PDF's Creator
};

// One page of the document as RenderDocument lays it out.
PageLayout LayOutDocumentPage(const PictureDocument& document, std::size_t page,
                              const PictureOptions& options);

// The bytes of the PDF, PNG or SVG file of the document's pages (a PNG or
// an SVG one page alone). Throws PictureError on a failure of the library,
// or for several pages in a PNG or an SVG.
std::string RenderDocument(const PictureDocument& document, const PictureOptions& options);

// The SVG document with a <title> of the text (XML-escaped; characters that
// XML does not allow as U+FFFD) as the first element of its <svg>.
std::string WithSvgTitle(std::string svg, std::string_view title);

// The PDF's creation date made the day `date` (YYYY-MM-DD) at 00:00 UTC, in
// the room of the date the library wrote. Throws PictureError for a PDF
// without one.
std::string WithPdfDate(std::string pdf, std::string_view date);

}  // namespace loadgraph::plot
