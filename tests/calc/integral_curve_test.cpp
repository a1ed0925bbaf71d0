#include "calc/integral_curve.h"

#include <gtest/gtest.h>

#include "calc/chain_case.h"
#include "calc/ranking.h"

namespace loadgraph {
namespace {

void RankBoth(LoadStudy& study) {
  RankDescending(&study.winterHourly(1), &study.winterRank(1), 24, 1, 24);
  RankDescending(&study.summerHourly(1), &study.summerRank(1), 24, 1, 24);
}

// 24 equal loads: the level is the load in every row and the energy 24 x 1234.5 / 1000.
TEST(IntegralCurves, FlatDayPrintsTheSamePointInEveryRow) {
  LoadStudy study{};
  for (int h = 1; h <= 24; ++h) {
    study.winterHourly(h) = 1234.5f;
    study.summerHourly(h) = 0.0f;
  }
  RankBoth(study);
  StartIntegralCurves(study);
  for (int k = 1; k <= 24; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Bits(WinterCurvePoint(study, k).level), Bits(1234.5f));
    EXPECT_EQ(Bits(WinterCurvePoint(study, k).energy), Bits(29.628f));
    EXPECT_EQ(Bits(SummerCurvePoint(study, k).level), Bits(0.0f));
    EXPECT_EQ(Bits(SummerCurvePoint(study, k).energy), Bits(0.0f));
    AdvanceIntegralCurves(study, k);
  }
}

// Whole-MW loads 10..240 in scrambled hours keep every running energy an exact integer, so
// each row must show sum over the hours of min(load, level) / 1000, counted directly here.
TEST(IntegralCurves, EnergyIsTheDayCappedAtEachLevel) {
  LoadStudy study{};
  for (int h = 1; h <= 24; ++h) {
    study.winterHourly(h) = static_cast<float>(10 * ((h * 7) % 24 + 1));
    study.summerHourly(h) = static_cast<float>(10 * ((h * 5) % 24 + 1));
  }
  RankBoth(study);
  StartIntegralCurves(study);
  for (int k = 1; k <= 24; ++k) {
    SCOPED_TRACE(k);
    const int level = 10 * k;
    int capped = 0;
    for (int h = 1; h <= 24; ++h)
      capped += std::min(static_cast<int>(study.winterHourly(h)), level);
    const float expected = static_cast<float>(static_cast<double>(capped) / 1000.0);
    EXPECT_EQ(Bits(WinterCurvePoint(study, k).level), Bits(static_cast<float>(level)));
    EXPECT_EQ(Bits(WinterCurvePoint(study, k).energy), Bits(expected));
    EXPECT_EQ(Bits(SummerCurvePoint(study, k).level), Bits(static_cast<float>(level)));
    EXPECT_EQ(Bits(SummerCurvePoint(study, k).energy), Bits(expected));
    AdvanceIntegralCurves(study, k);
  }
}

TEST(IntegralCurves, NothingMovesOnAfterTheLastRow) {
  LoadStudy study{};
  study.winterEnergy = 123.25f;
  study.summerEnergy = 456.5f;
  study.winterHourly(1) = 5.0f;
  study.winterRank(1) = 1;
  AdvanceIntegralCurves(study, 24);
  EXPECT_EQ(Bits(study.winterEnergy), Bits(123.25f));
  EXPECT_EQ(Bits(study.summerEnergy), Bits(456.5f));
}

// Equal consecutive levels add no energy between their rows (the tied hours of the studies).
// The values are compared, not the bits: a day of zero loads starts at -0 (a negative base
// times a zero peak) and the first step, 0 x 23 + (-0), gives +0 as IEEE addition does.
TEST(IntegralCurves, EqualLevelsAddNoEnergy) {
  int ties = 0;
  for (const ChainCase& c : kChainCases) {
    LoadStudy study{};
    SetFromBits(study.summerHourly, c.summerHourly);
    SetFromBits(study.winterHourly, c.winterHourly);
    RankBoth(study);
    StartIntegralCurves(study);
    for (int k = 1; k < 24; ++k) {
      const IntegralCurvePoint before = SummerCurvePoint(study, k);
      AdvanceIntegralCurves(study, k);
      const IntegralCurvePoint after = SummerCurvePoint(study, k + 1);
      if (Bits(after.level) != Bits(before.level)) continue;
      ++ties;
      EXPECT_EQ(after.energy, before.energy) << c.name << " row " << k;
    }
  }
  EXPECT_GT(ties, 0) << "the studies were meant to contain tied hours";
}

}  // namespace
}  // namespace loadgraph
