#include "calc/integral_curve.h"

#include <gtest/gtest.h>

#include "calc/chain_case.h"
#include "calc/ranking.h"

namespace loadgraph {
namespace {

void RankAndStep(LoadStudy& study) {
  RankDescending(&study.winterHourly(1), &study.winterRank(1), 24, 1, 24);
  RankDescending(&study.summerHourly(1), &study.summerRank(1), 24, 1, 24);
  ComputeIntegralCurves(study);
}

// 24 equal loads: the level is the load in every row and the energy 24 x 1234.5 / 1000.
TEST(IntegralCurves, FlatDayPrintsTheSamePointInEveryRow) {
  LoadStudy study{};
  for (int h = 1; h <= 24; ++h) {
    study.winterHourly(h) = 1234.5f;
    study.summerHourly(h) = 0.0f;
  }
  RankAndStep(study);
  for (int k = 1; k <= 24; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Bits(study.winterCurve(k).level), Bits(1234.5f));
    EXPECT_EQ(Bits(study.winterCurve(k).energy), Bits(29.628f));
    EXPECT_EQ(Bits(study.summerCurve(k).level), Bits(0.0f));
    EXPECT_EQ(Bits(study.summerCurve(k).energy), Bits(0.0f));
  }
}

// Whole-MW loads 10..240 in scrambled hours keep every running energy an exact integer, so
// each row must show sum over the hours of min(load, level) / 1000, counted directly here,
// and the running energies must stop at the days' totals after the last row.
TEST(IntegralCurves, EnergyIsTheDayCappedAtEachLevel) {
  LoadStudy study{};
  for (int h = 1; h <= 24; ++h) {
    study.winterHourly(h) = static_cast<float>(10 * ((h * 7) % 24 + 1));
    study.summerHourly(h) = static_cast<float>(10 * ((h * 5) % 24 + 1));
  }
  RankAndStep(study);
  for (int k = 1; k <= 24; ++k) {
    SCOPED_TRACE(k);
    const int level = 10 * k;
    int capped = 0;
    for (int h = 1; h <= 24; ++h)
      capped += std::min(static_cast<int>(study.winterHourly(h)), level);
    const float expected = static_cast<float>(static_cast<double>(capped) / 1000.0);
    EXPECT_EQ(Bits(study.winterCurve(k).level), Bits(static_cast<float>(level)));
    EXPECT_EQ(Bits(study.winterCurve(k).energy), Bits(expected));
    EXPECT_EQ(Bits(study.summerCurve(k).level), Bits(static_cast<float>(level)));
    EXPECT_EQ(Bits(study.summerCurve(k).energy), Bits(expected));
  }
  const float total = 10.0f * (24 * 25 / 2);
  EXPECT_EQ(Bits(study.winterEnergy), Bits(total));
  EXPECT_EQ(Bits(study.summerEnergy), Bits(total));
}

// The curves come from the hourly loads and ranks alone: whatever the record held from
// an earlier study is replaced.
TEST(IntegralCurves, StartAfreshOverAnEarlierStudy) {
  LoadStudy study{};
  for (int h = 1; h <= 24; ++h) {
    study.winterHourly(h) = 100.0f;
    study.summerHourly(h) = 50.0f;
  }
  study.winterEnergy = 123.25f;
  study.summerEnergy = 456.5f;
  for (int k = 1; k <= 24; ++k) study.winterCurve(k) = study.summerCurve(k) = {-1.0f, -1.0f};
  RankAndStep(study);
  for (int k = 1; k <= 24; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Bits(study.winterCurve(k).energy), Bits(2.4f));
    EXPECT_EQ(Bits(study.summerCurve(k).energy), Bits(1.2f));
  }
  EXPECT_EQ(Bits(study.winterEnergy), Bits(2400.0f));
  EXPECT_EQ(Bits(study.summerEnergy), Bits(1200.0f));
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
    RankAndStep(study);
    for (int k = 1; k < 24; ++k) {
      const IntegralCurvePoint& before = study.summerCurve(k);
      const IntegralCurvePoint& after = study.summerCurve(k + 1);
      if (Bits(after.level) != Bits(before.level)) continue;
      ++ties;
      EXPECT_EQ(after.energy, before.energy) << c.name << " row " << k;
    }
  }
  EXPECT_GT(ties, 0) << "the studies were meant to contain tied hours";
}

}  // namespace
}  // namespace loadgraph
