// The drawn page: a PNG has each curve's colour where the layout puts it, the
// SVG is well-formed and an independent renderer draws the curves in place,
// the PDF is one A4 landscape page, and the fonts are DejaVu.
//
// Outside CI a missing tool (rsvg-convert, pdfinfo, python3) or font skips
// its test with a message; with CI=true it fails it.

#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "plot/layout.h"
#include "plot/page_style.h"
#include "plot/picture.h"
#include "plot/plot_studies.h"
#include "support/scratch.h"

// Under LeakSanitizer: fontconfig keeps the patterns of the fonts that pango
// looked up to the end of the process, where nothing points to them any
// more; they are no leak of the drawing.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace loadgraph::plot {
using loadgraph::testing::WriteFile;

namespace {

namespace fs = std::filesystem;

bool InCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

bool OnPath(const std::string& tool) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (!dir.empty() && access((fs::path(dir) / tool).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Skips the test (fails it in CI) when the tool is missing.
#define REQUIRE_TOOL(tool)                                                      \
  do {                                                                          \
    if (!OnPath(tool)) {                                                        \
      if (InCi()) FAIL() << tool << " is needed (CI=true)";                     \
      GTEST_SKIP() << tool << " is not installed: install it to run this test"; \
    }                                                                           \
  } while (false)

// Runs a shell command, returning its exit status and its standard output.
int Shell(const std::string& command, std::string* output = nullptr) {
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

Image FromSurface(cairo_surface_t* surface) {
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

Image ReadPng(const fs::path& path) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  Image image = FromSurface(surface);
  cairo_surface_destroy(surface);
  return image;
}

std::uint32_t Rgb(Colour c) {
  const auto byte = [](double v) { return static_cast<std::uint32_t>(v * 255 + 0.5); };
  return byte(c.red) << 16 | byte(c.green) << 8 | byte(c.blue);
}

bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

// Whether the pixel at the point or one next to it has the colour: the
// smoothing of a slanting line leaves a little paper in the pixels its middle
// only passes through.
bool HasColourNear(const Image& image, Point at, std::uint32_t colour, int tolerance) {
  for (double dy : {0, -1, 1}) {
    for (double dx : {0, -1, 1}) {
      if (Near(image.At(at.x + dx, at.y + dy), colour, tolerance)) return true;
    }
  }
  return false;
}

double DistanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double t =
      length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Whether another curve of the panel passes over the point (the two integral
// curves share their first stretch, along the line of the day at its lowest
// load).
bool Covered(const Panel& panel, const Curve& self, Point at, double radius) {
  for (const Curve& other : panel.curves) {
    if (&other == &self) continue;
    for (const auto& run : other.runs) {
      for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        if (DistanceToSegment(at, run[i], run[i + 1]) < radius) return true;
      }
    }
  }
  return false;
}

// Where a curve's colour must show: the middle of each of its segments (an
// end of a line is only half covered by its cap) that no other curve covers.
std::vector<Point> Probes(const Panel& panel, const Curve& curve, double scale) {
  std::vector<Point> probes;
  for (const auto& run : curve.runs) {
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
      const Point middle = {(run[i].x + run[i + 1].x) / 2, (run[i].y + run[i + 1].y) / 2};
      if (!Covered(panel, curve, middle, (kCurveWidth + 1) * scale)) probes.push_back(middle);
    }
  }
  return probes;
}

// The share of a curve's probes that show its colour.
double ShareInColour(const Image& image, const PageLayout& page, int study, int series,
                     int tolerance) {
  int probes = 0, hits = 0;
  for (const Panel& panel : page.panels) {
    for (const Curve& curve : panel.curves) {
      if (curve.study != study || curve.series != series) continue;
      for (const Point& at : Probes(panel, curve, page.scale)) {
        ++probes;
        hits += HasColourNear(image, at, Rgb(SeriesColour(study, series)), tolerance);
      }
    }
  }
  // Most segments of the test's studies are clear of the others.
  return probes < 60 ? 0 : static_cast<double>(hits) / probes;
}

// The share of a plot's pixels (inside its frame) that are not paper.
double InkedShare(const Image& image, const Rect& plot) {
  int inked = 0, all = 0;
  for (double y = plot.top + 2; y < plot.top + plot.height - 2; ++y) {
    for (double x = plot.left + 2; x < plot.left + plot.width - 2; ++x) {
      ++all;
      inked += image.At(x, y) != 0xFFFFFF;
    }
  }
  return all == 0 ? 0 : static_cast<double>(inked) / all;
}

// Tolerance of a colour channel: the PNG is drawn by this program, the SVG's
// picture by another renderer. The two tones of a study's colour lie some 100
// apart.
constexpr int kOwnTolerance = 4;
constexpr int kOtherTolerance = 24;

PictureOptions Options(PictureFormat format, int width = 1600, int height = 1000) {
  PictureOptions options;
  options.format = format;
  options.width = width;
  options.height = height;
  return options;
}

TEST(DrawPng, EachCurveHasItsColourWhereTheLayoutPutsIt) {
  const std::vector<Study> studies = {test::ApartStudy()};
  const loadgraph::testing::ScratchDir dir;
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1600, 1000}, Size{1000, 700}}) {
    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
    WriteFile(dir.path() / "page.png",
              RenderPicture(studies, Options(PictureFormat::png, size.width, size.height)));
    const Image image = ReadPng(dir.path() / "page.png");
    ASSERT_EQ(image.width, size.width);
    ASSERT_EQ(image.height, size.height);
    const PageLayout page = LayOutPage(studies, size.width, size.height, false);
    for (int series : {0, 1}) {
      EXPECT_EQ(ShareInColour(image, page, 0, series, kOwnTolerance), 1.0) << series;
    }
    for (const Panel& panel : page.panels) EXPECT_GT(InkedShare(image, panel.plot), 0.01);
  }
}

