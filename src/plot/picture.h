#pragma once

#include <span>
#include <stdexcept>
#include <string>

#include "plot/study.h"

namespace loadgraph::plot {

enum class PictureFormat { pdf, png, svg };

struct PictureOptions {
  PictureFormat format = PictureFormat::pdf;
  int width = 1600;   // PNG only, in pixels
  int height = 1000;  // PNG only, in pixels
  bool fit = false;   // vertical axes narrowed to the data instead of from zero
};

// A failure of the drawing library (out of memory, a surface that cannot be made).
struct PictureError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Draws the page of the given studies (the annual graph, the daily graphs and
// their integral curves; one colour and dash per study) and returns the bytes
// of the PDF, PNG or SVG file. Throws PictureError on a failure of the library.
std::string RenderPicture(std::span<const Study> studies, const PictureOptions& options);

}  // namespace loadgraph::plot
