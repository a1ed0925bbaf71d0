// The drawn page: a PNG has each curve's colour where the layout puts it and
// exactly the pixels, and the chunks, of the PNG cairo writes of the same
// page, the SVG is well-formed and an independent renderer draws the curves
// in place, the PDF is one A4 landscape page, and the fonts are DejaVu.
//
// Outside CI a missing tool (rsvg-convert, pdfinfo, python3, see
// required_tool.h) or font skips its test with a message; with CI=true it
// fails it.

#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "plot/draw/draw_page.h"
#include "plot/draw/page_text.h"
#include "plot/draw/picture.h"
#include "plot/draw/png_file.h"
#include "plot/layout/layout.h"
#include "plot/layout/page_style.h"
#include "plot/page_pixels.h"
#include "plot/page_values.h"
#include "plot/plot_studies.h"
#include "plot/required_tool.h"
#include "plot/tables/placed_studies.h"
#include "support/scratch.h"

namespace loadgraph::plot {
using loadgraph::testing::WriteFile;
using test::DistanceToSegment;

namespace {

namespace fs = std::filesystem;

using test::DecodePng;
using test::Image;
using test::Near;
using test::ReadPng;
using test::Rgb;
using test::Shell;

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

// Whether another curve of the panel passes over the point (the two integral
// curves share their first stretch, along the line of the day at its lowest
// load), or a marker of any curve lies on it.
bool Covered(const PageLayout& page, const Panel& panel, const Curve& self, Point at) {
  const double markerRadius = kMarkerSize * page.scale / 2 + 2;
  for (const Curve& other : panel.curves) {
    for (const Point& marker : other.markers) {
      if (std::hypot(at.x - marker.x, at.y - marker.y) < markerRadius) return true;
    }
    if (&other == &self) continue;
    const double radius = (page.styles[other.style].width * page.scale) / 2 + 2;
    for (const auto& run : other.runs) {
      for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        if (DistanceToSegment(at, run[i], run[i + 1]) < radius) return true;
      }
    }
  }
  return false;
}

// Where a curve's line colour must show: on each of its segments, the point
// nearest its middle (an end of a line is only half covered by its cap)
// that no other curve and no marker covers.
std::vector<Point> Probes(const PageLayout& page, const Panel& panel, const Curve& curve) {
  std::vector<Point> probes;
  for (const auto& run : curve.runs) {
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
      for (const double t : {0.5, 0.25, 0.75, 0.15, 0.85}) {
        const Point p = {run[i].x + t * (run[i + 1].x - run[i].x),
                         run[i].y + t * (run[i + 1].y - run[i].y)};
        if (!Covered(page, panel, curve, p)) {
          probes.push_back(p);
          break;
        }
      }
    }
  }
  return probes;
}

// The share of a curve's probes that show its line's colour.
double ShareInColour(const Image& image, const PageLayout& page, int study, int series,
                     int tolerance) {
  int probes = 0, hits = 0;
  for (const Panel& panel : page.panels) {
    for (const Curve& curve : panel.curves) {
      if (curve.study != study || curve.series != series) continue;
      for (const Point& at : Probes(page, panel, curve)) {
        ++probes;
        hits += HasColourNear(image, at, Rgb(page.styles[curve.style].colour), tolerance);
      }
    }
  }
  // Most segments of the test's studies are clear of the others and of the
  // markers.
  return probes < 40 ? 0 : static_cast<double>(hits) / probes;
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
// picture by another renderer. The two tones of a study's colour lie some 50
// to 100 apart.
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
    const PictureOptions options = Options(PictureFormat::png, size.width, size.height);
    WriteFile(dir.path() / "page.png", RenderPicture(studies, options));
    const Image image = ReadPng(dir.path() / "page.png");
    ASSERT_EQ(image.width, size.width);
    ASSERT_EQ(image.height, size.height);
    const PageLayout page = LayOutPicture(studies, options);
    // The first series is solid; the second dashed, so that most probes,
    // not all, fall on a dash.
    EXPECT_EQ(ShareInColour(image, page, 0, 0, kOwnTolerance), 1.0);
    EXPECT_GT(ShareInColour(image, page, 0, 1, kOwnTolerance), 0.5);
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
  EXPECT_LT(ShareInColour(image, LayOutPicture(expected, Options(PictureFormat::png)), 0, 0,
                          kOwnTolerance),
            0.5);
}