TEST(DrawPng, ThePageOfAnotherStudyFailsTheCheck) {
  // The checks above can fail: a page drawn for other data has not the
  // colours where this study's layout puts them.
  const std::vector<Study> drawn = {test::ApartStudy("a.txt", 20000)};
  const std::vector<Study> expected = {test::ApartStudy()};
  const loadgraph::testing::ScratchDir dir;
  WriteFile(dir.path() / "page.png", RenderPicture(drawn, Options(PictureFormat::png)));
  const Image image = ReadPng(dir.path() / "page.png");
  EXPECT_LT(ShareInColour(image, LayOutPage(expected, 1600, 1000, false), 0, 0, kOwnTolerance),
            0.5);
}

TEST(DrawPng, SeveralStudiesEachInItsOwnColourAndDash) {
  const std::vector<Study> studies = {test::ApartStudy("a.txt", 20000),
                                      test::ApartStudy("b.txt", 90000)};
  const loadgraph::testing::ScratchDir dir;
  WriteFile(dir.path() / "page.png", RenderPicture(studies, Options(PictureFormat::png)));
  const Image image = ReadPng(dir.path() / "page.png");
  const PageLayout page = LayOutPage(studies, 1600, 1000, false);
  EXPECT_NE(Rgb(StudyColour(0)), Rgb(StudyColour(1)));
  EXPECT_EQ(StudyDash(0).count, 0);
  EXPECT_GT(StudyDash(1).count, 0);
  // The second study is dashed: most probes, not all, fall on a dash.
  EXPECT_EQ(ShareInColour(image, page, 0, 0, kOwnTolerance), 1.0);
  EXPECT_GT(ShareInColour(image, page, 1, 0, kOwnTolerance), 0.4);
  EXPECT_GT(ShareInColour(image, page, 1, 1, kOwnTolerance), 0.4);
}

TEST(DrawSvg, IsWellFormedAndAnotherRendererDrawsTheCurvesInPlace) {
  REQUIRE_TOOL("python3");
  REQUIRE_TOOL("rsvg-convert");
  const std::vector<Study> studies = {test::ApartStudy()};
  const loadgraph::testing::ScratchDir dir;
  const fs::path svg = dir.path() / "page.svg";
  WriteFile(svg, RenderPicture(studies, Options(PictureFormat::svg)));
  ASSERT_EQ(Shell("python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' " +
                  svg.string()),
            0)
      << "not well-formed XML";
  ASSERT_EQ(
      Shell("rsvg-convert -f png -o " + (dir.path() / "page.png").string() + " " + svg.string()),
      0);
  const Image image = ReadPng(dir.path() / "page.png");
  ASSERT_EQ(image.width, 1600);
  ASSERT_EQ(image.height, 1000);
  const PageLayout page = LayOutPage(studies, 1600, 1000, false);
  for (int series : {0, 1}) {
    EXPECT_GT(ShareInColour(image, page, 0, series, kOtherTolerance), 0.95) << series;
  }
  for (const Panel& panel : page.panels) EXPECT_GT(InkedShare(image, panel.plot), 0.01);
}

TEST(DrawPdf, IsOneA4LandscapePage) {
  REQUIRE_TOOL("pdfinfo");
  const std::vector<Study> studies = {test::ApartStudy(), test::ZeroStudy()};
  const loadgraph::testing::ScratchDir dir;
  WriteFile(dir.path() / "page.pdf", RenderPicture(studies, Options(PictureFormat::pdf)));
  std::string info;
  ASSERT_EQ(Shell("pdfinfo " + (dir.path() / "page.pdf").string(), &info), 0) << info;
  EXPECT_NE(info.find("\nPages:           1\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size:       841.89 x 595.28 pts (A4)"), std::string::npos) << info;
  EXPECT_NE(info.find("Page rot:        0\n"), std::string::npos) << info;
}

TEST(DrawFonts, TheTextsAreSetInDejaVuSans) {
  PangoFontMap* map = pango_cairo_font_map_get_default();
  std::unique_ptr<PangoContext, void (*)(void*)> context(pango_font_map_create_context(map),
                                                         g_object_unref);
  std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)> wanted(
      pango_font_description_from_string(kFontFamily), pango_font_description_free);
  std::unique_ptr<PangoFont, void (*)(void*)> font(
      pango_font_map_load_font(map, context.get(), wanted.get()), g_object_unref);
  std::string family;
  if (font) {
    PangoFontDescription* found = pango_font_describe(font.get());
    family = pango_font_description_get_family(found);
    pango_font_description_free(found);
  }
  if (family != kFontFamily) {
    if (InCi()) FAIL() << "DejaVu Sans is needed (CI=true); found " << family;
    GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core); found " << family;
  }
  SUCCEED();
}

TEST(DrawErrors, ASizeTheLibraryRefusesIsAPictureError) {
  const std::vector<Study> studies = {test::ApartStudy()};
  EXPECT_THROW(RenderPicture(studies, Options(PictureFormat::png, 100000, 100)), PictureError);
}

}  // namespace
}  // namespace loadgraph::plot
