#include "calc/month_cosines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace loadgraph {
namespace {

// The table stands in for cosl of the month angles: every entry must carry
// the very bits (64-bit significand, exponent, sign) that cosl gives.
TEST(MonthCosines, EqualCoslOfTheAccumulatedAnglesBitForBit) {
  volatile Extended step = Widen(kMonthAngleStep);  // the angles summed at run time
  Extended angle = Widen(kFirstMonthAngle);
  for (int month = 2; month <= 11; ++month) {
    SCOPED_TRACE(month);
    EXPECT_EQ(angle, MonthAngle(month));
    const Extended expected = std::cos(angle);
    const Extended table = MonthCosine(month);
    // The ten bytes of the x87 format; the padding behind them is not compared.
    EXPECT_EQ(std::memcmp(&expected, &table, 10), 0)
        << std::hexfloat << table << " vs " << expected;
    angle = angle + step;
  }
}

}  // namespace
}  // namespace loadgraph
