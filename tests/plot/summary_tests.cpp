// The summary figures of a study, against those worked out by hand from the
// tables of its report, and the text table that --summary prints.
#include <gtest/gtest.h>

#include <sstream>

#include "plot/plot_run.h"
#include "plot/report_reader.h"
#include "plot/summary.h"
#include "plot/summary_text.h"
#include "plot/utf8.h"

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
// the months range from 116664 (June, July) to 120000.
TEST(SummaryFigures, EqualThoseWorkedOutFromTheTables) {
  const StudyFigures f = ComputeFigures(Golden("far_south_120000_8760"));
  EXPECT_EQ(f.annualPeak, 120000);
  EXPECT_EQ(f.smallestMonthlyPeak, 116664);
  const struct {
    const DayFigures& day;
    double peak, low, sum, energy;
  } days[] = {{f.winter, 126427, 120000, 2950222, 2950.222},
              {f.summer, 122767, 113913, 2819070, 2819.071}};
  for (const auto& [day, peak, low, sum, energy] : days) {
    EXPECT_EQ(day.peak, peak);
    EXPECT_EQ(day.low, low);
    EXPECT_DOUBLE_EQ(*day.mean, sum / 24);
    EXPECT_EQ(day.energy, energy);
    EXPECT_DOUBLE_EQ(*day.loadFactor, sum / 24 / peak);
    EXPECT_DOUBLE_EQ(*day.lowToPeak, low / peak);
  }
}

// The report of zeros that an early end of input gives: every ratio has the
// divisor zero.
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

// A missing point makes the figures taken from it undefined, not wrong.
TEST(SummaryFigures, MissingPointLeavesItsFiguresUndefined) {
  Study study = Golden("far_south_120000_8760");
  study.winterHourly[3].reset();
  study.monthlyPeak[6].reset();
  study.summerEnergy[24].reset();
  const StudyFigures f = ComputeFigures(study);
  EXPECT_FALSE(f.annualPeak || f.smallestMonthlyPeak || f.winter.peak || f.winter.mean ||
               f.winter.loadFactor || f.summer.energy);
  EXPECT_EQ(f.winter.energy, 2950.222);
  EXPECT_EQ(f.summer.peak, 122767);
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// One column per study under its path, every line as wide as the others,
// the figures with their decimals and "—" where a figure is undefined.
TEST(SummaryText, IsAlignedWithOneColumnPerStudy) {
  const std::vector<Study> studies{Golden("far_south_120000_8760"), Golden("zero")};
  const std::vector<std::string> lines = TextLines(SummaryText(studies));
  ASSERT_EQ(lines.size(), 1 + SummaryFigures().size());
  for (const std::string& line : lines) {
    EXPECT_EQ(CharacterCount(line), CharacterCount(lines[0])) << line;
  }
  EXPECT_TRUE(lines[0].starts_with("figure")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with("far_south_120000_8760   zero")) << lines[0];
  EXPECT_TRUE(lines[5].starts_with("winter day mean")) << lines[5];
  EXPECT_TRUE(lines[5].ends_with("122925.9    0.0")) << lines[5];
  EXPECT_TRUE(lines[7].starts_with("winter day load factor")) << lines[7];
  EXPECT_TRUE(lines[7].ends_with("0.972      —")) << lines[7];
  EXPECT_TRUE(lines[6].ends_with("thousand MWh               2950.222  0.000")) << lines[6];
}

}  // namespace
}  // namespace loadgraph::plot
