// The axes of the page: round steps, an end just clear of the data, tight
// axes first, and tick labels as a planner writes them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "console/utf8.h"
#include "plot/layout/axes.h"

namespace loadgraph::plot {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A step is 1, 2, 2.5 or 5 times a power of ten.
bool IsRoundStep(double step) {
  const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  const double factor = step / power;
  for (double round : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (std::fabs(factor - round) < 1e-9) return true;
  }
  return false;
}

std::size_t Intervals(const Axis& axis) {
  return axis.ticks.size() - 1;
}

// The rule of every axis of values over the data [low, high]: round ticks,
// 4 to 10 intervals, ending at the first tick that lies above the data by
// at least 1 % of the axis's range (the zero line of an axis from zero may
// lie on the frame), and starting at or below the data (at 0 when from
// zero).
void ExpectAxisRule(const Axis& axis, double low, double high, bool fromZero) {
  ASSERT_GE(axis.ticks.size(), 2u);
  EXPECT_TRUE(IsRoundStep(axis.step)) << axis.step;
  EXPECT_GE(Intervals(axis), 4u);
  EXPECT_LE(Intervals(axis), 10u);
  for (std::size_t i = 0; i < axis.ticks.size(); ++i) {
    const double multiple = axis.ticks[i] / axis.step;
    EXPECT_NEAR(multiple, std::round(multiple), 1e-9) << "tick " << axis.ticks[i];
    if (i > 0) {
      EXPECT_NEAR(axis.ticks[i] - axis.ticks[i - 1], axis.step, axis.step * 1e-9);
    }
  }
  EXPECT_EQ(axis.min, axis.ticks.front());
  EXPECT_EQ(axis.max, axis.ticks.back());
  const double range = axis.max - axis.min;
  const double clear = high == 0 && fromZero ? 0 : high + 0.01 * range;
  EXPECT_GE(axis.max, clear - 1e-12 * range) << "the data runs into the frame";
  EXPECT_LT(axis.max - axis.step, clear) << "a tick below the end clears the data already";
  EXPECT_LE(axis.min, low);
  if (fromZero && low >= 0) {
    EXPECT_EQ(axis.min, 0);
  }
  if (!fromZero && low > 0) {
    EXPECT_GE(axis.min, 0);
  }
}

struct Data {
  double low, high;
  bool fromZero;
};

// Ranges of the page's data: loads of one region and of several, narrow
// and wide, fitted and from zero, energies, negative loads of a report
// from elsewhere, and the ends of the report's fields.
constexpr Data kRanges[] = {
    {27115, 50000, true},   {27115, 50000, false},   {111650, 126400, false},
    {0.4, 0.9, false},      {2700, 2950.5, false},   {-5, 5, false},
    {0, 942.992, true},     {35725, 35725.5, false}, {1e-3, 2e-3, false},
    {0, 999999, true},      {0, 1141.2, true},       {32500, 60000, false},
    {10200, 90000, true},   {-12000, 85000, true},   {-9999999, 99999999, false},
    {0, 60000, true},       {0, 59999, true},        {0, 60601, true},
    {1395.2, 1395.2, true}, {-300, -20, false},      {-300, -20, true},
};

TEST(RoundAxes, EveryAxisKeepsTheRuleOverATableOfDataRanges) {
  for (const Data& d : kRanges) {
    SCOPED_TRACE(testing::Message() << d.low << ".." << d.high << (d.fromZero ? " from 0" : ""));
    const std::vector<Axis> axes = RoundAxes(d.low, d.high, 6, d.fromZero);
    ASSERT_FALSE(axes.empty());
    // From zero, and one value with --fit likewise.
    const bool fromZero = d.fromZero || d.low == d.high;
    const double low = fromZero ? std::min(d.low, 0.0) : d.low;
    const double high = fromZero ? std::max(d.high, 0.0) : d.high;
    for (const Axis& axis : axes) ExpectAxisRule(axis, low, high, fromZero);
    // The first is the tightest: none of the others spans less.
    for (const Axis& axis : axes) {
      EXPECT_LE(axes.front().max - axes.front().min, (axis.max - axis.min) * (1 + 1e-12));
    }
  }
}

// The rule holds over ranges of every size and offset, not only the table's.
TEST(RoundAxes, TheRuleHoldsOverASweepOfRanges) {
  for (double high = 0.37; high < 2e8; high *= 1.37) {
    for (const double share : {0.0, 0.1, 0.5, 0.9, 0.99}) {
      for (const bool fromZero : {false, true}) {
        const double low = high * share;
        SCOPED_TRACE(testing::Message() << low << ".." << high << (fromZero ? " from 0" : ""));
        const std::vector<Axis> axes = RoundAxes(low, high, 6, fromZero);
        ASSERT_FALSE(axes.empty());
        ExpectAxisRule(axes.front(), fromZero ? 0 : low, high, fromZero);
      }
    }
  }
}

// The energy axis of the centre at 60000 MW and 6000 h, whose energies end
// at 1141: the first tick above is 1200 (or 1250 where labels need room),
// not 1500, which left a quarter of the panel empty.
TEST(RoundAxes, TheEnergyAxisEndsNearItsData) {
  const Axis axis = RoundAxis(0, 1141.2, 5, true);
  EXPECT_EQ(axis.max, 1200);
  EXPECT_EQ(axis.step, 200);
  const PageUnits units{1, FixedAdvance(0.64)};
  // The integral plot of the design page is some 350 units wide.
  const Axis legible = LegibleAxis(0, 1141.2, 5, true, 350, true, units);
  EXPECT_LE(legible.max, 1250);
  // Too narrow for every round axis: the one of the fewest intervals.
  const Axis cramped = LegibleAxis(0, 1141.2, 5, true, 40, true, units);
  for (const Axis& axis : RoundAxes(0, 1141.2, 5, true)) {
    EXPECT_LE(Intervals(cramped), Intervals(axis));
  }
  ExpectAxisRule(cramped, 0, 1141.2, true);
}

TEST(RoundAxes, FitNarrowsToTheDataAndZerosGetARoundSpanFromZero) {
  const Axis fitted = RoundAxis(111650, 126400, 6, false);
  EXPECT_GT(fitted.min, 100000);
  EXPECT_LT(fitted.max, 140000);
  // Zeros, no data at all, and one value with --fit: spans from zero.
  for (const auto& [low, high] : {std::pair{0.0, 0.0}, {kInfinity, -kInfinity}}) {
    for (bool fromZero : {true, false}) {
      const Axis axis = RoundAxis(low, high, 6, fromZero);
      EXPECT_EQ(axis.min, 0);
      EXPECT_EQ(axis.max, 1);
      EXPECT_TRUE(IsRoundStep(axis.step));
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
      // A step of 2.5 has one decimal more than 2 and 5.
      {1250, 250, "1\u202f250"},
      {7.5, 2.5, "7,5"},
      {0.75, 0.25, "0,75"},
      {0.5, 0.25, "0,50"},
      {0.0025, 0.0025, "0,0025"},
  };
  for (const Case& c : cases) EXPECT_EQ(TickLabel(c.value, c.step), c.label) << c.value;
}

// A label of any size is complete: all its digits, in UTF-8.
TEST(TickLabel, HasEveryDigitOfValuesOfAnySize) {
  struct Case {
    double value, step;
    std::size_t integerDigits, decimals;
  };
  const Case cases[] = {
      {1e70, 2e69, 71, 0},
      {-1.7e308, 5e307, 309, 0},
      {1e-70, 1e-71, 1, 71},
      {-3e-300, 1e-300, 1, 300},
  };
  for (const Case& c : cases) {
    const std::string label = TickLabel(c.value, c.step);
    SCOPED_TRACE(label);
    EXPECT_TRUE(IsUtf8(label));
    const std::size_t comma = label.find(',');
    const std::string integer = label.substr(0, comma);
    const std::string decimals = comma == std::string::npos ? "" : label.substr(comma + 1);
    EXPECT_EQ(
        std::count_if(integer.begin(), integer.end(), [](char d) { return d >= '0' && d <= '9'; }),
        static_cast<std::ptrdiff_t>(c.integerDigits));
    EXPECT_EQ(decimals.size(), c.decimals);
    EXPECT_EQ(decimals.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(integer.starts_with("\u2212"), c.value < 0);
  }
}

// The widths of the tests' texts: each character alike, markup tags none.
TEST(FixedAdvance, CountsCharactersNotBytesOrTags) {
  const MeasureText measure = FixedAdvance(0.5);
  EXPECT_EQ(measure("abc", false, 10), 15);
  EXPECT_EQ(measure("МВт", false, 10), 15);
  EXPECT_EQ(measure("P<sub>max</sub>", true, 10), 20);
  EXPECT_EQ(measure("P<sub>max</sub>", false, 10), 75);
  EXPECT_EQ(measure("a&amp;b", true, 10), 15);
}

// The labels of a horizontal axis stand at its ticks; on a plot too narrow
// for all of them, which no round axis of the range avoids, one that would
// run into the label before it is left out, the first kept.
TEST(AddHorizontalLabels, LeaveOutALabelThatWouldRunIntoTheOneBefore) {
  const PageUnits units{1, FixedAdvance(0.64)};
  const Axis axis = RoundAxis(1086, 1131, 5, false);
  ASSERT_GE(axis.ticks.size(), 6u);
  for (const double width : {1000.0, 300.0, 120.0}) {
    SCOPED_TRACE(width);
    const Rect plot{100, 100, width, 200};
    std::vector<Text> texts;
    AddHorizontalLabels(plot, axis, units, texts);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text, TickLabel(axis.ticks.front(), axis.step));
    if (width == 1000.0) {
      EXPECT_EQ(texts.size(), axis.ticks.size());
    }
    if (width < 300.0) {
      EXPECT_LT(texts.size(), axis.ticks.size());
    }
    for (std::size_t i = 1; i < texts.size(); ++i) {
      const double left = texts[i].at.x - units.TextWidth(texts[i].text) / 2;
      const double right = texts[i - 1].at.x + units.TextWidth(texts[i - 1].text) / 2;
      EXPECT_GE(left - right, units(kLabelSpacing) / 2 - 1e-9) << texts[i].text;
    }
  }
}

}  // namespace
}  // namespace loadgraph::plot
