// The layout of a study's page with its placements, on the day of the
// manual's worked example (500 ... 1000 MW, W = 16.8 thousand MWh): each
// placement's strips and triangle where the placement says, pumping in the
// valley, what is left for thermal plants, the zones, the key's entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "install/command.h"
#include "plot/layout/axes.h"
#include "plot/layout/curves.h"
#include "plot/layout/layout.h"
#include "plot/layout/page_style.h"
#include "plot/page_values.h"
#include "plot/plot_studies.h"
#include "plot/read/report_reader.h"
#include "plot/tables/placed_studies.h"
#include "plot/tables/placement_tables.h"
#include "plot/tables/table.h"
#include "support/scratch.h"

namespace loadgraph::plot {
namespace {

using test::DistanceToSegment;
using test::FindText;
using test::HalfUnitX;
using test::HalfUnitY;
using test::PageSize;
using test::ValueAtX;
using test::ValueAtY;

const MeasureText kMeasure = FixedAdvance(0.64);

plan::PlacementOptions Asking(std::vector<plan::PlacementRequest> requests, bool zones = false) {
  plan::PlacementOptions options;
  options.winter = options.summer = std::move(requests);
  options.zones = zones;
  return options;
}

PlacedStudy Placed(const Study& study, const plan::PlacementOptions& options) {
  std::vector<std::string> warnings;
  return PlaceStudies(std::span(&study, 1), options, warnings).front();
}

PageLayout Page(const Study& study, const plan::PlacementOptions& options, double width = 1600,
                double height = 1000, bool fit = false) {
  return LayOutPlacementPage(study, Placed(study, options), options.zones, width, height, fit,
                             kMeasure, {}, &options);
}

const Panel& DayPanel(const PageLayout& page, StudyDay day) {
  return page.panels.at(
      PanelIndex(day == StudyDay::winter ? PlacementPanel::winterDay : PlacementPanel::summerDay));
}
const Panel& IntegralPanel(const PageLayout& page, StudyDay day) {
  return page.panels.at(PanelIndex(day == StudyDay::winter ? PlacementPanel::winterIntegral
                                                           : PlacementPanel::summerIntegral));
}

// E(P) of the example's day in thousand MWh: the day capped at P.
double Capped(double level) {
  double sum = 0;
  for (double load : test::kWorkedExampleDay) sum += std::min(load, level);
  return sum / 1000;
}

// A stretch of levels in an hour, as the strips of a band give it.
struct HourLevels {
  int hour;
  double lower, upper;
};

// The band [lower, upper] of the original day: in each hour whose load
// reaches above `lower`, from there up to the load or the band's top.
std::vector<HourLevels> BandOfDay(double lower, double upper) {
  std::vector<HourLevels> strips;
  for (int h = 0; h < 24; ++h) {
    const double load = test::kWorkedExampleDay[static_cast<std::size_t>(h)];
    if (load > lower) strips.push_back({h, lower, std::min(load, upper)});
  }
  return strips;
}

// The sides of the rectangle around a polygon, in page coordinates.
struct Bounds {
  double left, right, top, bottom;
};

Bounds BoundsOf(const std::vector<Point>& polygon) {
  Bounds b{polygon[0].x, polygon[0].x, polygon[0].y, polygon[0].y};
  for (const Point& p : polygon) {
    b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y), b.bottom = std::max(b.bottom, p.y);
  }
  return b;
}

// The stretches an area's rectangles stand for, in hours and MW.
std::vector<HourLevels> Rectangles(const Panel& panel, const Area& area) {
  std::vector<HourLevels> shown;
  for (const auto& polygon : area.polygons) {
    EXPECT_EQ(polygon.size(), 4u);
    const auto [left, right, top, bottom] = BoundsOf(polygon);
    EXPECT_NEAR(ValueAtX(panel, right) - ValueAtX(panel, left), 1, 2 * HalfUnitX(panel));
    shown.push_back({static_cast<int>(std::lround(ValueAtX(panel, left))), ValueAtY(panel, bottom),
                     ValueAtY(panel, top)});
  }
  return shown;
}

void ExpectStrips(const Panel& panel, const Area& area, const std::vector<HourLevels>& expected) {
  const std::vector<HourLevels> shown = Rectangles(panel, area);
  ASSERT_EQ(shown.size(), expected.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "hour " << expected[i].hour + 1);
    EXPECT_EQ(shown[i].hour, expected[i].hour);
    EXPECT_NEAR(shown[i].lower, expected[i].lower, HalfUnitY(panel));
    EXPECT_NEAR(shown[i].upper, expected[i].upper, HalfUnitY(panel));
  }
}

// The outline of strips of one lower level goes round them: along the
// bottom and the top of every hour, and up each side between two hours
// where their tops differ (the whole height beside an hour without a strip).
void ExpectOutlineAround(const Panel& panel, const Area& area,
                         const std::vector<HourLevels>& strips) {
  double across = 0, up = 0;
  for (const auto& line : area.outline) {
    ASSERT_EQ(line.size(), 2u);
    across += std::fabs(ValueAtX(panel, line[1].x) - ValueAtX(panel, line[0].x));
    up += std::fabs(ValueAtY(panel, line[1].y) - ValueAtY(panel, line[0].y));
  }
  std::vector<double> heights(26, 0.0);  // hour h at h + 1, none on either side
  for (const HourLevels& s : strips)
    heights[static_cast<std::size_t>(s.hour) + 1] = s.upper - s.lower;
  double sides = 0;
  for (std::size_t b = 0; b + 1 < heights.size(); ++b)
    sides += std::fabs(heights[b + 1] - heights[b]);
  // Each end of a line on a pixel's centre.
  const double lines = static_cast<double>(area.outline.size());
  EXPECT_NEAR(across, 2.0 * static_cast<double>(strips.size()), 2 * HalfUnitX(panel) * lines);
  EXPECT_NEAR(up, sides, 2 * HalfUnitY(panel) * lines);
}

