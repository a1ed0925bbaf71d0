#include "calc/load_excess.h"

#include <gtest/gtest.h>

namespace loadgraph {
namespace {

// A study whose every stored load is `level`, under an annual maximum of 1000.
LoadStudy FlatStudy(float level) {
  LoadStudy study{};
  study.peakLoad = 1000.0f;
  for (int m = 1; m <= 12; ++m) study.monthlyPeak(m) = study.monthlyMean(m) = level;
  for (int h = 1; h <= 24; ++h) study.winterHourly(h) = study.summerHourly(h) = level;
  return study;
}

struct Raised {
  const char* name;
  LoadPlace place;
  int index;
  float load;
};

void Raise(LoadStudy& study, const Raised& raised) {
  switch (raised.place) {
    case LoadPlace::monthlyPeak:
      study.monthlyPeak(raised.index) = raised.load;
      return;
    case LoadPlace::monthlyMean:
      study.monthlyMean(raised.index) = raised.load;
      return;
    case LoadPlace::winterHour:
      study.winterHourly(raised.index) = raised.load;
      return;
    case LoadPlace::summerHour:
      study.summerHourly(raised.index) = raised.load;
      return;
  }
}

// Each kind of stored load, raised alone above the maximum, is the one named.
TEST(LoadAboveMaximum, NamesTheLargestWhereverItIs) {
  const Raised kCases[] = {{"June", LoadPlace::monthlyPeak, 6, 1001.0f},
                           {"MeanOfMay", LoadPlace::monthlyMean, 5, 1000.5f},
                           {"WinterHour1", LoadPlace::winterHour, 1, 2000.0f},
                           {"SummerHour24", LoadPlace::summerHour, 24, 1000.0625f}};
  for (const Raised& raised : kCases) {
    SCOPED_TRACE(raised.name);
    LoadStudy study = FlatStudy(900.0f);
    Raise(study, raised);
    const std::optional<StoredLoad> found = LargestLoadAboveMaximum(study);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->place, raised.place);
    EXPECT_EQ(found->index, raised.index);
    EXPECT_EQ(found->load, raised.load);
  }
}

// Of equal loads the first is named: months before hours, winter before
// summer, the earlier hour first; a lower load above the maximum does not
// hide a higher one that comes later.
TEST(LoadAboveMaximum, TakesTheFirstOfEqualLoads) {
  LoadStudy study = FlatStudy(900.0f);
  study.summerHourly(2) = study.winterHourly(7) = study.winterHourly(9) = 1200.0f;
  study.monthlyPeak(3) = 1100.0f;
  std::optional<StoredLoad> found = LargestLoadAboveMaximum(study);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->place, LoadPlace::winterHour);
  EXPECT_EQ(found->index, 7);
  study.monthlyPeak(12) = 1200.0f;
  found = LargestLoadAboveMaximum(study);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->place, LoadPlace::monthlyPeak);
  EXPECT_EQ(found->index, 12);
}

// A load equal to the maximum (January's, in every study) is no excess.
TEST(LoadAboveMaximum, NothingAtOrBelowTheMaximum) {
  EXPECT_FALSE(LargestLoadAboveMaximum(FlatStudy(1000.0f)).has_value());
  EXPECT_FALSE(LargestLoadAboveMaximum(FlatStudy(-5.0f)).has_value());
  EXPECT_TRUE(LargestLoadAboveMaximum(FlatStudy(1000.0001f)).has_value());
}

// The coefficients hold for usage indexes 0..1, 4500..8000 hours of use.
TEST(LoadAboveMaximum, CoefficientsExtendedOutsideTheirSpan) {
  const struct {
    float usageIndex;
    bool extended;
  } kCases[] = {{-1.0f / 7.0f, true}, {0.0f, false},      {0.5f, false},
                {1.0f, false},        {1.0000001f, true}, {4260.0f / 3500.0f, true}};
  for (const auto& c : kCases) {
    LoadStudy study{};
    study.usageIndex = c.usageIndex;
    EXPECT_EQ(CoefficientsExtended(study), c.extended) << c.usageIndex;
  }
}

// Over the whole accepted range the excess happens only where the
// coefficients are extended, above 8000 hours of use: the warning's words on
// extension then always apply.
TEST(LoadAboveMaximum, OnlyWhereTheCoefficientsAreExtended) {
  int excesses = 0;
  for (std::int32_t region = 1; region <= 4; ++region) {
    for (int hours = 4000; hours <= 8760; hours += 7) {
      const LoadStudy study = ComputedLoadStudy(region, 60000.0f, static_cast<float>(hours));
      if (!LargestLoadAboveMaximum(study)) continue;
      ++excesses;
      EXPECT_TRUE(CoefficientsExtended(study)) << "region " << region << " hours " << hours;
      EXPECT_GT(hours, 8000);
    }
  }
  EXPECT_GT(excesses, 0);
}

}  // namespace
}  // namespace loadgraph
