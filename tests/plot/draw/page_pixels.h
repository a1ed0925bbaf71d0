#pragma once

// The pixels of a drawn page as the tests look at them: a PNG decoded by
// cairo, a colour as its pixel, and a shell command's output (pdfinfo,
// rsvg-convert).

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "plot/layout/page_style.h"

namespace loadgraph::plot::test {

// Runs a shell command, returning its exit status and its standard output.
inline int Shell(const std::string& command, std::string* output = nullptr) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return -1;
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    text.append(buffer, n);
  if (output != nullptr) *output = text;
  return pclose(pipe.release());
}

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB

  std::uint32_t At(double x, double y) const {
    const int col = static_cast<int>(x);
    const int row = static_cast<int>(y);
    if (col < 0 || row < 0 || col >= width || row >= height) return 0xFFFFFFFF;
    return pixels[static_cast<std::size_t>(row) * width + col];
  }
};

inline Image FromSurface(cairo_surface_t* surface) {
  Image image;
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return image;
  cairo_surface_flush(surface);
  image.width = cairo_image_surface_get_width(surface);
  image.height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int row = 0; row < image.height; ++row) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(data + row * stride);
    for (int col = 0; col < image.width; ++col) image.pixels.push_back(line[col] & 0xFFFFFF);
  }
  return image;
}

inline Image ReadPng(const std::filesystem::path& path) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  Image image = FromSurface(surface);
  cairo_surface_destroy(surface);
  return image;
}

// The pixels of a PNG file's bytes, decoded by cairo (an empty image when
// they are no PNG).
inline Image DecodePng(const std::string& bytes) {
  struct Reader {
    const std::string& bytes;
    std::size_t at = 0;
  } reader{bytes};
  const auto read = [](void* closure, unsigned char* data, unsigned int length) {
    Reader& from = *static_cast<Reader*>(closure);
    if (from.bytes.size() - from.at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, from.bytes.data() + from.at, length);
    from.at += length;
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(read, &reader);
  Image image = FromSurface(surface);
  cairo_surface_destroy(surface);
  return image;
}

inline std::uint32_t Rgb(Colour c) {
  const auto byte = [](double v) { return static_cast<std::uint32_t>(v * 255 + 0.5); };
  return byte(c.red) << 16 | byte(c.green) << 8 | byte(c.blue);
}

inline bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

// The grey of a pixel as a grey print takes it (pdftoppm -gray's luma).
inline double Grey(std::uint32_t rgb) {
  return 0.299 * (rgb >> 16 & 0xFF) + 0.587 * (rgb >> 8 & 0xFF) + 0.114 * (rgb & 0xFF);
}

// Whether a pixel is of the fill: its ground, its hatching's colour, or
// the two blended where a hatching's line is smoothed.
inline bool InFill(std::uint32_t pixel, const FillStyle& fill) {
  for (int step = 0; step <= 20; ++step) {
    if (Near(pixel, Rgb(Tinted(fill.colour, fill.tint * step / 20.0)), 6)) return true;
  }
  return false;
}

}  // namespace loadgraph::plot::test