// How far a page point lies from the panel's curve.
double FromCurve(const Panel& panel, Point p) {
  double nearest = INFINITY;
  for (const Curve& curve : panel.curves) {
    for (const auto& run : curve.runs) {
      for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        nearest = std::min(nearest, DistanceToSegment(p, run[i], run[i + 1]));
      }
    }
  }
  return nearest;
}

// The triangle of the band [lower, upper] of `energy`: its legs the energy
// at the lower level and the band's height, its hypotenuse's ends on the
// integral curve.
void ExpectTriangle(const Panel& panel, const Area& area, double lower, double upper,
                    double energy) {
  ASSERT_EQ(area.polygons.size(), 1u);
  const std::vector<Point>& corners = area.polygons[0];
  ASSERT_EQ(corners.size(), 3u);
  const double x[] = {Capped(lower), Capped(lower) + energy, Capped(lower) + energy};
  const double y[] = {lower, lower, upper};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(ValueAtX(panel, corners[i].x), x[i], HalfUnitX(panel)) << i;
    EXPECT_NEAR(ValueAtY(panel, corners[i].y), y[i], HalfUnitY(panel)) << i;
  }
  EXPECT_LE(FromCurve(panel, corners[0]), 1.0);
  EXPECT_LE(FromCurve(panel, corners[2]), 1.0);
  EXPECT_GT(FromCurve(panel, corners[1]), 3.0);
}

struct PlantCase {
  const char* name;
  std::vector<plan::PlacementRequest> requests;
  std::size_t shown;  // the placement looked at
  double lower, upper, energy;
};

// The worked example's plants: the band of each case, in every hour whose
// load reaches into it, and its triangle.
TEST(LayOutPlacementPage, EachBandAndTriangleSitsWhereThePlacementSays) {
  const PlantCase cases[] = {
      {"energy: the top band", {plan::Plant{"ГЭС", 300, 1.5}}, 0, 750, 1000, 1.5},
      {"capacity: a band below the top", {plan::Plant{"ГЭС", 200, 1.35}}, 0, 750, 950, 1.35},
      {"spill: the lowest band", {plan::Plant{"ГЭС", 200, 5.0}}, 0, 200, 400, 4.8},
      {"energy on what the first leaves",
       {plan::Plant{"first", 250, 1.5}, plan::Plant{"second", 150, 1.25}},
       1,
       650,
       750,
       1.25},
  };
  const Study study = test::WorkedExampleStudy("example.txt");
  for (const PlantCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PageLayout page = Page(study, Asking(c.requests));
    for (const StudyDay day : kStudyDays) {
      SCOPED_TRACE(DayName(day));
      const Panel& daily = DayPanel(page, day);
      const Panel& integral = IntegralPanel(page, day);
      ASSERT_EQ(daily.areas.size(), c.requests.size());
      ASSERT_EQ(integral.areas.size(), c.requests.size());
      ExpectStrips(daily, daily.areas[c.shown], BandOfDay(c.lower, c.upper));
      ExpectOutlineAround(daily, daily.areas[c.shown], BandOfDay(c.lower, c.upper));
      ExpectTriangle(integral, integral.areas[c.shown], c.lower, c.upper, c.energy);
    }
  }
}

// A plant placed on what a plant in the middle of the day leaves takes two
// bands of the original day's levels: the strips of both, a triangle each.
TEST(LayOutPlacementPage, APlantAboveAndBelowAnotherHasATriangleForEachBand) {
  const Study study = test::WorkedExampleStudy("example.txt");
  // The first takes [750, 950]; on what it leaves (the day capped at 750,
  // the hours above 950 lowered by 200 to 800) the second, 100 MW of all
  // the 0.65 thousand MWh above 700, the band [700, 800]: [700, 750] and
  // [950, 1000] of the day.
  const PageLayout page =
      Page(study, Asking({plan::Plant{"first", 200, 1.35}, plan::Plant{"second", 100, 0.65}}));
  const Panel& daily = DayPanel(page, StudyDay::winter);
  const Panel& integral = IntegralPanel(page, StudyDay::winter);
  ASSERT_EQ(daily.areas.size(), 2u);
  std::vector<HourLevels> expected = BandOfDay(700, 750);
  for (const HourLevels& top : BandOfDay(950, 1000)) expected.push_back(top);
  std::sort(expected.begin(), expected.end(), [](const HourLevels& a, const HourLevels& b) {
    return a.hour != b.hour ? a.hour < b.hour : a.lower < b.lower;
  });
  ExpectStrips(daily, daily.areas[1], expected);
  ASSERT_EQ(integral.areas.size(), 3u);
  ExpectTriangle(integral, integral.areas[1], 700, 750, Capped(750) - Capped(700));
  ExpectTriangle(integral, integral.areas[2], 950, 1000, Capped(1000) - Capped(950));
  EXPECT_NEAR(Capped(750) - Capped(700) + Capped(1000) - Capped(950), 0.65, 1e-12);
}

