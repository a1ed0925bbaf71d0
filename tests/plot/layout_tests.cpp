// The layout of the page: round axes that cover the data, and point
// coordinates that map back to the values they stand for.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "plot/layout.h"
#include "plot/plot_studies.h"
#include "plot/ticks.h"

namespace loadgraph::plot {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A step is 1, 2 or 5 times a power of ten.
bool IsRoundStep(double step) {
  const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  const double factor = step / power;
  for (double round : {1.0, 2.0, 5.0, 10.0}) {
    if (std::fabs(factor - round) < 1e-9) return true;
  }
  return false;
}

void ExpectRoundAxisOver(const Axis& axis, double low, double high) {
  ASSERT_GE(axis.ticks.size(), 3u);
  EXPECT_TRUE(IsRoundStep(axis.step)) << axis.step;
  for (std::size_t i = 0; i < axis.ticks.size(); ++i) {
    const double multiple = axis.ticks[i] / axis.step;
    EXPECT_NEAR(multiple, std::round(multiple), 1e-9) << "tick " << axis.ticks[i];
    if (i > 0) {
      EXPECT_NEAR(axis.ticks[i] - axis.ticks[i - 1], axis.step, axis.step * 1e-9);
    }
  }
  EXPECT_EQ(axis.min, axis.ticks.front());
  EXPECT_EQ(axis.max, axis.ticks.back());
  EXPECT_LE(axis.min, low);
  EXPECT_GE(axis.max, high);
  EXPECT_LE(axis.ticks.size(), 14u) << "too many ticks to read";
}

TEST(RoundAxis, TicksAreRoundAndCoverTheData) {
  struct Case {
    double low, high;
    bool fromZero;
  };
  const Case cases[] = {
      {27115, 50000, true}, {27115, 50000, false},   {111650, 126400, false},
      {0.4, 0.9, false},    {2700, 2950.5, false},   {-5, 5, false},
      {0, 942.992, true},   {35725, 35725.5, false}, {87654.3, 87654.3, true},
      {1e-3, 2e-3, false},  {0, 999999, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.low << ".." << c.high << (c.fromZero ? " from 0" : ""));
    const Axis axis = RoundAxis(c.low, c.high, 6, c.fromZero);
    ExpectRoundAxisOver(axis, c.low, c.high);
    if (c.fromZero) {
      EXPECT_EQ(axis.min, 0);
    }
    // A line at the top of the data does not lie on the frame.
    EXPECT_GT(axis.max, c.high);
  }
}

TEST(RoundAxis, FitNarrowsToTheDataAndZerosGetARoundSpanFromZero) {
  const Axis fitted = RoundAxis(111650, 126400, 6, false);
  EXPECT_GT(fitted.min, 100000);
  EXPECT_LT(fitted.max, 140000);
  // Zeros, no data at all, and one value with --fit: spans from zero.
  for (const auto& [low, high] : {std::pair{0.0, 0.0}, {kInfinity, -kInfinity}}) {
    for (bool fromZero : {true, false}) {
      const Axis axis = RoundAxis(low, high, 6, fromZero);
      EXPECT_EQ(axis.min, 0);
      EXPECT_EQ(axis.max, 1);
      ExpectRoundAxisOver(axis, 0, 1);
    }
  }
  EXPECT_EQ(RoundAxis(5000, 5000, 6, false).min, 0);
}

TEST(TickLabel, GroupsThousandsAndWritesADecimalComma) {
  struct Case {
    double value, step;
    const char* label;
  };
  const Case cases[] = {
      {120000, 20000, "120\u202f000"},
      {1000, 500, "1\u202f000"},
      {500, 100, "500"},
      {0.5, 0.1, "0,5"},
      {0, 0.2, "0,0"},
      {-2000, 1000, "\u22122\u202f000"},
      {2.5, 0.5, "2,5"},
      {0.005, 0.005, "0,005"},
      {1e6, 2e5, "1\u202f000\u202f000"},
  };
  for (const Case& c : cases) EXPECT_EQ(TickLabel(c.value, c.step), c.label) << c.value;
}

// The value a page coordinate stands for on an axis.
double ValueAtX(const Panel& panel, double x) {
  const Axis& a = panel.horizontal;
  return a.min + (x - panel.plot.left) / panel.plot.width * (a.max - a.min);
}
double ValueAtY(const Panel& panel, double y) {
  const Axis& a = panel.vertical;
  return a.min + (panel.plot.top + panel.plot.height - y) / panel.plot.height * (a.max - a.min);
}

struct Value {
  double x, y;
};
using Runs = std::vector<std::vector<Value>>;

// What a curve must show, in values: a step of each value over its own
// interval, or the line through the points; a missing value ends a run.
Runs Steps(std::span<const Reading> values) {
  Runs runs;
  bool open = false;
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (!values[k]) {
      open = false;
      continue;
    }
    if (!open) runs.emplace_back();
    open = true;
    runs.back().push_back({static_cast<double>(k), *values[k]});
    runs.back().push_back({static_cast<double>(k + 1), *values[k]});
  }
  return runs;
}
Runs Line(std::span<const Reading> xs, std::span<const Reading> ys) {
  Runs runs;
  bool open = false;
  for (std::size_t k = 0; k < xs.size(); ++k) {
    if (!xs[k] || !ys[k]) {
      open = false;
      continue;
    }
    if (!open) runs.emplace_back();
    open = true;
    runs.back().push_back({*xs[k], *ys[k]});
  }
  return runs;
}