// What a marker of the style shows at its centre: its colour when filled,
// the paper when open.
std::uint32_t MarkerCentre(const CurveStyle& style) {
  return Rgb(style.marker->open ? kPaper : style.markerColour);
}

bool AloneAmongMarkers(const PageLayout& page, const Panel& panel, Point at) {
  int near = 0;
  for (const Curve& curve : panel.curves) {
    for (const Point& marker : curve.markers) {
      near += std::hypot(at.x - marker.x, at.y - marker.y) < kMarkerSize * page.scale * 1.2;
    }
  }
  return near == 1;
}

// Eight studies: each curve's markers in the study's colour, filled or, from
// the seventh study on, open; every sample of the keys and the legend shows
// its style's line and marker.
TEST(DrawPng, EachStudyHasItsMarkersAndEachSampleItsStyle) {
  std::vector<Study> studies;
  for (int i = 0; i < 8; ++i) {
    studies.push_back(test::ApartStudy("r" + std::to_string(i) + ".txt", 5000.0 + 12000.0 * i));
  }
  const PictureOptions options = Options(PictureFormat::png);
  const loadgraph::testing::ScratchDir dir;
  WriteFile(dir.path() / "page.png", RenderPicture(studies, options));
  const Image image = ReadPng(dir.path() / "page.png");
  const PageLayout page = LayOutPicture(studies, options);
  std::vector<int> shown(studies.size()), checked(studies.size());
  for (const Panel& panel : page.panels) {
    for (const Curve& curve : panel.curves) {
      const CurveStyle& style = page.styles[curve.style];
      for (const Point& marker : curve.markers) {
        if (!AloneAmongMarkers(page, panel, marker)) continue;
        ++checked[curve.study];
        shown[curve.study] +=
            Near(image.At(marker.x, marker.y), MarkerCentre(style), kOwnTolerance);
      }
    }
  }
  for (std::size_t i = 0; i < studies.size(); ++i) {
    EXPECT_GT(checked[i], 20) << i;
    EXPECT_EQ(shown[i], checked[i]) << i;
  }
  EXPECT_TRUE(page.styles[StudyStyleIndex(7, 0)].marker->open);
  ASSERT_EQ(page.samples.size(), 6 + 2 * studies.size());
  for (const Sample& sample : page.samples) {
    const CurveStyle& style = page.styles[sample.style];
    const Point line = {sample.from.x + (sample.to.x - sample.from.x) / 8, sample.from.y};
    EXPECT_TRUE(Near(image.At(line.x, line.y), Rgb(style.colour), kOwnTolerance))
        << sample.from.x << "," << sample.from.y;
    if (!style.marker) continue;
    const Point middle = {(sample.from.x + sample.to.x) / 2, sample.from.y};
    EXPECT_TRUE(Near(image.At(middle.x, middle.y), MarkerCentre(style), kOwnTolerance))
        << sample.from.x << "," << sample.from.y;
  }
}

// The PNG that cairo's own writer makes of the page, drawn as RenderPicture
// draws it.
std::string CairoPng(const std::vector<Study>& studies, int width, int height) {
  const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  DrawPage(cr, LayOutPicture(studies, {PictureFormat::png, width, height, false}));
  cairo_destroy(cr);
  std::string bytes;
  if (cairo_surface_write_to_png_stream(surface, append, &bytes) != CAIRO_STATUS_SUCCESS)
    bytes.clear();
  cairo_surface_destroy(surface);
  return bytes;
}

// Where two images first differ, or "none".
std::string FirstDifference(const Image& a, const Image& b) {
  std::ostringstream text;
  if (a.width != b.width || a.height != b.height) {
    text << a.width << "x" << a.height << " against " << b.width << "x" << b.height;
    return text.str();
  }
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    if (a.pixels[i] == b.pixels[i]) continue;
    text << "pixel " << i % a.width << "," << i / a.width << ": " << std::hex << a.pixels[i]
         << " against " << b.pixels[i];
    return text.str();
  }
  return "none";
}

