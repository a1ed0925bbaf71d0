/*
 * Checks that LoadRegionData fills a RegionData with the right constants for codes 1 to 4 and
 * leaves it alone for other codes. Small helpers prepare the storage with a byte pattern or with
 * zeros, load a region into it and flatten the result to 32-bit words, so that the tests compare
 * bit patterns and not rounded values. Expected values come from tables of sample rows, read
 * either by element index or through the shape's accessors, whose hours count from 1.
 */
#include "regions/region_loaders.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

namespace loadgraph {
namespace {

// Float equality would take +0 and -0 as the same and a NaN as unequal to itself; comparing the
// bits avoids both.
std::uint32_t Bits(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

RegionData Filled(unsigned char byte) {
  RegionData region;
  std::memset(&region, byte, sizeof region);
  return region;
}

// Starts from zeros, so for a code outside 1 to 4 the result is all zeros.
RegionData Loaded(std::int32_t regionCode) {
  RegionData region{};
  LoadRegionData(regionCode, region);
  return region;
}

// The 102 elements in storage order, as bits.
std::vector<std::uint32_t> Elements(const RegionData& region) {
  std::vector<std::uint32_t> elements(102);
  // The byte count comes from the struct, so RegionData must stay at 102 elements of 4 bytes, 408
  // in all, to match the vector.
  std::memcpy(elements.data(), &region, sizeof region);
  return elements;
}

TEST(LoadRegionData, CodesOutsideOneToFourLeaveTheStorageUntouched) {
  // 257 and 258 have the low bytes 1 and 2, so a code narrowed to one byte would pass for a valid
  // region.
  for (std::int32_t code : {0, 5, -1, 6, 257, 258, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(code);
    RegionData region = Filled(0xA5);
    LoadRegionData(code, region);
    EXPECT_EQ(Elements(region), Elements(Filled(0xA5)));
  }
}

// Every element is written, so the result does not depend on what the storage held.
TEST(LoadRegionData, OverwritesAllEarlierContent) {
  for (std::int32_t code = 1; code <= 4; ++code) {
    SCOPED_TRACE(code);
    RegionData overGarbage = Filled(0xA5);
    LoadRegionData(code, overGarbage);
    // The storage first holds a different valid region: 2 before 1, and 1 before 4.
    RegionData overAnotherRegion = Loaded(code == 4 ? 1 : code + 1);
    LoadRegionData(code, overAnotherRegion);
    EXPECT_EQ(Elements(overGarbage), Elements(Loaded(code)));
    EXPECT_EQ(Elements(overAnotherRegion), Elements(Loaded(code)));
  }
}

struct SeasonalRow {
  std::int32_t regionCode;
  float values[6];  // winter base, slope; summer base, slope; ratio base, slope
};

constexpr SeasonalRow kSeasonalRows[] = {
    {1, {0.68f, 0.254f, 0.725f, 0.27f, 0.7f, 0.237f}},
    {2, {0.67f, 0.28f, 0.745f, 0.245f, 0.75f, 0.22f}},
    {3, {0.675f, 0.275f, 0.75f, 0.21f, 0.75f, 0.19f}},
    {4, {0.66f, 0.3f, 0.75f, 0.21f, 0.85f, 0.1f}},
};

TEST(LoadRegionData, SeasonalLinesFollowTheShape) {
  for (const SeasonalRow& row : kSeasonalRows) {
    SCOPED_TRACE(row.regionCode);
    const std::vector<std::uint32_t> elements = Elements(Loaded(row.regionCode));
    // The four hourly arrays of 24 take elements 0 to 95, so the six seasonal values are 96 to
    // 101; for region 1, element 96 is 0.68 and element 101 is 0.237.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(elements[96 + i], Bits(row.values[i])) << "element " << i;
  }
}

// Slope stands before base here, the reverse of the order in SeasonalRow.
struct HourSpot {
  std::int32_t regionCode;
  int hour;
  float winterSlope, winterBase, summerSlope, summerBase;
};

// Hours that are easy to get wrong: equal slopes with different bases, a base that is not 0,
// and identical neighbouring hours.
constexpr HourSpot kHourSpots[] = {
    {4, 4, 2.13f, -1.13f, 2.33f, -1.3f},     {4, 5, 2.13f, -1.16f, 2.33f, -1.3f},
    {4, 17, 1.0f, 0.001f, 0.633f, 0.348f},   {2, 4, 2.17f, -1.172f, 2.3f, -1.3f},
    {2, 5, 2.17f, -1.172f, 2.3f, -1.3f},     {1, 1, 2.04f, -1.03f, 1.86f, -0.84f},
    {3, 24, 1.238f, -0.225f, 0.36f, 0.602f},
};

TEST(LoadRegionData, SpotValuesOfTheHourlyShapes) {
  for (const HourSpot& s : kHourSpots) {
    SCOPED_TRACE(::testing::Message() << "region " << s.regionCode << " hour " << s.hour);
    const HourlyShape shape = Loaded(s.regionCode).shape;
    EXPECT_EQ(Bits(shape.winterShapeSlope(s.hour)), Bits(s.winterSlope));
    EXPECT_EQ(Bits(shape.winterShapeBase(s.hour)), Bits(s.winterBase));
    EXPECT_EQ(Bits(shape.summerShapeSlope(s.hour)), Bits(s.summerSlope));
    EXPECT_EQ(Bits(shape.summerShapeBase(s.hour)), Bits(s.summerBase));
  }
}

struct SlopeZeroHours {
  std::int32_t regionCode;
  int winterHour, summerHour;
};

constexpr SlopeZeroHours kSlopeZeroHours[] = {{1, 19, 11}, {2, 19, 11}, {3, 19, 23}, {4, 20, 22}};

// Each season has one hour of slope +0 and base 1; those two are the only zeros of a set and
// no slope is negative.
TEST(LoadRegionData, OneFlatHourPerSeason) {
  for (const SlopeZeroHours& r : kSlopeZeroHours) {
    SCOPED_TRACE(r.regionCode);
    const RegionData region = Loaded(r.regionCode);
    EXPECT_EQ(Bits(region.shape.winterShapeSlope(r.winterHour)), 0u);
    EXPECT_EQ(Bits(region.shape.winterShapeBase(r.winterHour)), Bits(1.0f));
    EXPECT_EQ(Bits(region.shape.summerShapeSlope(r.summerHour)), 0u);
    EXPECT_EQ(Bits(region.shape.summerShapeBase(r.summerHour)), Bits(1.0f));
    const std::vector<std::uint32_t> elements = Elements(region);
    std::vector<int> zeros;
    for (int i = 0; i < 102; ++i) {
      // The mask drops the sign bit, so a -0 would be listed too. For region 1, hours 19 and 11
      // give the indices 18 and 58.
      if ((elements[i] & 0x7FFFFFFFu) == 0) zeros.push_back(i);
    }
    // winterShapeSlope is elements 0..23, summerShapeSlope 48..71.
    EXPECT_EQ(zeros, (std::vector<int>{r.winterHour - 1, 48 + r.summerHour - 1}));
    for (int hour = 1; hour <= 24; ++hour) {
      EXPECT_GE(region.shape.winterShapeSlope(hour), 0.0f) << "hour " << hour;
      EXPECT_GE(region.shape.summerShapeSlope(hour), 0.0f) << "hour " << hour;
    }
  }
}

}  // namespace
}  // namespace loadgraph
