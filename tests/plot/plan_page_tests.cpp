// The page of a plan's study laid out: the map covers every hour of the
// year once, each cell in its load's step; the bars stand as high as the
// balance's parts; the texts name the study, the plan and its year; and
// every figure of the page lies on it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plan/calendar.h"
#include "plot/layout/plan_page.h"
#include "plot/recover/recovery.h"
#include "plot/recover/study_names.h"

namespace loadgraph::plot {
namespace {

// One fixed advance serves every layout in these tests, so text is measured the same way
// throughout.
const MeasureText kMeasure = FixedAdvance(0.64);

// Builds a planned study with one plant left at its default kind and one pumped plant, for any
// year. An empty `installed` leaves the installed capacity out of the terms, and the balance then
// has one line fewer.
PlannedStudy Planned(int year, std::optional<double> installed) {
  Study study = PrintedStudy({2, 60000, 6000});
  // The name is taken from the inputs, which must be present here; the test of the texts looks for
  // that name on the page.
  study.name = InputsName(*study.inputs);
  std::vector<plan::PlanPlant> plants(2);
  plants[0].name = "hydro";
  plants[0].capacity = {8000, false};
  plants[0].energy = plan::MonthlyEnergies(30, 25);
  plants[1].name = "store";
  plants[1].kind = plan::PlantKind::pumped;
  plants[1].generating = {3000, false};
  plants[1].pumping = {3000, false};
  plants[1].efficiency = 0.75;
  PlanTerms terms;
  const plan::Date holidays[] = {{year, 1, 7}};
  terms.calendar = plan::MakeCalendar(year, holidays);
  terms.reserve = 0.12;
  terms.thermal.installed = installed;
  terms.thermal.maintenance[5] = 5000;
  return PlanStudy(study, false, plants, terms);
}

// Corners 0 and 2 are opposite, with 0 at the top; y grows down the page, so the difference is
// positive.
double Height(const std::vector<Point>& box) {
  return box[2].y - box[0].y;
}

// Works backwards from the drawn boxes to the hours under them. 2027 has 365 days and 2028, a leap
// year, 366, so 8760 and 8784 hours have to be covered.
TEST(PlanPage, TheMapCoversEveryHourOnceInItsLoadsStep) {
  for (const int year : {2027, 2028}) {
    SCOPED_TRACE(year);
    const PlannedStudy planned = Planned(year, std::nullopt);
    const PageLayout page = LayOutPlanPage(planned, "plan.toml", 1600, 1000, kMeasure);
    const Panel& map = page.panels[PanelIndex(PlanPanel::year)];
    ASSERT_EQ(map.areas.size(), kLoadSteps);
    const double days = static_cast<double>(planned.year.calendar.days.size());
    const double cellWidth = map.plot.width / days;
    const double hourHeight = map.plot.height / 24;
    std::vector<int> covered(planned.year.hourly.size(), 0);
    const auto [low, high] =
        std::minmax_element(planned.year.hourly.begin(), planned.year.hourly.end());
    for (std::size_t step = 0; step < map.areas.size(); ++step) {
      EXPECT_EQ(map.areas[step].fill, step);
      for (const std::vector<Point>& box : map.areas[step].polygons) {
        // Rounding, not truncating, matters: an edge computed as 2.9999 cells must still count as
        // 3. The day comes from the left edge alone, so a box is taken to be one day wide.
        const long day = std::lround((box[0].x - map.plot.left) / cellWidth);
        const long first = std::lround((box[0].y - map.plot.top) / hourHeight);
        // A box may join several hours of its day: edges at 3 and 7 stand for the rows 3 to 6.
        const long last = std::lround((box[2].y - map.plot.top) / hourHeight);
        for (long hour = first; hour < last; ++hour) {
          // Hours run day by day, so day 2, row 5 is entry 53.
          const std::size_t at = static_cast<std::size_t>(day * 24 + hour);
          ++covered[at];
          // The step of the cell's load: its share of the year's range.
          const double share = (planned.year.hourly[at] - *low) / (*high - *low);
          // The highest load has a share of 1, which would give a step one past the last; the
          // minimum keeps it in the last one. With 10 steps, 0.37 falls in step 3 and 1 in step 9.
          EXPECT_EQ(step, std::min<std::size_t>(kLoadSteps - 1,
                                                static_cast<std::size_t>(share * kLoadSteps)))
              << at;
        }
      }
    }
    // Counting the ones catches both errors: an hour left out stays at 0 and one drawn twice
    // reaches 2.
    EXPECT_EQ(std::count(covered.begin(), covered.end(), 1),
              static_cast<long>(planned.year.hourly.size()));
  }
}

TEST(PlanPage, TheBarsStandAsHighAsTheBalancesParts) {
  const PlannedStudy planned = Planned(2027, 64000);
  const PageLayout page = LayOutPlanPage(planned, "plan.toml", 1600, 1000, kMeasure);
  const Panel& bars = page.panels[PanelIndex(PlanPanel::balance)];
  ASSERT_EQ(bars.areas.size(), 4u);
  // Turns MW into page height by the axis's own range: a plot 500 high over 100000 MW gives 0.005,
  // so 5000 MW stand 25 high.
  const double perMegawatt = bars.plot.height / (bars.vertical.max - bars.vertical.min);
  for (int m = 0; m < 12; ++m) {
    const plan::MonthBalance& b = planned.balance.months[m];
    // The order must match that of the panel's areas, since both are read with the same index.
    const double parts[] = {b.plantsWorking, b.thermalWorking, b.maintenance, b.reserve};
    std::size_t boxes = 0;
    for (std::size_t part = 0; part < 4; ++part) {
      const Area& area = bars.areas[part];
      // The boxes of the months with this part, in the order of the months.
      const auto box = std::find_if(area.polygons.begin(), area.polygons.end(), [&](const auto& p) {
        // A box belongs to month m if its left edge lies strictly inside that twelfth of the
        // plot's width.
        return p[0].x > bars.plot.left + bars.plot.width * m / 12 &&
               p[0].x < bars.plot.left + bars.plot.width * (m + 1) / 12;
      });
      // A part of zero or less must have no box at all, not a flat one.
      if (parts[part] <= 0) {
        EXPECT_EQ(box, area.polygons.end()) << m << " " << part;
        continue;
      }
      // Must be an ASSERT: the next line dereferences the iterator.
      ASSERT_NE(box, area.polygons.end()) << m << " " << part;
      EXPECT_NEAR(Height(*box), parts[part] * perMegawatt, 1.0) << m << " " << part;
      ++boxes;
    }
    EXPECT_GE(boxes, 2u);
  }
  // The maximum, the need and, given, the installed capacity as lines.
  EXPECT_EQ(bars.lines.size(), 3u);
  // Without an installed capacity its line is gone and two remain.
  EXPECT_EQ(LayOutPlanPage(Planned(2027, std::nullopt), "p", 1600, 1000, kMeasure)
                .panels[PanelIndex(PlanPanel::balance)]
                .lines.size(),
            2u);
}

TEST(PlanPage, NamesTheStudyThePlanAndItsYearAndStaysOnThePage) {
  PlannedStudy planned = Planned(2028, 64000);
  // Five notes are more than the page shows: three appear and the other two become the "and 2 more
  // notes" line, so "fourth" must be absent.
  planned.study.notes = {"first note", "second", "third", "fourth", "fifth"};
  for (const auto& [width, height] : {std::pair{1600.0, 1000.0}, {842.0, 595.0}, {640.0, 400.0}}) {
    SCOPED_TRACE(width);
    const PageLayout page = LayOutPlanPage(planned, "dir/plan.toml", width, height, kMeasure);
    std::vector<std::string> texts;
    for (const Text& text : page.texts) texts.push_back(text.text);
    for (const std::string& wanted :
         {std::string("Центр · 60000 МВт · 6000 ч"), std::string("план dir/plan.toml · год 2028"),
          std::string("first note"), std::string("third"),
          std::string("and 2 more notes (loadgraph-plan --summary lists them)")}) {
      // Whole strings are compared, so each wanted text has to be a single text of the page,
      // neither split nor shortened, at all three sizes.
      EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted;
    }
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "fourth"), texts.end());
    const auto on = [&](const Point& p) {
      return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= 0 && p.x <= width && p.y >= 0 &&
             p.y <= height;
    };
    // The point tested is where the text is anchored; its width does not enter.
    for (const Text& text : page.texts) EXPECT_TRUE(on(text.at)) << text.text;
    for (const Panel& panel : page.panels) {
      EXPECT_TRUE(on({panel.plot.left, panel.plot.top}));
      EXPECT_TRUE(on({panel.plot.left + panel.plot.width, panel.plot.top + panel.plot.height}));
      for (const Area& area : panel.areas) {
        for (const auto& polygon : area.polygons) {
          for (const Point& p : polygon) ASSERT_TRUE(on(p));
        }
      }
      for (const Line& line : panel.lines) {
        for (const Point& p : line.points) ASSERT_TRUE(on(p));
      }
    }
  }
}

}  // namespace
}  // namespace loadgraph::plot