// The chunks of a PNG file, each its type and its data in hexadecimal, but
// the image data (IDAT) by type alone, once for a run of them: what a reader
// learns of the file besides its pixels, which two writers compress
// differently.
std::vector<std::string> Chunks(const std::string& bytes) {
  if (!bytes.starts_with("\x89PNG\r\n\x1a\n")) return {"no PNG signature"};
  std::vector<std::string> chunks;
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length = length << 8 | static_cast<unsigned char>(bytes[at + i]);
    const std::string type = bytes.substr(at + 4, 4);
    if (type != "IDAT") {
      std::ostringstream chunk;
      chunk << type << std::hex;
      for (std::size_t i = 0; i < length && at + 8 + i < bytes.size(); ++i)
        chunk << ' ' << static_cast<int>(static_cast<unsigned char>(bytes[at + 8 + i]));
      chunks.push_back(chunk.str());
    } else if (chunks.empty() || chunks.back() != "IDAT") {
      chunks.push_back("IDAT");
    }
    at += 12 + std::size_t{length};
  }
  return chunks;
}

std::vector<Study> TenStudies() {
  std::vector<Study> studies;
  for (int i = 0; i < 10; ++i) {
    studies.push_back(test::ApartStudy("s" + std::to_string(i) + ".txt", 5000 + 19000.0 * i));
  }
  return studies;
}

TEST(DrawPng, HasExactlyThePixelsOfCairosPngOfThePage) {
  const std::vector<Study> one = {test::ApartStudy()};
  const std::vector<Study> several = {test::ApartStudy("a.txt", 20000),
                                      test::ApartStudy("b.txt", 90000), test::ZeroStudy()};
  const std::vector<Study> ten = TenStudies();
  struct Case {
    const std::vector<Study>& studies;
    int width, height;
  };
  for (const Case& page : {Case{one, 1600, 1000}, Case{several, 1600, 1000}, Case{ten, 1600, 1000},
                           Case{one, 100, 100}, Case{several, 101, 173}, Case{ten, 777, 10000},
                           Case{several, 10000, 601}}) {
    SCOPED_TRACE(::testing::Message()
                 << page.studies.size() << " studies, " << page.width << "x" << page.height);
    const Image ours = DecodePng(
        RenderPicture(page.studies, Options(PictureFormat::png, page.width, page.height)));
    const Image cairos = DecodePng(CairoPng(page.studies, page.width, page.height));
    ASSERT_EQ(ours.width, page.width);
    ASSERT_EQ(ours.height, page.height);
    EXPECT_EQ(FirstDifference(ours, cairos), "none");
  }
}

// The header chunk of an 8-bit RGB image without alpha or interlacing, as
// Chunks() shows it.
std::string RgbHeader(int width, int height) {
  std::ostringstream chunk;
  chunk << "IHDR" << std::hex;
  for (const int side : {width, height}) {
    for (int shift : {24, 16, 8, 0}) chunk << ' ' << (side >> shift & 0xFF);
  }
  chunk << " 8 2 0 0 0";
  return chunk.str();
}

TEST(DrawPng, HasCairosChunksAndAtMostHalfAsManyBytesMore) {
  // 8-bit RGB, white paper as the background, no gamma or other chunk that
  // would change how the pixels are shown; the faster compression costs
  // some size, within a bound also on a large page.
  const std::vector<Study> one = {test::ApartStudy()};
  const std::vector<Study> ten = TenStudies();
  struct Case {
    const std::vector<Study>& studies;
    int width, height;
  };
  for (const Case& page : {Case{one, 1600, 1000}, Case{ten, 1600, 1000}, Case{one, 4000, 2500}}) {
    SCOPED_TRACE(::testing::Message()
                 << page.studies.size() << " studies, " << page.width << "x" << page.height);
    const std::string ours =
        RenderPicture(page.studies, Options(PictureFormat::png, page.width, page.height));
    const std::string cairos = CairoPng(page.studies, page.width, page.height);
    const std::vector<std::string> expected = {RgbHeader(page.width, page.height),
                                               "bKGD 0 ff 0 ff 0 ff", "IDAT", "IEND"};
    EXPECT_EQ(Chunks(cairos), expected);
    EXPECT_EQ(Chunks(ours), expected);
    EXPECT_LE(ours.size(), cairos.size() * 3 / 2);
  }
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
  const PageLayout page = LayOutPicture(studies, Options(PictureFormat::svg));
  EXPECT_GT(ShareInColour(image, page, 0, 0, kOtherTolerance), 0.95);
  EXPECT_GT(ShareInColour(image, page, 0, 1, kOtherTolerance), 0.5);
  for (const Panel& panel : page.panels) EXPECT_GT(InkedShare(image, panel.plot), 0.01);
}