// The level a line over a plot stands at, when it is one.
double LevelOf(const Panel& panel, const Line& line) {
  EXPECT_EQ(line.points.size(), 2u);
  EXPECT_EQ(line.points.front().y, line.points.back().y);
  EXPECT_EQ(line.points.front().x, panel.plot.left);
  EXPECT_EQ(line.points.back().x, panel.plot.left + panel.plot.width);
  return ValueAtY(panel, line.points.front().y);
}

// Pumped storage of the worked example after a plant: its generation at
// the top of what the plant leaves, its pumping between the valley and V,
// the line of what is left for thermal plants over them.
TEST(LayOutPlacementPage, PumpingFillsTheValleyAndTheThermalLineIsWhatIsLeft) {
  const Study study = test::WorkedExampleStudy("example.txt");
  // NG = NP = 200, eta 0.75, AMAX 0.825: U = 825, V = 600.
  const plan::PlacementOptions options =
      Asking({plan::PumpedStorage{"ГАЭС", 200, 200, 0.75, 0.825}});
  const PageLayout page = Page(study, options);
  for (const StudyDay day : kStudyDays) {
    SCOPED_TRACE(DayName(day));
    const Panel& daily = DayPanel(page, day);
    ASSERT_EQ(daily.areas.size(), 2u);
    ExpectStrips(daily, daily.areas[0], BandOfDay(825, 1000));
    std::vector<HourLevels> valley;
    for (int h = 0; h < 24; ++h) {
      const double load = test::kWorkedExampleDay[static_cast<std::size_t>(h)];
      if (load < 600) valley.push_back({h, load, 600});
    }
    ExpectStrips(daily, daily.areas[1], valley);
    EXPECT_NE(daily.areas[0].fill, daily.areas[1].fill);
    ASSERT_EQ(daily.lines.size(), 1u);
    const Line& thermal = daily.lines[0];
    ASSERT_EQ(thermal.points.size(), 48u);
    for (std::size_t h = 0; h < 24; ++h) {
      const double left = std::clamp(test::kWorkedExampleDay[h], 600.0, 825.0);
      for (const Point& p : {thermal.points[2 * h], thermal.points[2 * h + 1]}) {
        EXPECT_NEAR(ValueAtY(daily, p.y), left, HalfUnitY(daily)) << h;
      }
      EXPECT_NEAR(ValueAtX(daily, thermal.points[2 * h].x), h, HalfUnitX(daily));
      EXPECT_NEAR(ValueAtX(daily, thermal.points[2 * h + 1].x), h + 1, HalfUnitX(daily));
    }
  }
}

// With --zones each plot of a day is crossed at Pmin = 400 and Pmean = 700
// MW, and its integral curve names the zones beside them; without, neither.
TEST(LayOutPlacementPage, TheZonesBoundariesStandAtTheMinimumAndTheMean) {
  const Study study = test::WorkedExampleStudy("example.txt");
  for (const bool zones : {true, false}) {
    SCOPED_TRACE(zones ? "--zones" : "no --zones");
    const PageLayout page = Page(study, Asking({plan::Plant{"ГЭС", 300, 1.5}}, zones));
    for (const StudyDay day : kStudyDays) {
      for (const Panel* panel : {&DayPanel(page, day), &IntegralPanel(page, day)}) {
        std::vector<double> levels;
        for (const Line& line : panel->lines) {
          const CurveStyle& style = page.styles.at(line.style);
          if (style.dash == kZoneDash) levels.push_back(LevelOf(*panel, line));
        }
        ASSERT_EQ(levels.size(), zones ? 2u : 0u);
        if (!zones) continue;
        EXPECT_NEAR(levels[0], 400, HalfUnitY(*panel));
        EXPECT_NEAR(levels[1], 700, HalfUnitY(*panel));
      }
    }
    int named = 0;
    for (const Text& t : page.texts) {
      const bool zone = t.text.ends_with(" зона");
      named += zone;
      if (!zone) continue;
      EXPECT_TRUE(t.markup);
      // Each between its boundaries, in one of the integral curves.
      const Panel* panel = nullptr;
      for (const StudyDay day : kStudyDays) {
        const Panel& p = IntegralPanel(page, day);
        if (t.at.y > p.plot.top && t.at.y < p.plot.top + p.plot.height) panel = &p;
      }
      ASSERT_NE(panel, nullptr) << t.text;
      EXPECT_GE(t.at.x, panel->plot.left);
      EXPECT_LE(t.at.x + t.maxWidth, panel->plot.left + panel->plot.width);
      const double level = ValueAtY(*panel, t.at.y);
      const double range[][2] = {{0, 400}, {400, 700}, {700, 1000}};
      const std::size_t zoneIndex = t.text == "базовая зона"       ? 0
                                    : t.text == "полупиковая зона" ? 1
                                                                   : 2;
      EXPECT_GT(level, range[zoneIndex][0]) << t.text;
      EXPECT_LT(level, range[zoneIndex][1]) << t.text;
    }
    // The integral curve shows the levels the plant takes: the zones whose
    // boundary it shows are named (two at the minimum, one at the mean).
    int shown = 0;
    for (const StudyDay day : kStudyDays) {
      const Axis& levels = IntegralPanel(page, day).vertical;
      for (const auto& [level, names] : {std::pair{400.0, 2}, std::pair{700.0, 1}}) {
        if (level >= levels.min && level < levels.max) shown += names;
      }
    }
    EXPECT_GT(shown, 0);
    EXPECT_EQ(named, zones ? shown : 0);
    EXPECT_EQ(FindText(page, "границы зон") != nullptr, zones);
  }
}

