// The summary figures of a study, against those worked out by hand from the
// tables of its report, and the text table that --summary prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "console/utf8.h"
#include "plot/plot_run.h"
#include "plot/read/report_reader.h"
#include "plot/tables/summary.h"
#include "plot/tables/summary_text.h"

namespace loadgraph::plot {
namespace {

Study Golden(const std::string& name) {
  std::vector<std::string> warnings;
  Study study = ParseReport(testing::GoldenReport(name), name, warnings);
  study.path = name;
  EXPECT_TRUE(warnings.empty());
  return study;
}

// Far south at 120000 MW and 8760 hours: the winter day's 24 loads add up
// to 2950222 MW, between 120000 (hours 1 and 20) and 126427 (hour 4); the
// summer day's to 2819070 MW, between 113913 (hour 14) and 122767 (hour 2);
// the months range from 116664 (June, July) to 120000. A day's energy is
// the sum of its printed loads: the report's own last point of the summer
// curve, 2819.071, sums the loads before they were rounded to whole MW.
TEST(SummaryFigures, EqualThoseWorkedOutFromTheTables) {
  const Study study = Golden("far_south_120000_8760");
  const StudyFigures f = ComputeFigures(study);
  EXPECT_EQ(f.largestMonthlyPeak, 120000);
  EXPECT_EQ(f.smallestMonthlyPeak, 116664);
  EXPECT_EQ(study.summerEnergy[24], 2819.071);
  const struct {
    const DayFigures& day;
    double peak, low, sum, energy;
  } days[] = {{f.winter, 126427, 120000, 2950222, 2950.222},
              {f.summer, 122767, 113913, 2819070, 2819.07}};
  for (const auto& [day, peak, low, sum, energy] : days) {
    EXPECT_EQ(day.peak, peak);
    EXPECT_EQ(day.low, low);
    EXPECT_DOUBLE_EQ(*day.mean, sum / 24);
    EXPECT_EQ(day.energy, energy);
    EXPECT_DOUBLE_EQ(*day.loadFactor, sum / 24 / peak);
    EXPECT_DOUBLE_EQ(*day.lowToPeak, low / peak);
  }
}

// The report whose every number is zero: every ratio has the divisor zero.
TEST(SummaryFigures, RatiosOverZeroAreUndefined) {
  const StudyFigures f = ComputeFigures(Golden("zero"));
  EXPECT_EQ(f.winter.peak, 0);
  EXPECT_EQ(f.winter.mean, 0);
  EXPECT_EQ(f.summer.energy, 0);
  for (const DayFigures& day : {f.winter, f.summer}) {
    EXPECT_FALSE(day.loadFactor);
    EXPECT_FALSE(day.lowToPeak);
  }
}

// A missing point makes the figures taken from it undefined, not wrong; the
// day's energy is taken from its hours, not from its integral curve.
TEST(SummaryFigures, MissingPointLeavesItsFiguresUndefined) {
  Study study = Golden("far_south_120000_8760");
  study.winterHourly[3].reset();
  study.monthlyPeak[6].reset();
  study.summerEnergy[24].reset();
  const StudyFigures f = ComputeFigures(study);
  EXPECT_FALSE(f.largestMonthlyPeak || f.smallestMonthlyPeak || f.winter.peak || f.winter.mean ||
               f.winter.loadFactor || f.winter.energy);
  EXPECT_EQ(f.summer.energy, 2819.07);
  EXPECT_EQ(f.summer.peak, 122767);
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// One column per study under its name, every line as wide as the others,
// the figures with their decimals and "—" where a figure is undefined; then
// the studies' notes, each under its study's name.
TEST(SummaryText, IsAlignedWithOneColumnPerStudyAndEndsWithTheNotes) {
  std::vector<Study> studies{Golden("far_south_120000_8760"), Golden("zero")};
  studies[0].name = "Крайний юг · 120000 МВт · 8760 ч";
  studies[0].inputs = StudyInputs{4, 120000, 8760};
  studies[1].name = "zero\x1B";
  studies[1].notes = {"inputs not recovered", "a second note"};
  const std::vector<std::string> lines = TextLines(SummaryText(studies));
  const std::size_t rows = 1 + SummaryFigures().size();
  ASSERT_EQ(lines.size(), rows + 3);
  for (std::size_t i = 0; i < rows; ++i) {
    EXPECT_EQ(CharacterCount(lines[i]), CharacterCount(lines[0])) << lines[i];
  }
  EXPECT_TRUE(lines[0].starts_with("figure")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with("Крайний юг · 120000 МВт · 8760 ч  zero\\033")) << lines[0];
  const std::pair<const char*, const char*> expected[] = {
      {"largest monthly maximum", "120000         0"},
      {"annual maximum asked", "120000         —"},
      {"hours of use asked", "8760         —"},
      {"winter day mean", "122925.9       0.0"},
      {"winter day energy", "thousand MWh                          2950.222     0.000"},
      {"winter day load factor", "0.972         —"},
  };
  for (const auto& [figure, end] : expected) {
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return l.starts_with(figure); });
    ASSERT_NE(line, lines.end()) << figure;
    EXPECT_TRUE(line->ends_with(end)) << *line;
  }
  EXPECT_EQ(lines[rows], "");
  EXPECT_EQ(lines[rows + 1], "zero\\033: inputs not recovered");
  EXPECT_EQ(lines[rows + 2], "zero\\033: a second note");
}

}  // namespace
}  // namespace loadgraph::plot
