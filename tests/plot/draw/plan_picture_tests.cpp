// The pages of a planned study drawn: in a PNG the cell of the year's peak
// hour in the palette's last colour and a bar's parts where their MW put
// them, in colour and in grey; a PDF of the year's and the balance's page
// of every study; a PNG or an SVG of one study only.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "plot/draw/page_pixels.h"
#include "plot/draw/plan_picture.h"
#include "plot/layout/year_page.h"
#include "support/child_process.h"
#include "support/plot/page_values.h"
#include "support/plot/planned_study.h"
#include "support/plot/required_tool.h"
#include "support/scratch.h"

namespace loadgraph::plot {
namespace {

const PlannedStudy& Example() {
  static const PlannedStudy study = test::Planned({2, 60000, 6000}, "Центр 2027");
  return study;
}

using loadgraph::testing::CommandResult;
using test::DecodePng;
using test::Image;
using test::Near;
using test::Rgb;

using test::Grey;
using test::InFill;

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
  const Image png = DecodePng(RenderPlanPictures(std::span(&study, 1), plan, Png()));
  ASSERT_GT(png.width, 0);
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

// An SVG's map, drawn by another renderer, has each cell in its colour:
// the cells are not a picture that a viewer would smooth when it scales it.
TEST(DrawPlanPages, AnSvgsCellsKeepTheirColoursInAnotherRenderer) {
  REQUIRE_TOOL("rsvg-convert");
  const PlannedStudy& study = Example();
  const PlanPictureOptions plan{"plan.toml", PlanPage::year};
  PictureOptions svg;
  svg.format = PictureFormat::svg;
  loadgraph::testing::ScratchDir scratch;
  const std::string path = (scratch.path() / "year.svg").string();
  loadgraph::testing::WriteFile(path, RenderPlanPictures(std::span(&study, 1), plan, svg));
  const std::string png = (scratch.path() / "year.png").string();
  const CommandResult run = loadgraph::testing::RunCommand({"rsvg-convert", path, "-o", png});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const Image image = test::ReadPng(png);
  ASSERT_GT(image.width, 0);
  const PageLayout page = LayOutDocumentPage(PlanDocument(std::span(&study, 1), plan, svg), 0, svg);
  const ColourMap& map = page.maps.at(0);
  int checked = 0;
  for (std::size_t hour = 0; hour < study.year.hourly.size(); hour += 37) {
    const Point at = CellMiddle(map, hour);
    const Colour& colour = map.cells[(23 - hour % 24) * 365 + hour / 24];
    EXPECT_TRUE(Near(image.At(at.x, at.y), Rgb(colour), 3))
        << hour << " " << std::hex << image.At(at.x, at.y) << " " << Rgb(colour);
    ++checked;
  }
  EXPECT_GT(checked, 200);
}

// The balance's page: inside each part of January's bar the part's fill
// (its ground, its hatching or the two blended), and paper above the bar's top.
TEST(DrawPlanPages, ABarsPartsStandWhereTheirMegawattsPutThem) {
  const PlannedStudy& study = Example();
  const PlanPictureOptions plan{"plan.toml", PlanPage::balance};
  const Image png = DecodePng(RenderPlanPictures(std::span(&study, 1), plan, Png()));
  ASSERT_GT(png.width, 0);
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