// The text of a key's entry: the one just right of its sample.
const Text& KeyText(const PageLayout& page, double right, double middle) {
  const Text* found = nullptr;
  for (const Text& t : page.texts) {
    if (std::fabs(t.at.y - middle) > 0.5 || t.at.x < right) continue;
    if (found == nullptr || t.at.x < found->at.x) found = &t;
  }
  EXPECT_NE(found, nullptr);
  static const Text none;
  return found != nullptr ? *found : none;
}

// Whether an area of the panel covers the point of an hour and a level.
const Area* AreaAt(const Panel& panel, double hour, double level) {
  const double x = PageX(panel.plot, panel.horizontal, hour);
  const double y = PageY(panel.plot, panel.vertical, level);
  for (const Area& area : panel.areas) {
    for (const auto& polygon : area.polygons) {
      const auto [left, right, top, bottom] = BoundsOf(polygon);
      if (x > left && x < right && y > top && y < bottom) return &area;
    }
  }
  return nullptr;
}

// Two plants, then pumped storage (its generation and its pumping): four key
// entries, each a sample of the very fill record its areas are drawn in, in
// fills whose hatchings all differ; the lines' samples in their lines'
// styles; the names shown as they are.
TEST(LayOutPlacementPage, EachKeySampleIsDrawnFromItsPlacementsFill) {
  const Study study = test::WorkedExampleStudy("example.txt");
  const plan::PlacementOptions options =
      Asking({plan::Plant{"ГЭС-1 <b>", 250, 1.5}, plan::Plant{"ГЭС-2", 150, 1.25},
              plan::PumpedStorage{"ГАЭС", 100, 200, 0.75, 0.75}},
             true);
  const PageLayout page = Page(study, options);
  ASSERT_EQ(page.fills.size(), 4u);
  ASSERT_EQ(page.swatches.size(), 4u);
  for (std::size_t a = 0; a < page.fills.size(); ++a) {
    for (std::size_t b = a + 1; b < page.fills.size(); ++b) {
      EXPECT_NE(page.fills[a].hatch, page.fills[b].hatch) << a << " " << b;
    }
  }
  // Where each entry's areas are: the bands [750, 1000], [650, 750] and
  // the generation [600, 650] in hour 18, the pumping in hour 4.
  struct Entry {
    const char* text;
    double hour, level;
  };
  const Entry entries[] = {{"ГЭС-1 <b>", 17.5, 875},
                           {"ГЭС-2", 17.5, 700},
                           {"ГАЭС", 17.5, 625},
                           {"ГАЭС (насосный режим)", 3.5, 450}};
  for (std::size_t i = 0; i < 4; ++i) {
    const Swatch& swatch = page.swatches[i];
    const Text& text =
        KeyText(page, swatch.box.left + swatch.box.width, swatch.box.top + swatch.box.height / 2);
    EXPECT_EQ(text.text, entries[i].text);
    EXPECT_FALSE(text.markup) << text.text;
    for (const StudyDay day : kStudyDays) {
      const Area* area = AreaAt(DayPanel(page, day), entries[i].hour, entries[i].level);
      ASSERT_NE(area, nullptr) << entries[i].text;
      EXPECT_EQ(area->fill, swatch.fill) << entries[i].text;
    }
  }
  // The triangles of the plants and of the generation, not of the pumping.
  for (const StudyDay day : kStudyDays) {
    const Panel& integral = IntegralPanel(page, day);
    ASSERT_EQ(integral.areas.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(integral.areas[i].fill, page.swatches[i].fill);
  }
  // The key above each plot of a day shows the style of the day's curve.
  for (const StudyDay day : kStudyDays) {
    for (const Panel* panel : {&DayPanel(page, day), &IntegralPanel(page, day)}) {
      ASSERT_EQ(panel->curves.size(), 1u);
      int keys = 0;
      for (const Sample& s : page.samples) {
        const bool above = s.from.y < panel->plot.top && s.from.y > panel->plot.top - 40 &&
                           s.from.x > panel->plot.left &&
                           s.to.x < panel->plot.left + panel->plot.width;
        if (!above) continue;
        ++keys;
        EXPECT_EQ(s.style, panel->curves[0].style);
      }
      EXPECT_EQ(keys, 1);
    }
  }
  std::vector<std::size_t> lineStyles;
  for (const StudyDay day : kStudyDays) {
    for (const Line& line : DayPanel(page, day).lines) lineStyles.push_back(line.style);
  }
  for (const char* own : {"нагрузка ТЭС", "границы зон"}) {
    const Text* text = FindText(page, own);
    ASSERT_NE(text, nullptr) << own;
    EXPECT_TRUE(text->markup);
    const Sample* sample = nullptr;
    for (const Sample& s : page.samples) {
      if (std::fabs(s.from.y - text->at.y) < 0.5 && s.to.x < text->at.x &&
          (sample == nullptr || s.to.x > sample->to.x)) {
        sample = &s;
      }
    }
    ASSERT_NE(sample, nullptr) << own;
    EXPECT_NE(std::find(lineStyles.begin(), lineStyles.end(), sample->style), lineStyles.end())
        << own;
    EXPECT_FALSE(page.styles.at(sample->style).marker.has_value());
  }
}

// A day with a load missing is drawn with its curves alone; the other day
// with its placements. Every coordinate is finite on every page size.
TEST(LayOutPlacementPage, ADayNotPlacedIsDrawnWithoutPlacements) {
  Study study = test::WorkedExampleStudy("example.txt");
  study.summerHourly[3].reset();
  const plan::PlacementOptions options = Asking(
      {plan::Plant{"ГЭС", 300, 1.5}, plan::PumpedStorage{"ГАЭС", 200, 200, 0.75, 0.825}}, true);
  struct Size {
    double width, height;
    bool fit;
  };
  for (const Size size : {Size{1600, 1000, false}, Size{841.89, 595.28, true}, Size{640, 400, true},
                          Size{10000, 10000, false}, Size{640, 10000, false}}) {
    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
    const PageLayout page = Page(study, options, size.width, size.height, size.fit);
    ASSERT_EQ(page.panels.size(), 5u);
    EXPECT_EQ(DayPanel(page, StudyDay::winter).areas.size(), 3u);
    EXPECT_EQ(DayPanel(page, StudyDay::winter).lines.size(), 3u);
    EXPECT_TRUE(DayPanel(page, StudyDay::summer).areas.empty());
    EXPECT_TRUE(DayPanel(page, StudyDay::summer).lines.empty());
    EXPECT_TRUE(IntegralPanel(page, StudyDay::summer).areas.empty());
    EXPECT_EQ(DayPanel(page, StudyDay::summer).curves.size(), 1u);
    EXPECT_EQ(page.swatches.size(), 3u);
    const auto finite = [](Point p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    for (const Panel& panel : page.panels) {
      EXPECT_GT(panel.plot.height, 0);
      EXPECT_GE(panel.plot.top, 0);
      EXPECT_LE(panel.plot.top + panel.plot.height, page.height);
      for (const Area& area : panel.areas) {
        for (const auto& polygon : area.polygons) {
          for (const Point& p : polygon) EXPECT_TRUE(finite(p));
        }
      }
      for (const Line& line : panel.lines) {
        for (const Point& p : line.points) EXPECT_TRUE(finite(p));
      }
    }
    for (const Text& t : page.texts) {
      EXPECT_TRUE(finite(t.at)) << t.text;
      EXPECT_GE(t.at.y, 0) << t.text;
      EXPECT_LE(t.at.y, page.height) << t.text;
    }
  }
}

// A name of a placement far wider than any line of the key.
std::string LongName(std::size_t i) {
  std::string name;
  while (name.size() < 600) name += "гидроаккумулирующая электростанция ";
  return name + std::to_string(i);
}

// The worked example's study with the longest legend a study has: a long
// name and every note the program gives.
Study FullyNotedStudy() {
  Study study = test::WorkedExampleStudy("example.txt", LongName(0));
  study.pageNotes = {"исходные данные не восстановлены",
                     "зимние сутки, час 4: 126427 МВт — выше годового максимума 120000 МВт; "
                     "коэффициенты модели продолжены за пределы их диапазона",
                     "летние сутки, час 3: -5 МВт — ниже нуля"};
  return study;
}

// `count` pumped-storage plants of the longest names, each two entries of
// the key, and the zones' line as well.
plan::PlacementOptions PumpedStorages(std::size_t count) {
  std::vector<plan::PlacementRequest> requests;
  for (std::size_t i = 0; i < count; ++i) {
    requests.push_back(plan::PumpedStorage{LongName(i), 10, 10, 0.75, std::nullopt});
  }
  return Asking(std::move(requests), true);
}

// The least share of its height, against the page of one plant, that a
// plot of the page keeps.
double LeastShareOfHeight(const Study& study, const plan::PlacementOptions& options,
                          PageSize size) {
  const PageLayout alone =
      Page(study, Asking({plan::Plant{"ГЭС", 300, 1.5}}), size.width, size.height);
  const PageLayout full = Page(study, options, size.width, size.height);
  double least = 1;
  for (std::size_t p = 0; p < full.panels.size(); ++p) {
    least = std::min(least, full.panels[p].plot.height / alone.panels[p].plot.height);
  }
  return least;
}

// The most placements a page takes, the most key entries each: on every
// page size each plot keeps at least half the height it has with one
// plant, and the key stands between the axes' names and the foot of the
// page, its entries apart. One more would leave a plot less than half its
// height on a page of the design's shape.
TEST(LayOutPlacementPage, AFullKeyKeepsHalfThePlotsHeightAndStaysOnThePage) {
  const Study study = FullyNotedStudy();
  const plan::PlacementOptions most = PumpedStorages(kMostPlacementsOnAPage);
  for (const PageSize size : test::kPageSizes) {
    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
    EXPECT_GE(LeastShareOfHeight(study, most, size), 0.5);
    const PageLayout page = Page(study, most, size.width, size.height);
    ASSERT_EQ(page.swatches.size(), 2 * kMostPlacementsOnAPage);
    const double line = 1.25 * kFontSize * page.scale;
    double bandTop = 0;
    for (const Text& t : page.texts) {
      if (t.role == TextRole::axisName) bandTop = std::max(bandTop, t.at.y + line);
    }
    std::vector<const Text*> entries;
    for (const Text& t : page.texts) {
      if (t.role != TextRole::legend || t.at.y < bandTop) continue;
      EXPECT_LE(t.at.y + line / 2, page.height) << t.text.substr(0, 40);
      EXPECT_GT(t.maxWidth, 0) << t.text.substr(0, 40);
      EXPECT_LE(t.at.x + t.maxWidth, page.width) << t.text.substr(0, 40);
      entries.push_back(&t);
    }
    // The study's name, each fill's entry, the lines'.
    EXPECT_EQ(entries.size(), 1 + 2 * kMostPlacementsOnAPage + 2);
    // Each text as wide as it is, or as its room where it is cut short.
    const auto right = [&](const Text* t) {
      return t->at.x + std::min(t->maxWidth, kMeasure(t->text, t->markup, kFontSize * page.scale));
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        const Text* a = entries[i];
        const Text* b = entries[j];
        const bool apartAcross = a->at.x >= right(b) || b->at.x >= right(a);
        EXPECT_TRUE(apartAcross || std::fabs(a->at.y - b->at.y) >= line) << j << " and " << i;
      }
    }
    for (const Swatch& swatch : page.swatches) {
      EXPECT_GE(swatch.box.top, bandTop);
      EXPECT_LE(swatch.box.top + swatch.box.height, page.height);
      EXPECT_LE(swatch.box.left + swatch.box.width, page.width);
    }
  }
  EXPECT_LT(LeastShareOfHeight(study, PumpedStorages(kMostPlacementsOnAPage + 1), {1600, 1000}),
            0.5);
}

// Each text of a page is measured once at each size it is set in, however
// often the title block, the legend and the key plan with it: on the page
// of many studies of long names and notes, and on the page of placements
// of long names.
TEST(LayOutPage, EachTextIsMeasuredOnce) {
  std::map<std::tuple<std::string, bool, double>, int> measured;
  const MeasureText counting = [&](std::string_view text, bool markup, double size) {
    ++measured[{std::string(text), markup, size}];
    return kMeasure(text, markup, size);
  };
  std::vector<Study> studies;
  for (std::size_t i = 0; i < 30; ++i) {
    studies.push_back(FullyNotedStudy());
    studies.back().name = LongName(i);
  }
  const Study study = FullyNotedStudy();
  for (const PageSize size : {PageSize{1600, 1000}, PageSize{640, 400}}) {
    for (const std::size_t count : {std::size_t{1}, studies.size()}) {
      measured.clear();
      LayOutPage(std::span(studies).first(count), size.width, size.height, false, counting);
      EXPECT_FALSE(measured.empty());
      for (const auto& [text, times] : measured) {
        EXPECT_EQ(times, 1) << count << " studies: " << std::get<0>(text).substr(0, 60);
      }
    }
    measured.clear();
    const plan::PlacementOptions options = PumpedStorages(kMostPlacementsOnAPage);
    LayOutPlacementPage(study, Placed(study, options), true, size.width, size.height, false,
                        counting);
    EXPECT_TRUE(measured.contains({LongName(1), false, kFontSize * size.height / 1000}));
    for (const auto& [text, times] : measured) {
      EXPECT_EQ(times, 1) << "placements: " << std::get<0>(text).substr(0, 60);
    }
  }
}

// The README's placement: the centre at 60000 MW and 6000 hours of use (its
// sample report) with a hydro plant of 8000 MW and 30 (winter) or 25
// (summer) thousand MWh, and under it a pumped-storage plant of 3000 MW each
// way at 0.75 generating 15.
Study CentreSample() {
  std::vector<std::string> warnings;
  return ParseReport(testing::ReadFile(testing::SourceDir() / "doc/examples/centre.txt"),
                     "centre.txt", warnings);
}

plan::PlacementOptions ReadmePlacement() {
  plan::PlacementOptions options;
  const plan::PumpedStorage pumped{"ГАЭС", 3000, 3000, 0.75, 15};
  options.winter = {plan::Plant{"ГЭС", 8000, 30}, pumped};
  options.summer = {plan::Plant{"ГЭС", 8000, 25}, pumped};
  options.zones = true;
  return options;
}

double PolygonWidth(const std::vector<Point>& polygon) {
  const auto [least, most] = std::minmax_element(
      polygon.begin(), polygon.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
  return most->x - least->x;
}

// A placed day's integral curve spans the levels and energies its
// placements take: the smallest triangle of the README's placement spans at
// least 15 % of the plot's width on every page size, with or without --fit,
// the triangles over the curve, the curve thinner than on the page of
// studies, its levels labelled at its left.
TEST(LayOutPlacementPage, TheIntegralCurveShowsTheRangeThePlacementsTake) {
  const Study study = CentreSample();
  const plan::PlacementOptions options = ReadmePlacement();
  for (const PageSize size : test::kPageSizes) {
    for (const bool fit : {false, true}) {
      SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height << (fit ? " fit" : ""));
      const PageLayout page = Page(study, options, size.width, size.height, fit);
      const PageLayout studies =
          LayOutPage(std::span(&study, 1), size.width, size.height, fit, kMeasure);
      for (const StudyDay day : kStudyDays) {
        const Panel& panel = IntegralPanel(page, day);
        EXPECT_TRUE(panel.areasOverCurves);
        std::size_t triangles = 0;
        for (const Area& area : panel.areas) {
          for (const auto& polygon : area.polygons) {
            ++triangles;
            EXPECT_GE(PolygonWidth(polygon), 0.15 * panel.plot.width);
          }
        }
        EXPECT_GE(triangles, 2u);
        // Every corner of a triangle inside the plot.
        for (const Area& area : panel.areas) {
          for (const auto& polygon : area.polygons) {
            for (const Point& p : polygon) {
              EXPECT_GE(p.x, panel.plot.left - 0.5);
              EXPECT_LE(p.x, panel.plot.left + panel.plot.width + 0.5);
              EXPECT_GE(p.y, panel.plot.top - 0.5);
              EXPECT_LE(p.y, panel.plot.top + panel.plot.height + 0.5);
            }
          }
        }
        ASSERT_EQ(panel.curves.size(), 1u);
        const int series = static_cast<int>(day);
        EXPECT_LT(page.styles.at(panel.curves[0].style).width,
                  studies.styles.at(StudyStyleIndex(0, series)).width);
        // The lowest level's label left of the plot, at its foot.
        const std::string lowest = TickLabel(panel.vertical.min, panel.vertical.step);
        bool labelled = false;
        for (const Text& t : page.texts) {
          labelled |= t.text == lowest && t.align == Align::end && t.at.x < panel.plot.left &&
                      std::fabs(t.at.y - (panel.plot.top + panel.plot.height)) < 1;
        }
        EXPECT_TRUE(labelled) << lowest;
      }
    }
  }
}

// A plant placed after a pumped-storage plant, whose band reaches down into
// the hours that plant pumps: the daily graph draws what it gives from the
// pumping too, and its triangles' energy is its energy.
TEST(LayOutPlacementPage, AnOutputFromPumpingIsDrawnAndCounted) {
  const Study study = test::WorkedExampleStudy("example.txt");
  const plan::PlacementOptions options = Asking(
      {plan::PumpedStorage{"ГАЭС", 200, 200, 0.75, std::nullopt}, plan::Plant{"ГЭС", 1000, 14}});
  const PlacedStudy placed = Placed(study, options);
  const PageLayout page = Page(study, options);
  for (const StudyDay day : kStudyDays) {
    const plan::Placement& plant = placed.Of(day).placed->placements.at(1);
    ASSERT_GT(plant.zones.pumpedLoad, 0.1) << "the plant takes none of the pumping";
    // The plant's fill is the third of the key's: the pumped storage's
    // generation and pumping come first.
    const std::size_t fill = 2;
    double triangles = 0;
    const Panel& integral = IntegralPanel(page, day);
    for (const Area& area : integral.areas) {
      if (area.fill != fill) continue;
      for (const auto& polygon : area.polygons) {
        const auto [least, most] =
            std::minmax_element(polygon.begin(), polygon.end(),
                                [](const Point& a, const Point& b) { return a.x < b.x; });
        triangles += ValueAtX(integral, most->x) - ValueAtX(integral, least->x);
      }
    }
    EXPECT_NEAR(triangles, plant.energy, 4 * HalfUnitX(integral));
    double drawn = 0;  // MWh: each rectangle an hour wide
    std::size_t rectangles = 0;
    const Panel& daily = DayPanel(page, day);
    for (const Area& area : daily.areas) {
      if (area.fill != fill) continue;
      for (const auto& polygon : area.polygons) {
        drawn += ValueAtY(daily, polygon[2].y) - ValueAtY(daily, polygon[0].y);
        ++rectangles;
      }
    }
    // Each rectangle's top and foot on a pixel's centre.
    EXPECT_NEAR(drawn / 1000, plant.energy,
                static_cast<double>(rectangles) * 2 * HalfUnitY(daily) / 1000);
  }
}

// The texts of a day's table: those set smaller than the page's font, in
// the day's row.
std::vector<const Text*> TableTexts(const PageLayout& page, StudyDay day) {
  const Panel& row = DayPanel(page, day);
  std::vector<const Text*> texts;
  for (const Text& t : page.texts) {
    if (t.share < 1 && t.at.y >= row.plot.top && t.at.y <= row.plot.top + row.plot.height) {
      texts.push_back(&t);
    }
  }
  return texts;
}

bool HasText(const std::vector<const Text*>& texts, const std::string& text) {
  return std::any_of(texts.begin(), texts.end(), [&](const Text* t) { return t->text == text; });
}

// Each day's table beside its plots names each placement, what was asked
// of it and what it was given, the thermal plants and, with a thermal
// minimum, the peak need, and with --zones the zones' energies; its
// figures are the plants table's, rounded as a text table shows them; it
// stands right of the integral curve, in the day's row, its texts apart.
TEST(LayOutPlacementPage, EachDaysTableShowsWhatWasAskedAndPlaced) {
  const Study study = CentreSample();
  struct Case {
    const char* what;
    bool zones;
    std::optional<double> thermalMinimum;
  };
  for (const Case c : {Case{"zones", true, {}}, Case{"no zones", false, {}},
                       Case{"thermal minimum", false, 0.8}}) {
    SCOPED_TRACE(c.what);
    plan::PlacementOptions options = ReadmePlacement();
    options.zones = c.zones;
    options.thermalMinimum = c.thermalMinimum;
    const PlacedStudy placed = Placed(study, options);
    const Table plants = PlacementTableOf(PlacementTable::plants, std::span(&study, 1),
                                          std::span(&placed, 1), options);
    for (const PageSize size : test::kPageSizes) {
      SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
      const PageLayout page = Page(study, options, size.width, size.height);
      for (const StudyDay day : kStudyDays) {
        const std::vector<const Text*> texts = TableTexts(page, day);
        const bool winter = day == StudyDay::winter;
        for (const char* text : {"ГЭС", "ГАЭС", "ТЭС", "8000.0", "3000.0", "0.750", "15.000",
                                 "20.000", "5.000", "energy", "случай", "η"}) {
          EXPECT_TRUE(HasText(texts, text)) << text;
        }
        EXPECT_TRUE(HasText(texts, winter ? "30.000" : "25.000"));
        EXPECT_EQ(HasText(texts, "Э<sub>баз</sub>, тыс. МВт·ч"), c.zones);
        EXPECT_EQ(HasText(texts, "пиковая"), c.thermalMinimum.has_value());
        // The plants table's figures of the day: working, reserve, energy.
        for (const auto& row : plants.rows) {
          if (std::get<std::string>(row[1]) != DayName(day)) continue;
          for (const std::size_t column : {8u, 9u, 10u}) {
            if (const auto* number = std::get_if<TableNumber>(&row[column])) {
              EXPECT_TRUE(HasText(texts, RoundedText(*number))) << RoundedText(*number);
            }
          }
        }
        const Panel& integral = IntegralPanel(page, day);
        for (const Text* t : texts) {
          EXPECT_GT(t->at.x - (t->align == Align::end ? t->maxWidth : 0),
                    integral.plot.left + integral.plot.width)
              << t->text;
          EXPECT_LE(t->at.x + (t->align == Align::end ? 0 : t->maxWidth), page.width) << t->text;
        }
        // No two texts on one line overlap.
        const auto span = [&](const Text* t) {
          const double w = kMeasure(t->text, t->markup, kFontSize * page.scale * t->share);
          return t->align == Align::end ? std::pair{t->at.x - w, t->at.x}
                                        : std::pair{t->at.x, t->at.x + w};
        };
        for (std::size_t i = 0; i < texts.size(); ++i) {
          for (std::size_t j = 0; j < i; ++j) {
            if (std::fabs(texts[i]->at.y - texts[j]->at.y) > 1e-9) continue;
            const auto a = span(texts[i]), b = span(texts[j]);
            EXPECT_TRUE(a.second <= b.first || b.second <= a.first)
                << texts[i]->text << " / " << texts[j]->text;
          }
        }
      }
    }
  }
}

// The most placements a page takes: their tables, set smaller, still fit
// the rows and the page.
TEST(LayOutPlacementPage, TheTablesOfTheMostPlacementsFit) {
  const Study study = FullyNotedStudy();
  const plan::PlacementOptions most = PumpedStorages(kMostPlacementsOnAPage);
  for (const PageSize size : test::kPageSizes) {
    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
    const PageLayout page = Page(study, most, size.width, size.height);
    for (const StudyDay day : kStudyDays) {
      const std::vector<const Text*> texts = TableTexts(page, day);
      // The names, the thermal plants and the labels at least.
      EXPECT_GE(texts.size(), kMostPlacementsOnAPage + 1 + 13);
      const Panel& row = DayPanel(page, day);
      for (const Text* t : texts) {
        const double half = 0.65 * kFontSize * page.scale * t->share;
        EXPECT_GE(t->at.y - half, row.plot.top - 1);
        EXPECT_LE(t->at.y + half, row.plot.top + row.plot.height + 1);
        EXPECT_LE(t->at.x + (t->align == Align::end ? 0 : t->maxWidth), page.width);
      }
    }
  }
}

// The page's texts name the study by its inputs, also after a label, with
// its notes whole and in Russian, and its plants with what was asked of
// them: on the page of placements and on the page of studies alike.
TEST(LayOutPlacementPage, ThePagesTextsNameTheStudyItsInputsAndItsPlants) {
  const std::string inputs = "Центр · 60000 МВт · 6000 ч";
  struct Case {
    const char* name;
    std::string inputsName;
    std::vector<std::string> notes;
    std::string shown;
  };
  const Case cases[] = {
      {"Центр · 60000 МВт · 6000 ч", inputs, {}, inputs},
      {"Центр · 60000 МВт · 6000 ч (a.txt)", inputs, {}, inputs + " (a.txt)"},
      {"Вариант А", inputs, {}, "Вариант А · " + inputs},
      {"Вариант А", "", {"исходные данные не восстановлены"}, "Вариант А"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Study study = CentreSample();
    study.name = c.name;
    study.inputsName = c.inputsName;
    study.pageNotes = c.notes;
    const plan::PlacementOptions options = ReadmePlacement();
    for (const PageSize size : {PageSize{1600, 1000}, PageSize{841.89, 595.28}}) {
      const PageLayout placedPage = Page(study, options, size.width, size.height);
      const PageLayout studyPage =
          LayOutPage(std::span(&study, 1), size.width, size.height, false, kMeasure);
      for (const PageLayout* page : {&placedPage, &studyPage}) {
        int named = 0;  // the title and the legend
        for (const Text& t : page->texts) named += t.text == c.shown;
        EXPECT_EQ(named, 2);
        for (const std::string& note : c.notes) {
          const Text* text = FindText(*page, note);
          ASSERT_NE(text, nullptr) << note;
          EXPECT_EQ(text->role, TextRole::note);
          EXPECT_GE(text->maxWidth, kMeasure(note, false, kFontSize * page->scale));
        }
      }
      for (const StudyDay day : kStudyDays) {
        const std::vector<const Text*> table = TableTexts(placedPage, day);
        for (const char* text : {"ГЭС", "ГАЭС", "8000.0", "3000.0", "0.750", "15.000"}) {
          EXPECT_TRUE(HasText(table, text)) << text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace loadgraph::plot