// Names that markup, XML or a PDF's strings would read otherwise, and a
// control character, which XML does not allow and a title shows escaped as
// a message shows it.
std::vector<Study> AwkwardlyNamed() {
  std::vector<Study> studies = {test::ApartStudy("dir/r<b>&amp;.txt"), test::ApartStudy()};
  studies[1].name = "Центр · 60000 МВт · 6000 ч (\"x\" < y) \\ \x1B";
  return studies;
}

// An SVG's <title> names the studies, as the first element of its <svg>.
TEST(DrawSvg, HasTheStudiesNamesAsItsTitle) {
  REQUIRE_TOOL("python3");
  const loadgraph::testing::ScratchDir dir;
  const fs::path svg = dir.path() / "page.svg";
  WriteFile(svg, RenderPicture(AwkwardlyNamed(), Options(PictureFormat::svg)));
  std::string title;
  ASSERT_EQ(Shell("python3 -c 'import sys, xml.dom.minidom\n"
                  "svg = xml.dom.minidom.parse(sys.argv[1]).documentElement\n"
                  "first = [n for n in svg.childNodes if n.nodeType == n.ELEMENT_NODE][0]\n"
                  "assert first.tagName == \"title\", first.tagName\n"
                  "sys.stdout.buffer.write(first.firstChild.data.encode())' " +
                      svg.string(),
                  &title),
            0);
  EXPECT_EQ(title, "r<b>&amp;.txt; Центр · 60000 МВт · 6000 ч (\"x\" < y) \\ \\033");
}

TEST(WithSvgTitle, EscapesTheTitleAfterTheOpeningSvgElement) {
  const std::string svg =
      "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "width=\"1\">\n<g/>\n</svg>\n";
  EXPECT_EQ(WithSvgTitle(svg, "a<b>&c\x01\xFF\t"),
            "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1\">"
            "<title>a&lt;b&gt;&amp;c\uFFFD\uFFFD\t</title>\n<g/>\n</svg>\n");
  EXPECT_THROW(WithSvgTitle("<?xml version=\"1.0\"?>", "x"), PictureError);
}

TEST(DrawPdf, IsOneA4LandscapePageTitledByTheStudiesNames) {
  REQUIRE_TOOL("pdfinfo");
  REQUIRE_TOOL("pdftotext");
  const std::vector<Study> studies = AwkwardlyNamed();
  const loadgraph::testing::ScratchDir dir;
  const fs::path pdf = dir.path() / "page.pdf";
  WriteFile(pdf, RenderPicture(studies, Options(PictureFormat::pdf)));
  std::string info;
  ASSERT_EQ(Shell("pdfinfo " + pdf.string(), &info), 0) << info;
  EXPECT_NE(info.find("\nPages:           1\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Page size:       841.89 x 595.28 pts (A4)"), std::string::npos) << info;
  EXPECT_NE(info.find("Page rot:        0\n"), std::string::npos) << info;
  EXPECT_NE(
      info.find(
          "Title:           r<b>&amp;.txt; Центр · 60000 МВт · 6000 ч (\"x\" < y) \\ \\033\n"),
      std::string::npos)
      << info;
  // The names are drawn as they are, not read as markup.
  std::string text;
  ASSERT_EQ(Shell("pdftotext -enc UTF-8 " + pdf.string() + " -", &text), 0);
  EXPECT_NE(text.find("r<b>&amp;.txt"), std::string::npos) << text;
  EXPECT_NE(text.find("(\"x\" < y)"), std::string::npos) << text;
  for (const char* own : {"P, МВт", "Э, тыс. МВт·ч", "месяц", "зима", "лето"}) {
    EXPECT_NE(text.find(own), std::string::npos) << own;
  }
}

