#include "plot/draw/png_file.h"

#include <cairo.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "plot/draw/picture.h"

namespace loadgraph::plot {

namespace {

// libpng's row filter and zlib's level, chosen by measuring real pages of 1
// and 10 studies from 800 by 500 to 10000 by 10000 against cairo's writer
// (zlib's default level 6 with every filter tried on every row). The Up
// filter alone is the fastest for the size: Paeth is slower for the same
// size, Sub and no filter are larger. Levels 1 to 3 take the same time, a
// quarter of cairo's, level 3 for the smallest file of the three; from level
// 4 on zlib looks for better matches, which takes 1.7 times as long for a
// file within 1.05 of cairo's size. The file of level 3 grows with the page:
// 1.1 to 1.4 times cairo's up to 2.5 million pixels (1.26 and 1.37 at the
// default 1600 by 1000), 1.5 to 1.7 at 5 to 10 million, 2.2 at 10000 by
// 10000; so larger pages are compressed at level 4 (levels 5 and 6 take
// longer for a file no more than 2 % smaller).
constexpr int kRowFilter = PNG_FILTER_UP;
constexpr int kFastLevel = 3;
constexpr int kCloseLevel = 4;
constexpr long long kMostPixelsAtFastLevel = 2'500'000;

int CompressionLevel(const PixelRows& image) {
  const long long pixels = static_cast<long long>(image.width) * image.height;
  return pixels <= kMostPixelsAtFastLevel ? kFastLevel : kCloseLevel;
}

// Where the bytes go. It has no destructor, since libpng's errors leave the
// frames that hold it by longjmp.
struct Sink {
  std::string* bytes;
  bool out_of_memory;
};

void AppendBytes(png_structp png, png_bytep data, std::size_t length) {
  Sink* sink = static_cast<Sink*>(png_get_io_ptr(png));
  try {
    sink->bytes->append(reinterpret_cast<const char*>(data), length);
    return;
  } catch (const std::bad_alloc&) {
    sink->out_of_memory = true;
  }
  png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

// libpng's default handlers print to standard error; cairo's writer printed
// nothing, and neither does this one: an error becomes the PictureError.
[[noreturn]] void StopOnError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

// One row of 8-bit red, green and blue from cairo's words.
void ToRgb(const unsigned char* words, int width, png_bytep rgb) {
  for (int x = 0; x < width; ++x) {
    std::uint32_t word;
    std::memcpy(&word, words + 4 * static_cast<std::size_t>(x), sizeof word);
    rgb[0] = static_cast<png_byte>(word >> 16);
    rgb[1] = static_cast<png_byte>(word >> 8);
    rgb[2] = static_cast<png_byte>(word);
    rgb += 3;
  }
}

// Writes the whole file; false when libpng failed. libpng returns here from
// its errors by longjmp, so neither this frame nor the callbacks it leaves
// hold anything with a destructor, and nothing set after setjmp is read
// after it returns.
bool WriteImage(png_structp png, png_infop info, const PixelRows& image, png_bytep row,
                Sink* sink) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_write_fn(png, sink, AppendBytes, FlushNothing);
  png_set_compression_level(png, CompressionLevel(image));
  png_set_filter(png, PNG_FILTER_TYPE_BASE, kRowFilter);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The page's paper, which cairo's writer names as the background.
  png_color_16 white{};
  white.red = white.green = white.blue = white.gray = 0xFF;
  png_set_bKGD(png, info, &white);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    ToRgb(image.data + static_cast<std::size_t>(y) * image.stride, image.width, row);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  return true;
}

struct WriteStruct {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~WriteStruct() { png_destroy_write_struct(&png, &info); }
};

[[noreturn]] void Fail(cairo_status_t status) {
  throw PictureError(cairo_status_to_string(status));
}

}  // namespace

std::string EncodePng(const PixelRows& image) {
  std::string bytes;
  Sink sink{&bytes, false};
  std::vector<png_byte> row;
  try {
    row.resize(3 * static_cast<std::size_t>(image.width > 0 ? image.width : 0));
  } catch (const std::bad_alloc&) {
    Fail(CAIRO_STATUS_NO_MEMORY);
  }
  WriteStruct write;
  write.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, StopOnError, IgnoreWarning);
  if (write.png == nullptr) Fail(CAIRO_STATUS_NO_MEMORY);
  write.info = png_create_info_struct(write.png);
  if (write.info == nullptr) Fail(CAIRO_STATUS_NO_MEMORY);
  if (!WriteImage(write.png, write.info, image, row.data(), &sink)) {
    Fail(sink.out_of_memory ? CAIRO_STATUS_NO_MEMORY : CAIRO_STATUS_PNG_ERROR);
  }
  return bytes;
}

}  // namespace loadgraph::plot
