// Each stage of the calculations, fed with the expected bits of the stage before it, must
// produce exactly the bits of the exact-arithmetic model (tests/calc/tools/exact_chain.py).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/annual_graph.h"
#include "calc/chain_case.h"
#include "calc/daily_graphs.h"
#include "calc/integral_curve.h"
#include "calc/load_study.h"
#include "calc/ranking.h"

namespace loadgraph {
namespace {

class ChainBits : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainBits, UsageIndexFromPeakHours) {
  const ChainCase& c = GetParam();
  EXPECT_EQ(Bits(UsageIndex(FromBits(c.peakHours))), c.usageIndex);
}

TEST_P(ChainBits, SeasonalFactorsAndAnnualGraph) {
  const ChainCase& c = GetParam();
  LoadStudy study = StudyWithInputs(c);
  ComputeAnnualGraph(study);
  EXPECT_EQ(Bits(study.winterDayFactor), c.factors[0]);
  EXPECT_EQ(Bits(study.summerDayFactor), c.factors[1]);
  EXPECT_EQ(Bits(study.summerPeakRatio), c.factors[2]);
  EXPECT_TRUE(SameBits(study.monthlyPeak, c.monthlyPeak));
  EXPECT_TRUE(SameBits(study.monthlyMean, c.monthlyMean));
}

TEST_P(ChainBits, DailyGraphs) {
  const ChainCase& c = GetParam();
  LoadStudy study = StudyWithInputs(c);
  study.winterDayFactor = FromBits(c.factors[0]);
  study.summerDayFactor = FromBits(c.factors[1]);
  SetFromBits(study.monthlyPeak, c.monthlyPeak);
  ComputeDailyGraphs(study);
  EXPECT_TRUE(SameBits(study.winterHourly, c.winterHourly));
  EXPECT_TRUE(SameBits(study.summerHourly, c.summerHourly));
}

TEST_P(ChainBits, Ranking) {
  const ChainCase& c = GetParam();
  LoadStudy study{};
  SetFromBits(study.winterHourly, c.winterHourly);
  SetFromBits(study.summerHourly, c.summerHourly);
  RankDescending(&study.winterHourly(1), &study.winterRank(1), 24, 1, 24);
  RankDescending(&study.summerHourly(1), &study.summerRank(1), 24, 1, 24);
  EXPECT_TRUE(SameBits(study.winterRank, c.winterRank));
  EXPECT_TRUE(SameBits(study.summerRank, c.summerRank));
}

// The points the daily table prints, stepped level by level.
TEST_P(ChainBits, IntegralCurves) {
  const ChainCase& c = GetParam();
  LoadStudy study{};
  SetFromBits(study.winterHourly, c.winterHourly);
  SetFromBits(study.summerHourly, c.summerHourly);
  SetFrom(study.winterRank, c.winterRank);
  SetFrom(study.summerRank, c.summerRank);
  ComputeIntegralCurves(study);
  for (int k = 1; k <= 24; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Bits(study.winterCurve(k).level), c.winterLevel[k - 1]);
    EXPECT_EQ(Bits(study.winterCurve(k).energy), c.winterEnergy[k - 1]);
    EXPECT_EQ(Bits(study.summerCurve(k).level), c.summerLevel[k - 1]);
    EXPECT_EQ(Bits(study.summerCurve(k).energy), c.summerEnergy[k - 1]);
  }
}

// The stages run one after another from the three answers alone, as a run does.
TEST_P(ChainBits, WholeChainFromTheAnswers) {
  const ChainCase& c = GetParam();
  const LoadStudy study =
      ComputedLoadStudy(c.regionCode, FromBits(c.peakLoad), FromBits(c.peakHours));
  EXPECT_EQ(Bits(study.usageIndex), c.usageIndex);
  EXPECT_TRUE(SameBits(study.monthlyMean, c.monthlyMean));
  EXPECT_TRUE(SameBits(study.summerRank, c.summerRank));
  EXPECT_EQ(Bits(study.winterCurve(24).energy), c.winterEnergy[23]);
  EXPECT_EQ(Bits(study.summerCurve(24).energy), c.summerEnergy[23]);
}

INSTANTIATE_TEST_SUITE_P(Studies, ChainBits, ::testing::ValuesIn(kChainCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected bits assume the correctly rounded cosine of the model; the C library must
// give exactly that on every angle of the annual curve. The angle is read through a
// volatile so that the compiler cannot fold the call into a constant.
TEST(AnnualCosine, LibraryCosineIsCorrectlyRoundedOnTheMonthAngles) {
  for (const CosineCase& c : kCosineCases) {
    volatile long double angle = c.angle;
    EXPECT_EQ(std::cos(static_cast<long double>(angle)), c.cosine) << "angle " << c.angle;
  }
}

// The angles themselves: the first one, then repeated addition of the month step.
TEST(AnnualCosine, MonthAnglesAccumulateByRepeatedAddition) {
  long double angle = 0.7854f;
  for (const CosineCase& c : kCosineCases) {
    EXPECT_EQ(angle, c.angle);
    angle = angle + 0.5236f;
  }
}

}  // namespace
}  // namespace loadgraph
