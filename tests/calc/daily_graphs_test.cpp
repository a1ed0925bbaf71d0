#include "calc/daily_graphs.h"

#include <gtest/gtest.h>

#include "calc/chain_case.h"
#include "regions/region_loaders.h"

namespace loadgraph {
namespace {

struct SlopeZeroHours {
  std::int32_t regionCode;
  int winterHour;
  int summerHour;
};

constexpr SlopeZeroHours kSlopeZeroHours[] = {{1, 19, 11}, {2, 19, 11}, {3, 19, 23}, {4, 20, 22}};

// At the hour whose slope is 0 and base 1 the load is the reference maximum itself, whatever
// the day factor: January's for winter, June's (not July's, not peakLoad) for summer.
TEST(DailyGraphs, SlopeZeroHourCarriesTheReferenceMaximum) {
  for (const SlopeZeroHours& r : kSlopeZeroHours) {
    for (float dayFactor : {-3.5f, 0.0f, 0.77f, 1.0e6f}) {
      SCOPED_TRACE(::testing::Message() << "region " << r.regionCode << " factor " << dayFactor);
      LoadStudy study{};
      LoadRegionData(r.regionCode, study.region);
      study.peakLoad = 50000.0f;
      study.winterDayFactor = dayFactor;
      study.summerDayFactor = dayFactor;
      study.monthlyPeak(1) = 43210.5f;
      study.monthlyPeak(6) = 31234.25f;
      study.monthlyPeak(7) = 31299.75f;
      ComputeDailyGraphs(study);
      EXPECT_EQ(Bits(study.winterHourly(r.winterHour)), Bits(43210.5f));
      EXPECT_EQ(Bits(study.summerHourly(r.summerHour)), Bits(31234.25f));
    }
  }
}

}  // namespace
}  // namespace loadgraph
