// The layout of a planned study's pages, on the study of the example plan
// (centre, 60000 MW, 6000 h, 2027, a hydro and a pumped-storage plant):
// the map's cells in the palette where the hours' loads say, the curve
// from the year's maximum with the energies as its areas, the bars' parts
// as high as their MW, the warnings whole, and every text on the page and
// apart from the others at every page size the companions draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plan/year_warnings.h"
#include "plot/layout/balance_page.h"
#include "plot/layout/page_style.h"
#include "plot/layout/plan_pages.h"
#include "plot/layout/year_page.h"
#include "support/plot/page_values.h"
#include "support/plot/planned_study.h"

namespace loadgraph::plot {
namespace {

using test::ValueAtX;
using test::ValueAtY;

const MeasureText kMeasure = FixedAdvance(0.64);

const PlannedStudy& Example() {
  static const PlannedStudy study = test::Planned({2, 60000, 6000}, "Центр 2027");
  return study;
}

double Luma(const Colour& c) {
  return 0.299 * c.red + 0.587 * c.green + 0.114 * c.blue;
}

TEST(PlanPalette, RunsFromItsFirstColourToItsLastAndGetsLighterAllAlong) {
  EXPECT_EQ(PaletteColour(0), kPalette.front());
  EXPECT_EQ(PaletteColour(1), kPalette.back());
  EXPECT_EQ(PaletteColour(-3), kPalette.front());
  EXPECT_EQ(PaletteColour(7), kPalette.back());
  constexpr int kSteps = 1000;
  for (int i = 1; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    EXPECT_GT(Luma(PaletteColour(t)), Luma(PaletteColour(t - 1.0 / kSteps))) << t;
  }
  // Light enough at the top and dark enough at the bottom to tell the
  // loads apart in grey.
  EXPECT_GT(Luma(kPalette.back()) - Luma(kPalette.front()), 0.6);
}

const ColourMap& HourMapOf(const PageLayout& page) {
  return page.maps.at(0);
}

// Each hour's cell has the palette's colour of its load between the year's
// lowest and highest: the peak hour the last colour, the lowest the first,
// hour 1 of each day in the bottom row.
TEST(YearPage, EachHoursCellHasThePalettesColourOfItsLoad) {
  const PlannedStudy& study = Example();
  const PageLayout page = LayOutYearPage(study, "plan.toml", 1600, 1000, kMeasure);
  const ColourMap& map = HourMapOf(page);
  const std::vector<double>& hourly = study.year.hourly;
  ASSERT_EQ(map.columns, 365);
  ASSERT_EQ(map.rows, 24);
  ASSERT_EQ(map.cells.size(), hourly.size());
  const Panel& panel = page.panels.at(PanelIndex(YearPanel::map));
  EXPECT_EQ(map.box.left, panel.plot.left);
  EXPECT_EQ(map.box.width, panel.plot.width);
  const auto cell = [&](std::size_t hour) {
    const std::size_t day = hour / 24, h = hour % 24;
    return map.cells[(23 - h) * 365 + day];
  };
  const std::size_t peak = std::max_element(hourly.begin(), hourly.end()) - hourly.begin();
  const std::size_t lowest = std::min_element(hourly.begin(), hourly.end()) - hourly.begin();
  EXPECT_EQ(hourly[peak], study.year.maximum);
  EXPECT_EQ(cell(peak), kPalette.back());
  EXPECT_EQ(cell(lowest), kPalette.front());
  for (std::size_t hour = 0; hour < hourly.size(); hour += 97) {
    const double t = (hourly[hour] - hourly[lowest]) / (hourly[peak] - hourly[lowest]);
    EXPECT_EQ(cell(hour), PaletteColour(t)) << hour;
  }
  // The scale beside it spans the same loads, the last colour at its top.
  const Panel& scale = page.panels.at(PanelIndex(YearPanel::scale));
  EXPECT_EQ(scale.vertical.min, hourly[lowest]);
  EXPECT_EQ(scale.vertical.max, hourly[peak]);
  const ColourMap& bar = page.maps.at(1);
  EXPECT_EQ(bar.box.top, scale.plot.top);
  EXPECT_LT(Luma(bar.cells.back()), Luma(bar.cells.front()));
  EXPECT_NEAR(Luma(bar.cells.front()), Luma(kPalette.back()), 0.01);
  for (const double tick : scale.vertical.ticks) {
    EXPECT_GE(tick, hourly[lowest]);
    EXPECT_LE(tick, hourly[peak]);
  }
  EXPECT_GE(scale.vertical.ticks.size(), 2u);
}

// The curve starts at the year's maximum on the plot's left and ends at
// its last hour's load at the plot's right; the thermal curve likewise.
TEST(YearPage, TheDurationCurvesRunFromTheirHighestAtHourOneToTheLastHour) {
  const PlannedStudy& study = Example();
  const PageLayout page = LayOutYearPage(study, "plan.toml", 1600, 1000, kMeasure);
  const Panel& panel = page.panels.at(PanelIndex(YearPanel::duration));
  ASSERT_EQ(panel.lines.size(), 2u);
  EXPECT_EQ(panel.horizontal.max, 8760);
  const std::vector<double>* curves[] = {&study.year.curve, &study.placed.thermalCurve};
  for (std::size_t i = 0; i < 2; ++i) {
    const Line& line = panel.lines[i];
    const std::vector<double>& curve = *curves[i];
    ASSERT_GE(line.points.size(), 2u);
    EXPECT_NEAR(line.points.front().x, panel.plot.left, 0.5);
    EXPECT_NEAR(ValueAtY(panel, line.points.front().y), curve.front(), test::HalfUnitY(panel));
    EXPECT_NEAR(line.points.back().x, panel.plot.left + panel.plot.width, 0.5);
    EXPECT_NEAR(ValueAtY(panel, line.points.back().y), curve.back(), test::HalfUnitY(panel));
    for (std::size_t p = 1; p < line.points.size(); ++p) {
      EXPECT_GE(line.points[p].y, line.points[p - 1].y);  // never rising
      EXPECT_GE(line.points[p].x, line.points[p - 1].x);
    }
  }
  EXPECT_EQ(study.year.curve.front(), study.year.maximum);
}

// The shoelace area of a polygon, in MW x h.
double AreaOf(const Panel& panel, const std::vector<Point>& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % polygon.size()];
    twice +=
        ValueAtX(panel, a.x) * ValueAtY(panel, b.y) - ValueAtX(panel, b.x) * ValueAtY(panel, a.y);
  }
  return std::fabs(twice) / 2;
}

