#include "calc/annual_graph.h"

#include <gtest/gtest.h>

#include <limits>

#include "calc/chain_case.h"
#include "regions/region_loaders.h"

namespace loadgraph {
namespace {

LoadStudy RegionStudy(std::int32_t regionCode, float peakLoad, float usageIndex) {
  LoadStudy study{};
  study.regionCode = regionCode;
  study.peakLoad = peakLoad;
  study.usageIndex = usageIndex;
  LoadRegionData(regionCode, study.region);
  return study;
}

TEST(UsageIndex, IsExactlyZeroAndOneAtTheEndsOfItsSpan) {
  EXPECT_EQ(Bits(UsageIndex(4500.0f)), Bits(0.0f));
  EXPECT_EQ(Bits(UsageIndex(8000.0f)), Bits(1.0f));
}

TEST(SeasonalFactors, AtUsageIndexZeroAreTheBases) {
  for (std::int32_t code = 1; code <= 4; ++code) {
    SCOPED_TRACE(code);
    LoadStudy study = RegionStudy(code, 10000.0f, 0.0f);
    ComputeAnnualGraph(study);
    const SeasonalCoefficients& c = study.region.seasonal;
    EXPECT_EQ(Bits(study.winterDayFactor), Bits(c.winterFactorBase));
    EXPECT_EQ(Bits(study.summerDayFactor), Bits(c.summerFactorBase));
    EXPECT_EQ(Bits(study.summerPeakRatio), Bits(c.summerRatioBase));
  }
}

// base + slope of two floats is exact in double, so one conversion gives the nearest float.
float RoundedSum(float base, float slope) {
  return static_cast<float>(static_cast<double>(base) + static_cast<double>(slope));
}

TEST(SeasonalFactors, AtUsageIndexOneAreBasePlusSlopeRoundedOnce) {
  for (std::int32_t code = 1; code <= 4; ++code) {
    SCOPED_TRACE(code);
    LoadStudy study = RegionStudy(code, 10000.0f, 1.0f);
    ComputeAnnualGraph(study);
    const SeasonalCoefficients& c = study.region.seasonal;
    EXPECT_EQ(Bits(study.winterDayFactor),
              Bits(RoundedSum(c.winterFactorBase, c.winterFactorSlope)));
    EXPECT_EQ(Bits(study.summerDayFactor),
              Bits(RoundedSum(c.summerFactorBase, c.summerFactorSlope)));
    EXPECT_EQ(Bits(study.summerPeakRatio), Bits(RoundedSum(c.summerRatioBase, c.summerRatioSlope)));
  }
}

// A ratio of 1 leaves no depth to the annual curve: lower is 0 and upper the peak itself.
TEST(MonthlyPeaks, SummerPeakRatioOneKeepsEveryMonthAtThePeak) {
  LoadStudy study{};
  study.peakLoad = 12345.678f;
  study.usageIndex = 0.3f;
  study.region.seasonal = {0.7f, 0.25f, 0.75f, 0.2f, 1.0f, 0.0f};
  ComputeAnnualGraph(study);
  ASSERT_EQ(Bits(study.summerPeakRatio), Bits(1.0f));
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(Bits(study.monthlyPeak(month)), Bits(study.peakLoad)) << "month " << month;
  }
}

// July..December take the means of June..January bit for bit, although their own maxima
// differ from those months' in the last digits.
TEST(MonthlyMeans, SecondHalfMirrorsTheFirstWhateverItsMaxima) {
  for (std::int32_t code = 1; code <= 4; ++code) {
    SCOPED_TRACE(code);
    LoadStudy study = RegionStudy(code, 87654.0f, UsageIndex(6543.0f));
    ComputeAnnualGraph(study);
    EXPECT_NE(Bits(study.monthlyPeak(7)), Bits(study.monthlyPeak(6)));
    for (int month = 1; month <= 6; ++month) {
      EXPECT_EQ(Bits(study.monthlyMean(13 - month)), Bits(study.monthlyMean(month)))
          << "month " << month;
    }
  }
}

// A value beyond single precision (only after an early end of input left an absurd answer
// in a field) is stored as IEEE rounding gives it: infinity, which the report prints as
// asterisks. January and December are copies of the peak and stay finite.
TEST(MonthlyPeaks, OverflowIsStoredAsInfinity) {
  LoadStudy study = RegionStudy(1, 3.0e38f, 10.0f);
  ComputeAnnualGraph(study);
  EXPECT_EQ(Bits(study.monthlyPeak(1)), Bits(3.0e38f));
  EXPECT_EQ(Bits(study.monthlyPeak(12)), Bits(3.0e38f));
  for (int month = 2; month <= 11; ++month) {
    EXPECT_EQ(study.monthlyPeak(month), std::numeric_limits<float>::infinity())
        << "month " << month;
  }
}

}  // namespace
}  // namespace loadgraph