// The program measures with pango as it draws: markup tags take no room, the
// same text set plainly does; a wider text measures wider.
TEST(DrawText, PangoMeasuresMarkupAndPlainText) {
  const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()), cairo_destroy);
  const MeasureText measure = PangoMeasure(cr.get());
  const double pmax = measure("P<sub>max</sub>", true, 16);
  EXPECT_GT(pmax, measure("P", false, 16));
  EXPECT_LE(pmax, measure("Pmax", false, 16));
  EXPECT_GT(measure("P<sub>max</sub>", false, 16), 2 * pmax);
  EXPECT_GT(measure("1 000", false, 32), 1.8 * measure("1 000", false, 16));
  EXPECT_EQ(measure("", false, 16), 0);
}

// A plain text set after markup keeps none of the markup's subscripts: the
// layout is one for all the page's texts.
TEST(DrawText, APlainTextAfterMarkupHasNoneOfItsAttributes) {
  const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()), cairo_destroy);
  const MeasureText measure = PangoMeasure(cr.get());
  const double alone = measure("1 000 000", false, 16);
  measure("P<sub>max</sub>", true, 16);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(measure("1 000 000", false, 16), alone);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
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
    if (test::InCi()) FAIL() << "DejaVu Sans is needed (CI=true); found " << family;
    GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core); found " << family;
  }
  SUCCEED();
}

// The worked example's day with two plants and pumped storage placed: the
// bands [750, 1000] and [650, 750], the generation [600, 650] and the
// pumping from the valley up to about 586 MW.
plan::PlacementOptions FourEntries() {
  plan::PlacementOptions options;
  options.winter =
      options.summer = {plan::Plant{"ГЭС-1", 250, 1.5}, plan::Plant{"ГЭС-2", 150, 1.25},
                        plan::PumpedStorage{"ГАЭС", 100, 200, 0.75, 0.75}};
  return options;
}

PlacedStudy PlacedExample(const Study& study, const plan::PlacementOptions& options) {
  std::vector<std::string> warnings;
  return PlaceStudies(std::span(&study, 1), options, warnings).front();
}

// The grey of a pixel, as a print in grey makes it of its colour.
double Grey(std::uint32_t rgb) {
  return 0.299 * static_cast<double>(rgb >> 16 & 0xFF) +
         0.587 * static_cast<double>(rgb >> 8 & 0xFF) + 0.114 * static_cast<double>(rgb & 0xFF);
}