// Under the curve the thermal energy and each plant's, and above it the
// pumping, each as its area: its energy of the year, to the pixels'
// rounding.
TEST(YearPage, TheAreasUnderTheCurveAreTheYearsEnergies) {
  const PlannedStudy& study = Example();
  const PageLayout page = LayOutYearPage(study, "plan.toml", 1600, 1000, kMeasure);
  const Panel& panel = page.panels.at(PanelIndex(YearPanel::duration));
  const plan::PeriodEnergy& year = study.energies.year;
  ASSERT_EQ(year.plants.size(), 2u);
  // Thermal, the two plants, the pumping.
  const double expected[] = {year.thermal, year.plants[0].energy, year.plants[1].energy,
                             year.plants[1].pumped};
  ASSERT_EQ(panel.areas.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_EQ(panel.areas[i].polygons.size(), 1u);
    const double megawattHours = AreaOf(panel, panel.areas[i].polygons[0]);
    // Half a pixel on each side of every step, over the plot's width.
    const double slack = 2 * test::HalfUnitY(panel) * 8760 + 1e-3 * expected[i] * 1000;
    EXPECT_NEAR(megawattHours / 1000, expected[i], slack / 1000) << i;
  }
  EXPECT_GT(year.plants[1].pumped, 0);
  // The fills: the plants' as on the page of placements, the thermal
  // energy's as the balance's thermal working capacity.
  EXPECT_EQ(page.fills.at(panel.areas[0].fill), BalanceFill(BalancePart::thermalWorking));
  EXPECT_EQ(page.fills.at(panel.areas[1].fill), PlacementFill(0));
}

// A leap year without plants: 366 columns of cells, a curve of 8784 hours
// whose only area is the thermal load's, the whole year's energy, and a
// thermal curve that is the load's.
TEST(YearPage, ALeapYearWithoutPlantsHasItsDaysAndOneArea) {
  const PlannedStudy study =
      test::Planned({3, 20000, 5000}, "Юг 2028", {}, test::ExampleTerms(std::nullopt, 2028));
  const PageLayout page = LayOutYearPage(study, "plan.toml", 1600, 1000, kMeasure);
  EXPECT_EQ(HourMapOf(page).columns, 366);
  const Panel& panel = page.panels.at(PanelIndex(YearPanel::duration));
  EXPECT_EQ(panel.horizontal.max, 8784);
  ASSERT_EQ(panel.areas.size(), 1u);
  const double slack = 2 * test::HalfUnitY(panel) * 8784 + 1e-3 * study.year.energy * 1000;
  EXPECT_NEAR(AreaOf(panel, panel.areas[0].polygons.at(0)), study.year.energy * 1000, slack);
  EXPECT_EQ(study.placed.thermalCurve, study.year.curve);
  ASSERT_EQ(panel.lines.at(0).points.size(), panel.lines.at(1).points.size());
  for (std::size_t p = 0; p < panel.lines[0].points.size(); ++p) {
    EXPECT_EQ(panel.lines[0].points[p].x, panel.lines[1].points[p].x);
    EXPECT_EQ(panel.lines[0].points[p].y, panel.lines[1].points[p].y);
  }
}

