#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ios>
#include <ostream>

#include "calc/annual_graph.h"
#include "calc/load_study.h"
#include "regions/region_loaders.h"

namespace loadgraph {

// Expected bits of one study, from inputs to the printed integral curves.
struct ChainCase {
  const char* name;
  std::int32_t regionCode;
  std::uint32_t peakLoad, peakHours, usageIndex;
  std::uint32_t factors[3];  // winterDayFactor, summerDayFactor, summerPeakRatio
  std::uint32_t monthlyPeak[12], monthlyMean[12];
  std::uint32_t winterHourly[24], summerHourly[24];
  std::int32_t winterRank[24], summerRank[24];
  std::uint32_t winterLevel[24], winterEnergy[24], summerLevel[24], summerEnergy[24];
};

// An extended-precision angle of the annual cosine and its cosine to 64 bits.
struct CosineCase {
  long double angle;
  long double cosine;
};

#include "calc/chain_cases.inc"

// Test names and failure messages show the case by its name.
inline void PrintTo(const ChainCase& c, std::ostream* out) {
  *out << c.name;
}

inline std::uint32_t Bits(float value) {
  return std::bit_cast<std::uint32_t>(value);
}
inline float FromBits(std::uint32_t bits) {
  return std::bit_cast<float>(bits);
}

template <int N>
void SetFromBits(OneBased<float, N>& target, const std::uint32_t (&bits)[N]) {
  for (int i = 1; i <= N; ++i) target(i) = FromBits(bits[i - 1]);
}

template <int N>
void SetFrom(OneBased<std::int32_t, N>& target, const std::int32_t (&values)[N]) {
  for (int i = 1; i <= N; ++i) target(i) = values[i - 1];
}

// Every element's bits equal; a failure lists each index that differs.
template <typename T, int N, typename E>
::testing::AssertionResult SameBits(const OneBased<T, N>& actual, const E (&expected)[N]) {
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  bool same = true;
  ::testing::Message differences;
  for (int i = 1; i <= N; ++i) {
    const std::uint32_t got = std::bit_cast<std::uint32_t>(actual(i));
    const std::uint32_t want = static_cast<std::uint32_t>(expected[i - 1]);
    if (got != want) {
      same = false;
      differences << " (" << i << "): 0x" << std::hex << got << " instead of 0x" << want
                  << std::dec;
    }
  }
  if (same) return result;
  return ::testing::AssertionFailure() << "elements differ:" << differences;
}

// The study as it stands once the dialogue has ended: inputs set, region loaded.
inline LoadStudy StudyWithInputs(const ChainCase& c) {
  LoadStudy study{};
  study.regionCode = c.regionCode;
  study.peakLoad = FromBits(c.peakLoad);
  study.peakHours = FromBits(c.peakHours);
  study.usageIndex = FromBits(c.usageIndex);
  LoadRegionData(study.regionCode, study.region);
  return study;
}

}  // namespace loadgraph