// What tells a fill apart in grey: the directions along which its pixels
// keep their grey (a hatching's lines run along one; a plain ground along
// all; a cross-hatching along none), from a window of the image around a
// point, and how dark it is on the whole.
struct GreyPattern {
  std::vector<int> along;  // indices of kDirections
  double mean = 0;
};
constexpr int kDirections[][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

GreyPattern PatternAt(const Image& image, Point centre, int halfWidth, int halfHeight) {
  GreyPattern pattern;
  const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
  double sum = 0;
  int count = 0;
  for (int y = cy - halfHeight; y <= cy + halfHeight; ++y) {
    for (int x = cx - halfWidth; x <= cx + halfWidth; ++x) sum += Grey(image.At(x, y)), ++count;
  }
  pattern.mean = sum / count;
  for (int d = 0; d < 4; ++d) {
    double change = 0;
    int pairs = 0;
    for (int y = cy - halfHeight + 1; y < cy + halfHeight; ++y) {
      for (int x = cx - halfWidth; x < cx + halfWidth; ++x) {
        change += std::fabs(Grey(image.At(x, y)) -
                            Grey(image.At(x + kDirections[d][0], y + kDirections[d][1])));
        ++pairs;
      }
    }
    if (change / pairs < 1.0) pattern.along.push_back(d);
  }
  return pattern;
}

// The directions a fill's hatching keeps its grey along, on a page whose y
// grows downwards: rising lines (x + y constant) along (1, -1).
std::vector<int> AlongOf(Hatch hatch) {
  switch (hatch) {
    case Hatch::rising:
      return {3};
    case Hatch::falling:
      return {2};
    case Hatch::horizontal:
      return {0};
    case Hatch::vertical:
      return {1};
    case Hatch::cross:
      return {};
    case Hatch::none:
      break;
  }
  return {0, 1, 2, 3};
}

Point PagePoint(const Panel& panel, double hour, double level) {
  return {PageX(panel.plot, panel.horizontal, hour), PageY(panel.plot, panel.vertical, level)};
}

// Each placement's fill, and its pumping's, shows its hatching in grey inside
// its area on both days' graphs and in its key's sample, each another than
// the others'; outside the areas, under the day's curve and above it, the
// paper shows.
TEST(DrawPlacements, EachFillShowsItsOwnHatchingInGreyInsideItsArea) {
  const Study study = test::WorkedExampleStudy("example.txt");
  const PlacedStudy placed = PlacedExample(study, FourEntries());
  struct Entry {
    double hour, level;
  };
  const Entry inside[] = {{17.5, 875}, {17.5, 700}, {17.5, 625}, {3.5, 450}};
  // A tall page, so that the narrowest band is some 30 pixels high.
  const PictureOptions options = Options(PictureFormat::png, 1600, 2000);
  const Image image =
      DecodePng(RenderPicture(std::span(&study, 1), options, std::span(&placed, 1)));
  const PageLayout page = LayOutPicture(study, placed, options);
  ASSERT_EQ(page.swatches.size(), 4u);
  std::vector<std::vector<int>> seen;
  for (std::size_t i = 0; i < 4; ++i) {
    const FillStyle& fill = page.fills.at(page.swatches[i].fill);
    SCOPED_TRACE(::testing::Message() << "entry " << i);
    for (const PlacementPanel row : {PlacementPanel::winterDay, PlacementPanel::summerDay}) {
      const Panel& panel = page.panels[PanelIndex(row)];
      const GreyPattern area =
          PatternAt(image, PagePoint(panel, inside[i].hour, inside[i].level), 6, 6);
      EXPECT_EQ(area.along, AlongOf(fill.hatch));
      EXPECT_LT(area.mean, 250);
      if (row == PlacementPanel::winterDay) seen.push_back(area.along);
    }
    const Rect& box = page.swatches[i].box;
    const GreyPattern sample =
        PatternAt(image, {box.left + box.width / 2, box.top + box.height / 2}, 12, 3);
    EXPECT_EQ(sample.along, AlongOf(fill.hatch));
  }
  for (std::size_t a = 0; a < seen.size(); ++a) {
    for (std::size_t b = a + 1; b < seen.size(); ++b) EXPECT_NE(seen[a], seen[b]) << a << b;
  }
  const Panel& winter = page.panels[PanelIndex(PlacementPanel::winterDay)];
  for (const Entry outside : {Entry{17.5, 450}, Entry{3.5, 900}, Entry{12.5, 1100}}) {
    const Point at = PagePoint(winter, outside.hour, outside.level);
    EXPECT_EQ(image.At(at.x, at.y), 0xFFFFFFu) << outside.hour << " h, " << outside.level;
  }
}

// On the page of the ordinary size as well: the first plant's band shows in
// its hours and not below them.
TEST(DrawPlacements, TheBandIsFilledInItsHoursAndNowhereBelow) {
  const Study study = test::WorkedExampleStudy("example.txt");
  plan::PlacementOptions options;
  options.winter = options.summer = {plan::Plant{"ГЭС", 300, 1.5}};
  const PlacedStudy placed = PlacedExample(study, options);
  const PictureOptions png = Options(PictureFormat::png);
  const Image image = DecodePng(RenderPicture(std::span(&study, 1), png, std::span(&placed, 1)));
  const PageLayout page = LayOutPicture(study, placed, png);
  const Panel& winter = page.panels[PanelIndex(PlacementPanel::winterDay)];
  const FillStyle& fill = page.fills.at(0);
  for (const double hour : {9.5, 17.5, 18.5}) {  // loads of 900 and 1000 MW
    const GreyPattern inside = PatternAt(image, PagePoint(winter, hour, 850), 4, 4);
    EXPECT_EQ(inside.along, AlongOf(fill.hatch)) << hour;
    const Point below = PagePoint(winter, hour, 650);
    EXPECT_EQ(image.At(below.x, below.y), 0xFFFFFFu) << hour;
  }
  // Hour 12 at 700 MW: nothing above 750 to place.
  const Point bare = PagePoint(winter, 12.5, 740);
  EXPECT_EQ(image.At(bare.x, bare.y), 0xFFFFFFu);
}

// Where the page of placements puts its data a person sees it: inside each
// triangle of the integral curves, drawn over the curve, its fill's
// hatching; the day's table and the footer inked where the layout sets
// their texts, beside the plots and at the page's foot.
TEST(DrawPlacements, TrianglesTableAndFooterShowWhereTheLayoutPutsThem) {
  const Study study = test::WorkedExampleStudy("example.txt");
  const plan::PlacementOptions options = FourEntries();
  const PlacedStudy placed = PlacedExample(study, options);
  PictureOptions png = Options(PictureFormat::png);
  png.placement = &options;
  png.footer = {"loadgraph-plot 9.9.9", "2026-01-01"};
  const Image image = DecodePng(RenderPicture(std::span(&study, 1), png, std::span(&placed, 1)));
  const PageLayout page = LayOutPicture(study, placed, png);
  int windows = 0;
  for (const PlacementPanel which :
       {PlacementPanel::winterIntegral, PlacementPanel::summerIntegral}) {
    const Panel& panel = page.panels[PanelIndex(which)];
    ASSERT_FALSE(panel.areas.empty());
    for (const Area& area : panel.areas) {
      for (const auto& triangle : area.polygons) {
        // A point well inside: nearer the right angle than the centroid.
        const Point corner = triangle[1];
        const Point centroid = {(triangle[0].x + triangle[1].x + triangle[2].x) / 3,
                                (triangle[0].y + triangle[1].y + triangle[2].y) / 3};
        const Point inside = {(corner.x + 2 * centroid.x) / 3, (corner.y + 2 * centroid.y) / 3};
        if (std::fabs(corner.x - triangle[0].x) < 40 || std::fabs(corner.y - triangle[2].y) < 40) {
          continue;  // too small a triangle for a window of the hatching
        }
        EXPECT_EQ(PatternAt(image, inside, 4, 4).along, AlongOf(page.fills[area.fill].hatch))
            << inside.x << "," << inside.y;
        ++windows;
      }
    }
  }
  EXPECT_GE(windows, 4);
  // Each text of the tables and of the footer has ink under it.
  int tableTexts = 0;
  for (const Text& t : page.texts) {
    const bool table = t.share < 1;
    const bool footer = t.text == "example.txt" || t.text == "loadgraph-plot 9.9.9 · 2026-01-01";
    if (!table && !footer) continue;
    tableTexts += table;
    const double size = kFontSize * page.scale * t.share;
    const double width = std::min(t.maxWidth, 0.5 * size * static_cast<double>(t.text.size()));
    const double left = t.align == Align::end ? t.at.x - width : t.at.x;
    EXPECT_GT(InkedShare(image, {left, t.at.y - size / 2, width, size}), 0.01) << t.text;
  }
  EXPECT_GT(tableTexts, 20);
}

// A PDF of placements has a page for each study, titled by all their names;
// a PNG or an SVG takes one study's.
TEST(DrawPlacements, APdfHasAPageForEachStudy) {
  REQUIRE_TOOL("pdfinfo");
  std::vector<Study> studies = {test::WorkedExampleStudy("a.txt", "Первый"),
                                test::WorkedExampleStudy("b.txt"),
                                test::WorkedExampleStudy("c.txt", "Третий")};
  std::vector<std::string> warnings;
  const std::vector<PlacedStudy> placed = PlaceStudies(studies, FourEntries(), warnings);
  const loadgraph::testing::ScratchDir dir;
  const fs::path pdf = dir.path() / "pages.pdf";
  WriteFile(pdf, RenderPicture(studies, Options(PictureFormat::pdf), placed));
  std::string info;
  ASSERT_EQ(Shell("pdfinfo " + pdf.string(), &info), 0) << info;
  EXPECT_NE(info.find("\nPages:           3\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           Первый; b.txt; Третий\n"), std::string::npos) << info;
  for (const PictureFormat one : {PictureFormat::png, PictureFormat::svg}) {
    EXPECT_THROW(RenderPicture(studies, Options(one), placed), PictureError);
    EXPECT_NO_THROW(
        RenderPicture(std::span(studies).first(1), Options(one), std::span(placed).first(1)));
  }
}

std::string Repeated(std::string_view text, std::size_t times) {
  std::string repeated;
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// A character keeps the first kMostMarksOnACharacter marks that follow it,
// of every kind, the format characters amid them all; any other text is set
// as it is.
TEST(DrawText, ACharacterKeepsAtMostThirtyOfItsMarks) {
  ASSERT_EQ(kMostMarksOnACharacter, 30u);
  const std::string acute = "\u0301";
  struct Case {
    std::string text, set;
  };
  const std::string ordinary = "Tiếng Việt · Зи\u0301ма · a\u0301\u0302\u0303\u0323 · ГЭС <b>";
  const Case cases[] = {
      {ordinary, ordinary},
      {"a" + Repeated(acute, 30), "a" + Repeated(acute, 30)},
      {"a" + Repeated(acute, 31), "a" + Repeated(acute, 30)},
      {"a" + Repeated(acute, 65000) + "b", "a" + Repeated(acute, 30) + "b"},
      // Each character has a run of its own, a space and a stray byte too.
      {Repeated("a" + Repeated(acute, 31), 2), Repeated("a" + Repeated(acute, 30), 2)},
      {"a " + Repeated(acute, 40), "a " + Repeated(acute, 30)},
      {"\xFF" + Repeated(acute, 40), "\xFF" + Repeated(acute, 30)},
      {Repeated(acute, 40), Repeated(acute, 30)},
      // Word joiners and soft hyphens amid the marks stay and count for none.
      {"a" + Repeated("\u0301\u2060", 40),
       "a" + Repeated("\u0301\u2060", 30) + Repeated("\u2060", 10)},
      {"a" + Repeated("\u0301\u00AD", 31), "a" + Repeated("\u0301\u00AD", 30) + "\u00AD"},
      // Arabic vowel signs, a spacing mark of Devanagari, an enclosing circle,
      // a variation selector.
      {"\u0628" + Repeated("\u064B", 40), "\u0628" + Repeated("\u064B", 30)},
      {"\u0915" + Repeated("\u093E", 31), "\u0915" + Repeated("\u093E", 30)},
      {"a" + Repeated("\u20DD", 31), "a" + Repeated("\u20DD", 30)},
      {"a" + Repeated("\U000E0117", 31), "a" + Repeated("\U000E0117", 30)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithMarksBounded(c.text), c.set) << c.text.substr(0, 80);
  }
}

// A label and a placement's name of 65000 marks on one letter, about the
// most an argument holds, are laid out and drawn in a moment (pango took
// seconds each time it set the whole run: the two pages took 37 s), each
// page as with the first 30 marks alone.
TEST(DrawText, APageOfNamesOfManyMarksIsDrawnInAMoment) {
  const std::string acute = "\u0301";
  const auto page = [](const std::string& name) {
    const Study study = test::WorkedExampleStudy("example.txt", name);
    plan::PlacementOptions options;
    options.winter = options.summer = {plan::Plant{name, 300, 1.5}};
    const PlacedStudy placed = PlacedExample(study, options);
    const PictureOptions png = Options(PictureFormat::png);
    return RenderPicture(std::span(&study, 1), png) +
           RenderPicture(std::span(&study, 1), png, std::span(&placed, 1));
  };
  const auto start = std::chrono::steady_clock::now();
  const std::string many = page("a" + Repeated(acute, 65000));
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took.count(), 5.0);  // some 60 ms on an idle machine
  // Compared whole: a PNG in a failure's message would say nothing.
  EXPECT_TRUE(many == page("a" + Repeated(acute, 30)));
}

TEST(DrawErrors, ASizeTheLibraryRefusesIsAPictureError) {
  const std::vector<Study> studies = {test::ApartStudy()};
  EXPECT_THROW(RenderPicture(studies, Options(PictureFormat::png, 100000, 100)), PictureError);
}

TEST(DrawErrors, AFailureOfLibpngIsAPictureErrorWithCairosTextAndPrintsNothing) {
  // libpng refuses an image of no pixels; its own handlers would print and
  // abort, these stop the writing and report it as cairo's writer did.
  ::testing::internal::CaptureStderr();
  try {
    EncodePng(PixelRows{});
    ADD_FAILURE() << "no PictureError";
  } catch (const PictureError& error) {
    EXPECT_STREQ(error.what(), cairo_status_to_string(CAIRO_STATUS_PNG_ERROR));
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace loadgraph::plot
