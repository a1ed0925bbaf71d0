// The thermal minimum and the shaving on a study's page of placements, on
// the day of the manual's worked example (minimum 400, maximum 1000 MW):
// thermal units down to 0.8 of their maximum cover 500 MW, the peak need is
// above it; shaving to 800 MW takes the hours above it and charges the
// valley.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plot/layout/layout.h"
#include "plot/layout/level_areas.h"
#include "plot/plot_studies.h"
#include "plot/tables/placed_studies.h"

namespace loadgraph::plot {
namespace {

const MeasureText kMeasure = FixedAdvance(0.64);

PageLayout Page(const Study& study, const plan::PlacementOptions& options) {
  std::vector<std::string> warnings;
  const PlacedStudy placed = PlaceStudies(std::span(&study, 1), options, warnings).front();
  return LayOutPlacementPage(study, placed, options.zones, 1600, 1000, false, kMeasure);
}

bool HasKey(const PageLayout& page, const std::string& text) {
  return std::any_of(page.texts.begin(), page.texts.end(),
                     [&](const Text& t) { return t.text == text; });
}

// The page heights of the horizontal lines of a panel.
std::vector<double> LineHeights(const Panel& panel) {
  std::vector<double> heights;
  for (const Line& line : panel.lines) {
    if (line.points.size() == 2 && line.points[0].y == line.points[1].y) {
      heights.push_back(line.points[0].y);
    }
  }
  return heights;
}

// The hours (0 for hour 1) that an area's rectangles cover, and their levels.
struct Covered {
  std::vector<int> hours;
  double lowest = 1e300;
  double highest = -1e300;
};

Covered CoveredBy(const Area& area, const PlotFrame& frame) {
  Covered covered;
  for (const auto& polygon : area.polygons) {
    double left = 1e300, right = -1e300;
    for (const Point& p : polygon) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      covered.lowest = std::min(covered.lowest, p.y);
      covered.highest = std::max(covered.highest, p.y);
    }
    for (int hour = 0; hour < 24; ++hour) {
      const double middle = frame.X(hour + 0.5);
      if (left < middle && middle < right) covered.hours.push_back(hour);
    }
  }
  std::sort(covered.hours.begin(), covered.hours.end());
  return covered;
}

// The valley up to V holds the charge: 4 hours at 400, 3 at 500 and 2 at
// 600 MW below V in [600, 700] hold 9 V - 4300 MWh.
TEST(LevelAreas, TheChargeFillsTheValleyUpToItsLevel) {
  const std::vector<double> day(test::kWorkedExampleDay.begin(), test::kWorkedExampleDay.end());
  EXPECT_NEAR(ChargeLevel(day, 4.0 / 3, 800), (4300 + 4000.0 / 3) / 9, 1e-6);
  EXPECT_NEAR(ChargeLevel(day, 0.4, 800), 500, 1e-6);  // 4 hours of 100 MW
  // More than the valley below the ceiling holds: up to the ceiling.
  EXPECT_EQ(ChargeLevel(day, 3.5, 800), 800);
  EXPECT_EQ(ChargeLevel(day, 0, 800), 400);
}

TEST(LevelAreas, ThePageDrawsTheLevelsAndWhatLiesBeyondThem) {
  const Study study = test::WorkedExampleStudy("r.txt");
  plan::PlacementOptions options;
  options.thermalMinimum = 0.8;
  options.shave = plan::ShaveRequest{800, 0.75};
  const PageLayout page = Page(study, options);
  for (const char* key : {"пиковая потребность", "P<sub>min</sub> ТЭС / K", "срезка пика",
                          "заряд накопителя", "уровень срезки"}) {
    EXPECT_TRUE(HasKey(page, key)) << key;
  }
  for (const PlacementPanel which : {PlacementPanel::winterDay, PlacementPanel::summerDay}) {
    const Panel& panel = page.panels.at(PanelIndex(which));
    const PlotFrame frame{panel.plot, panel.horizontal, panel.vertical};
    EXPECT_EQ(LineHeights(panel), (std::vector<double>{frame.Y(500), frame.Y(800)}));
    ASSERT_EQ(panel.areas.size(), 3u);
    // The peak need: every hour above 500 MW, from 500 up to the day.
    const Covered need = CoveredBy(panel.areas[0], frame);
    EXPECT_EQ(need.hours,
              (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(need.highest, frame.Y(500));
    EXPECT_EQ(need.lowest, frame.Y(1000));
    // Shaved: the hours above 800 MW; charged: those below the charge's
    // level of 625.9 MW.
    const Covered shaved = CoveredBy(panel.areas[1], frame);
    EXPECT_EQ(shaved.hours, (std::vector<int>{9, 10, 15, 16, 17, 18, 19}));
    EXPECT_EQ(shaved.highest, frame.Y(800));
    const Covered charged = CoveredBy(panel.areas[2], frame);
    EXPECT_EQ(charged.hours, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 22, 23}));
    EXPECT_EQ(charged.highest, frame.Y(400));
    EXPECT_EQ(charged.lowest, frame.Y((4300 + 4000.0 / 3) / 9));
  }
  // Without the options, none of it.
  plan::PlacementOptions zonesOnly;
  zonesOnly.zones = true;
  const PageLayout plain = Page(study, zonesOnly);
  EXPECT_FALSE(HasKey(plain, "срезка пика") || HasKey(plain, "пиковая потребность"));
}

}  // namespace
}  // namespace loadgraph::plot
