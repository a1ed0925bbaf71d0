#pragma once

#include <string>

namespace loadgraph::plot {

// The pixels of a drawn page as cairo's RGB24 image surface holds them: rows
// `stride` bytes apart, each pixel a native-endian 32-bit word 0xxxRRGGBB
// whose top byte is unused.
struct PixelRows {
  const unsigned char* data = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

// Encodes the pixels as a PNG file of 8-bit RGB with a white background
// chunk, the file cairo's own writer makes, with the same pixels. Throws
// PictureError, with cairo's text for the same failure, when libpng fails or
// memory runs out.
std::string EncodePng(const PixelRows& image);

}  // namespace loadgraph::plot
