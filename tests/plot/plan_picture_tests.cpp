// The pages of a planned study drawn: in a PNG the cell of the year's peak
// hour in the palette's last colour and a bar's parts where their MW put
// them, in colour and in grey; a PDF of the year's and the balance's page
// of every study; a PNG or an SVG of one study only.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "plot/draw/plan_picture.h"
#include "plot/page_values.h"
#include "plot/planned_study.h"
#include "plot/required_tool.h"
#include "support/scratch.h"

namespace loadgraph::plot {
namespace {

const PlannedStudy& Example() {
  static const PlannedStudy study = test::Planned({2, 60000, 6000}, "Центр 2027");
  return study;
}

// The PNG's pixels as cairo decodes them, 0xRRGGBB.
struct Pixels {
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface{nullptr,
                                                                       cairo_surface_destroy};
  std::uint32_t At(double x, double y) const {
    const auto* row = cairo_image_surface_get_data(surface.get()) +
                      static_cast<int>(y) * cairo_image_surface_get_stride(surface.get());
    return reinterpret_cast<const std::uint32_t*>(row)[static_cast<int>(x)] & 0xFFFFFF;
  }
};

Pixels Decode(const std::string& png) {
  struct Reader {
    const std::string& bytes;
    std::size_t at = 0;
  } reader{png};
  const auto read = [](void* closure, unsigned char* data, unsigned int length) {
    Reader& from = *static_cast<Reader*>(closure);
    if (from.bytes.size() - from.at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, from.bytes.data() + from.at, length);
    from.at += length;
    return CAIRO_STATUS_SUCCESS;
  };
  Pixels pixels;
  pixels.surface.reset(cairo_image_surface_create_from_png_stream(read, &reader));
  return pixels;
}

std::uint32_t Rgb(Colour c) {
  const auto byte = [](double v) { return static_cast<std::uint32_t>(v * 255 + 0.5); };
  return byte(c.red) << 16 | byte(c.green) << 8 | byte(c.blue);
}

// The grey of a pixel as a grey print takes it (pdftoppm -gray's luma).
double Grey(std::uint32_t rgb) {
  return 0.299 * (rgb >> 16 & 0xFF) + 0.587 * (rgb >> 8 & 0xFF) + 0.114 * (rgb & 0xFF);
}

bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

// Whether a pixel is of the fill: its ground, its hatching's colour, or
// the two blended where a hatching's line is smoothed.
bool InFill(std::uint32_t pixel, const FillStyle& fill) {
  for (int step = 0; step <= 20; ++step) {
    if (Near(pixel, Rgb(Tinted(fill.colour, fill.tint * step / 20.0)), 6)) return true;
  }
  return false;
}

PictureOptions Png() {
  PictureOptions options;
  options.format = PictureFormat::png;
  return options;
}

// The middle of the cell of an hour of the year (0 for hour 1 of 1 January).
Point CellMiddle(const ColourMap& map, std::size_t hour) {
  const double day = static_cast<double>(hour / 24), row = 23 - static_cast<double>(hour % 24);
  return {map.box.left + (day + 0.5) * map.box.width / map.columns,
          map.box.top + (row + 0.5) * map.box.height / map.rows};
}

TEST(DrawPlanPages, ThePeakHoursCellHasThePalettesLastColourAndIsTheLightestInGrey) {
  const PlannedStudy& study = Example();
  const PlanPictureOptions plan{"plan.toml", PlanPage::year};
  const Pixels png = Decode(RenderPlanPictures(std::span(&study, 1), plan, Png()));
  ASSERT_NE(png.surface, nullptr);
  const PageLayout page =
      LayOutDocumentPage(PlanDocument(std::span(&study, 1), plan, Png()), 0, Png());
  const ColourMap& map = page.maps.at(0);
  const std::vector<double>& hourly = study.year.hourly;
  const std::size_t peak = std::max_element(hourly.begin(), hourly.end()) - hourly.begin();
  const std::size_t lowest = std::min_element(hourly.begin(), hourly.end()) - hourly.begin();
  const Point top = CellMiddle(map, peak);
  EXPECT_TRUE(Near(png.At(top.x, top.y), Rgb(kPalette.back()), 1))
      << std::hex << png.At(top.x, top.y);
  const Point bottom = CellMiddle(map, lowest);
  EXPECT_TRUE(Near(png.At(bottom.x, bottom.y), Rgb(kPalette.front()), 1));
  // In grey, a higher load is a lighter cell, hour by hour through a day.
  for (std::size_t hour = 0; hour < 24; ++hour) {
    for (std::size_t other = 0; other < 24; ++other) {
      if (hourly[hour] < hourly[other] - 1000) {
        const Point a = CellMiddle(map, hour), b = CellMiddle(map, other);
        EXPECT_LT(Grey(png.At(a.x, a.y)), Grey(png.At(b.x, b.y))) << hour << " " << other;
      }
    }
  }
}

// The balance's page: inside each part of January's bar the part's fill
// (its ground, its hatching or the two blended), and paper above the bar's top.
TEST(DrawPlanPages, ABarsPartsStandWhereTheirMegawattsPutThem) {
  const PlannedStudy& study = Example();
  const PlanPictureOptions plan{"plan.toml", PlanPage::balance};
  const Pixels png = Decode(RenderPlanPictures(std::span(&study, 1), plan, Png()));
  ASSERT_NE(png.surface, nullptr);
  const PageLayout page =
      LayOutDocumentPage(PlanDocument(std::span(&study, 1), plan, Png()), 0, Png());
  const Panel& panel = page.panels.at(0);
  const PlotFrame frame{panel.plot, panel.horizontal, panel.vertical};
  const plan::MonthBalance& january = study.balance.months[0];
  const double parts[] = {january.plantsWorking, january.thermalWorking, january.reserve};
  const BalancePart names[] = {BalancePart::plantsWorking, BalancePart::thermalWorking,
                               BalancePart::reserve};
  double base = 0;
  for (int i = 0; i < 3; ++i) {
    if (i == 2) base += january.maintenance;
    const FillStyle fill = BalanceFill(names[i]);
    // The column of the bar's middle, from just above the part's foot to
    // just below its top: nearly every pixel of the fill.
    const double x = frame.X(0.5);
    int inFill = 0, pixels = 0;
    for (double y = frame.Y(base) - 4; y > frame.Y(base + parts[i]) + 4; --y) {
      const std::uint32_t p = png.At(x, y);
      ++pixels;
      inFill += InFill(p, fill);
    }
    EXPECT_GT(pixels, 3) << i;
    EXPECT_GE(inFill, pixels * 9 / 10) << i;
    base += parts[i];
  }
  // Over the bar's top the grid's or the paper's light.
  EXPECT_GT(Grey(png.At(frame.X(0.5), frame.Y(base) - 6)), 200);
  EXPECT_LT(Grey(png.At(frame.X(0.5), frame.Y(base) + 6)), 250);
}

TEST(DrawPlanPages, APdfHasTheYearsAndTheBalancesPageOfEveryStudy) {
  REQUIRE_TOOL("pdfinfo");
  const PlannedStudy second = test::Planned({2, 66000, 6200}, "Центр · 66000 МВт · 6200 ч");
  const std::vector<PlannedStudy> studies = {Example(), second};
  PictureOptions pdf;
  const std::string bytes = RenderPlanPictures(studies, {"plan.toml", PlanPage::year}, pdf);
  loadgraph::testing::ScratchDir scratch;
  const std::string path = (scratch.path() / "plan.pdf").string();
  loadgraph::testing::WriteFile(path, bytes);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("pdfinfo '" + path + "'").c_str(), "r"),
                                             pclose);
  ASSERT_TRUE(pipe);
  std::string info;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    info.append(buffer, n);
  EXPECT_NE(info.find("Pages:           4"), std::string::npos) << info;
  EXPECT_NE(info.find("Creator:         loadgraph-plan"), std::string::npos) << info;
  EXPECT_NE(info.find("Центр 2027; Центр · 66000 МВт · 6200 ч"), std::string::npos) << info;
}

TEST(DrawPlanPages, APngOrAnSvgTakesOneStudyAndAPlanNeedsOne) {
  const std::vector<PlannedStudy> studies = {Example(), Example()};
  for (const PictureFormat format : {PictureFormat::png, PictureFormat::svg}) {
    PictureOptions options;
    options.format = format;
    EXPECT_THROW(RenderPlanPictures(studies, {"plan.toml", PlanPage::year}, options), PictureError);
    EXPECT_THROW(RenderPlanPictures({}, {"plan.toml", PlanPage::year}, options), PictureError);
    EXPECT_FALSE(
        RenderPlanPictures(std::span(studies).first(1), {"p", PlanPage::balance}, options).empty());
  }
}

}  // namespace
}  // namespace loadgraph::plot