Runs Expected(const Study& study, std::size_t panel, int series) {
  switch (panel) {
    case 0:
      return Steps(series == 0 ? study.monthlyPeak : study.monthlyMean);
    case 1:
      return Steps(series == 0 ? study.winterHourly : study.summerHourly);
    default:
      return series == 0 ? Line(study.winterEnergy, study.winterLevel)
                         : Line(study.summerEnergy, study.summerLevel);
  }
}

// Every point of every curve maps back to its value within half a page unit
// (a pixel of a PNG), and the runs break exactly where values are missing.
void ExpectPointsMapBack(const PageLayout& page, std::span<const Study> studies) {
  ASSERT_EQ(page.panels.size(), 3u);
  for (std::size_t p = 0; p < 3; ++p) {
    const Panel& panel = page.panels[p];
    // Half a unit, and a hair for the rounding of the division.
    const double halfX =
        (0.5 + 1e-9) / panel.plot.width * (panel.horizontal.max - panel.horizontal.min);
    const double halfY =
        (0.5 + 1e-9) / panel.plot.height * (panel.vertical.max - panel.vertical.min);
    ASSERT_EQ(panel.curves.size(), 2 * studies.size());
    for (const Curve& curve : panel.curves) {
      SCOPED_TRACE(testing::Message()
                   << "panel " << p << " study " << curve.study << " series " << curve.series);
      const Runs expected = Expected(studies[curve.study], p, curve.series);
      ASSERT_EQ(curve.runs.size(), expected.size());
      for (std::size_t r = 0; r < expected.size(); ++r) {
        ASSERT_EQ(curve.runs[r].size(), expected[r].size());
        for (std::size_t i = 0; i < expected[r].size(); ++i) {
          EXPECT_NEAR(ValueAtX(panel, curve.runs[r][i].x), expected[r][i].x, halfX);
          EXPECT_NEAR(ValueAtY(panel, curve.runs[r][i].y), expected[r][i].y, halfY);
        }
      }
    }
  }
}

Study GappyStudy() {
  Study study = test::ApartStudy("gaps.txt", 30000);
  study.monthlyPeak[0].reset();    // at the start
  study.monthlyMean[6].reset();    // inside
  study.winterHourly[23].reset();  // the last hour
  study.summerHourly[10].reset();
  study.summerHourly[11].reset();
  study.winterEnergy[12].reset();  // one of a pair
  study.summerLevel[24].reset();
  return study;
}

TEST(LayOutPage, EveryPointMapsBackToItsValue) {
  const std::vector<Study> one = {test::ApartStudy()};
  const std::vector<Study> several = {test::ApartStudy(), GappyStudy(), test::ZeroStudy()};
  struct Size {
    double width, height;
  };
  for (const Size size :
       {Size{1600, 1000}, Size{841.89, 595.28}, Size{640, 400}, Size{900, 1400}}) {
    for (bool fit : {false, true}) {
      for (const auto* studies : {&one, &several}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " fit " << fit
                                        << " studies " << studies->size());
        ExpectPointsMapBack(LayOutPage(*studies, size.width, size.height, fit), *studies);
      }
    }
  }
}