const Area& PartArea(const Panel& panel, BalancePart part) {
  return panel.areas.at(static_cast<std::size_t>(part));
}

// Each part of every month's bar is as high as its MW, stacked from the
// bottom in the order plants, thermal, maintenance, reserve; the lines
// stand at the month's maximum and at the plants' working capacity plus
// the thermal capacity needed and installed.
TEST(BalancePage, EachPartOfAMonthsBarIsAsHighAsItsMegawatts) {
  const PlannedStudy& study = Example();
  const PageLayout page = LayOutBalancePage(study, "plan.toml", 1600, 1000, kMeasure);
  ASSERT_EQ(page.panels.size(), 1u);
  const Panel& panel = page.panels[0];
  const double half = test::HalfUnitY(panel);
  std::array<std::size_t, 4> next{};
  for (const plan::MonthBalance& m : study.balance.months) {
    SCOPED_TRACE(m.month);
    const double parts[] = {m.plantsWorking, m.thermalWorking, m.maintenance, m.reserve};
    double base = 0;
    for (std::size_t part = 0; part < 4; ++part) {
      if (parts[part] <= 0) continue;
      const Area& area = PartArea(panel, static_cast<BalancePart>(part));
      const std::vector<Point>& box = area.polygons.at(next[part]++);
      double top = box[0].y, bottom = box[0].y, left = box[0].x, right = box[0].x;
      for (const Point& p : box) {
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        left = std::min(left, p.x), right = std::max(right, p.x);
      }
      EXPECT_NEAR(ValueAtY(panel, bottom), base, half) << part;
      EXPECT_NEAR(ValueAtY(panel, top), base + parts[part], half) << part;
      EXPECT_GT(ValueAtX(panel, left), m.month - 1);
      EXPECT_LT(ValueAtX(panel, right), m.month);
      base += parts[part];
    }
    const double levels[] = {m.maximum, m.plantsWorking + m.thermalNeeded,
                             m.plantsWorking + *m.thermalInstalled};
    ASSERT_EQ(panel.lines.size(), 3u);
    for (std::size_t l = 0; l < 3; ++l) {
      const Point& at = panel.lines[l].points.at(2 * (m.month - 1));
      EXPECT_NEAR(ValueAtY(panel, at.y), levels[l], half) << l;
      EXPECT_NEAR(ValueAtX(panel, at.x), m.month - 1, test::HalfUnitX(panel));
    }
  }
  for (std::size_t part = 0; part < 4; ++part) {
    EXPECT_EQ(page.fills.at(PartArea(panel, static_cast<BalancePart>(part)).fill),
              kBalanceFills[part]);
  }
}

// Without thermal plants installed neither the line nor its key.
TEST(BalancePage, WithoutThermalInstalledHasNoLineOfIt) {
  const PlannedStudy study = test::Planned({2, 60000, 6000}, "Центр 2027", test::ExamplePlants(),
                                           test::ExampleTerms(std::nullopt));
  const PageLayout page = LayOutBalancePage(study, "plan.toml", 1600, 1000, kMeasure);
  EXPECT_EQ(page.panels.at(0).lines.size(), 2u);
  EXPECT_EQ(test::FindText(page, "установленная мощность ТЭС"), nullptr);
  EXPECT_NE(test::FindText(page, "требуемая мощность ТЭС"), nullptr);
  EXPECT_NE(
      test::FindText(page, "Требуемая мощность ТЭС отложена над рабочей мощностью ГЭС и ГАЭС."),
      nullptr);
  const PageLayout installed = LayOutBalancePage(Example(), "plan.toml", 1600, 1000, kMeasure);
  EXPECT_NE(test::FindText(installed, "установленная мощность ТЭС"), nullptr);
}

// A study whose year is built beyond the construction's range: north at
// 8760 hours of use warns of months whose non-working days stand above
// the working day.
const PlannedStudy& Warned() {
  static const PlannedStudy study = test::Planned({1, 120000, 8760}, "Север 8760");
  return study;
}

std::vector<PageLayout> BothPages(const PlannedStudy& study, double width, double height,
                                  const std::string& planName = "plan.toml") {
  return {LayOutYearPage(study, planName, width, height, kMeasure),
          LayOutBalancePage(study, planName, width, height, kMeasure)};
}

// Every warning of the year is on both pages, whole, one after another
// with a dot between, on lines that join back to their texts, each line
// within the page.
TEST(PlanPages, ShowEveryWarningWholeOnLinesWithinThePage) {
  const PlannedStudy& study = Warned();
  ASSERT_GE(study.year.warnings.size(), 2u);
  for (const double width : {1600.0, 640.0}) {
    for (const PageLayout& page : BothPages(study, width, width * 0.625)) {
      std::string shown;
      for (const Text& t : page.texts) {
        if (t.role != TextRole::note) continue;
        EXPECT_FALSE(t.markup);
        EXPECT_LE(t.at.x + kMeasure(t.text, false, kFontSize * page.scale), page.width);
        shown += (shown.empty() ? "" : " ") + t.text;
      }
      std::string expected;
      for (const plan::YearWarning& w : study.year.warnings) {
        expected += (expected.empty() ? "" : " · ") + plan::WarningText(w);
      }
      EXPECT_EQ(shown, expected) << width;
    }
  }
}

// The page sizes the companions draw: A4 landscape, loadgraph-plot's
// default and least sizes, and pages of its largest side.
struct PageSize {
  double width, height;
};
constexpr PageSize kPageSizes[] = {{841.89, 595.28}, {1600, 1000}, {640, 400},   {640, 640},
                                   {1000, 625},      {10000, 400}, {640, 10000}, {10000, 10000}};

struct Box {
  double left, top, right, bottom;
};

Box TextBox(const Text& t, double scale) {
  const double width = t.maxWidth > 0
                           ? std::min(t.maxWidth, kMeasure(t.text, t.markup, kFontSize * scale))
                           : kMeasure(t.text, t.markup, kFontSize * scale);
  const double height = kFontSize * scale * 1.2;
  const double left = t.align == Align::start    ? t.at.x
                      : t.align == Align::centre ? t.at.x - width / 2
                                                 : t.at.x - width;
  const double top = t.middle ? t.at.y - height / 2 : t.at.y;
  return {left, top, left + width, top + height};
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// On every page size, with the warnings of a study beyond the range and a
// plan's name longer than the page: every text within the page, none over
// another or over a plot, and each plot of some height.
TEST(PlanPages, EveryTextFitsApartFromTheOthersAndThePlotsAtEveryPageSize) {
  const std::string longName = std::string(300, 'x') + "/план.toml";
  for (const PlannedStudy* study : {&Example(), &Warned()}) {
    for (const PageSize size : kPageSizes) {
      SCOPED_TRACE(testing::Message()
                   << study->study.name << " " << size.width << "x" << size.height);
      for (const PageLayout& page : BothPages(*study, size.width, size.height, longName)) {
        std::vector<Box> boxes;
        for (const Text& t : page.texts) {
          const Box box = TextBox(t, page.scale);
          EXPECT_GE(box.left, -1e-9) << t.text;
          EXPECT_LE(box.right, page.width + 1e-9) << t.text;
          EXPECT_GE(box.top, -1e-9) << t.text;
          EXPECT_LE(box.bottom, page.height + 1e-9) << t.text;
          for (const Panel& panel : page.panels) {
            const Rect& r = panel.plot;
            EXPECT_FALSE(Overlap(box, {r.left, r.top, r.left + r.width, r.top + r.height}))
                << t.text;
          }
          for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_FALSE(Overlap(box, boxes[i])) << t.text << " / " << page.texts[i].text;
          }
          boxes.push_back(box);
        }
        for (const Panel& panel : page.panels) {
          EXPECT_GE(panel.plot.height, 20 * page.scale);
          EXPECT_GE(panel.plot.width, 10 * page.scale);
          EXPECT_LE(panel.plot.top + panel.plot.height, page.height);
          EXPECT_LE(panel.plot.left + panel.plot.width, page.width);
        }
      }
    }
  }
}

// The title block names the study, the line under it the plan's file and
// year, set as plain text; the page's own texts are Russian.
TEST(PlanPages, NameTheStudyAndThePlansFile) {
  const std::string name = "<b>мой</b> план.toml";
  for (const PageLayout& page : BothPages(Example(), 1600, 1000, name)) {
    EXPECT_EQ(page.title, "Центр 2027");
    const Text* plan = test::FindText(page, PlanLine(name, 2027));
    ASSERT_NE(plan, nullptr);
    EXPECT_FALSE(plan->markup);
    EXPECT_EQ(plan->text, "План: <b>мой</b> план.toml · 2027 год");
    EXPECT_NE(test::FindText(page, "Центр 2027"), nullptr);
    EXPECT_NE(test::FindText(page, "P, МВт"), nullptr);
    for (const char* month : kMonthNames) EXPECT_NE(test::FindText(page, month), nullptr);
  }
}

}  // namespace
}  // namespace loadgraph::plot