TEST(LayOutPage, AxesStartAtZeroUnlessFittedAndShareTheDailyMwAxis) {
  const std::vector<Study> studies = {test::ApartStudy()};
  const PageLayout page = LayOutPage(studies, 1600, 1000, false);
  const PageLayout fitted = LayOutPage(studies, 1600, 1000, true);
  for (std::size_t p = 0; p < 3; ++p) {
    EXPECT_EQ(page.panels[p].vertical.min, 0) << p;
    EXPECT_EQ(page.panels[p].horizontal.min, 0) << p;
  }
  EXPECT_EQ(page.panels[0].horizontal.max, 12);
  EXPECT_EQ(page.panels[1].horizontal.max, 24);
  // The annual data lies in 60 000..87 500 MW, the daily in 24 000..83 000.
  ExpectRoundAxisOver(fitted.panels[0].vertical, 60000, 87500);
  EXPECT_GE(fitted.panels[0].vertical.min, 50000);
  EXPECT_GE(fitted.panels[1].vertical.min, 20000);
  EXPECT_GT(fitted.panels[2].horizontal.min, 0);
  for (const PageLayout* layout : {&page, &fitted}) {
    const Panel& daily = layout->panels[1];
    const Panel& integral = layout->panels[2];
    EXPECT_EQ(daily.vertical.ticks, integral.vertical.ticks);
    EXPECT_EQ(daily.plot.top, integral.plot.top);
    EXPECT_EQ(daily.plot.height, integral.plot.height);
    EXPECT_EQ(daily.gridY, integral.gridY);
  }
}

TEST(LayOutPage, AStudyOfZerosGetsARoundSpanFromZero) {
  const std::vector<Study> studies = {test::ZeroStudy()};
  for (bool fit : {false, true}) {
    const PageLayout page = LayOutPage(studies, 1600, 1000, fit);
    for (const Panel& panel : page.panels) {
      EXPECT_EQ(panel.vertical.min, 0);
      EXPECT_EQ(panel.vertical.max, 1);
    }
    EXPECT_EQ(page.panels[2].horizontal.max, 1);
  }
}

bool HasText(const PageLayout& page, const std::string& text) {
  for (const Text& t : page.texts) {
    if (t.text == text) return true;
  }
  return false;
}

TEST(LayOutPage, TitlesAxisNamesAndTheLegendOfFiles) {
  const std::vector<Study> studies = {test::ApartStudy("north.txt"), test::ApartStudy("south.txt")};
  const PageLayout page = LayOutPage(studies, 1600, 1000, false);
  for (const char* text :
       {"ГОДОВОЙ ГРАФИК МАКСИМАЛЬНЫХ", "СУТОЧНЫЙ ГРАФИК НАГРУЗКИ", "ИНТЕГРАЛЬНАЯ КРИВАЯ НАГРУЗКИ",
        "P, МВТ", "МЕСЯЦ", "ЧАС", "Э, ТЫС.МВТ*Ч", "north.txt", "south.txt", "PMAX", "Рлето"}) {
    EXPECT_TRUE(HasText(page, text)) << text;
  }
  // Each study's two series have samples in the legend, in the study's style.
  for (int study = 0; study < 2; ++study) {
    for (int series = 0; series < 2; ++series) {
      int samples = 0;
      for (const Sample& s : page.samples) samples += s.study == study && s.series == series;
      EXPECT_EQ(samples, 1) << study << " " << series;
    }
  }
  // Everything written lies on the page.
  for (const Text& t : page.texts) {
    EXPECT_GE(t.at.x, 0) << t.text;
    EXPECT_LE(t.at.x, page.width) << t.text;
    EXPECT_GE(t.at.y, 0) << t.text;
    EXPECT_LE(t.at.y, page.height) << t.text;
  }
}

}  // namespace
}  // namespace loadgraph::plot
