// The ranking against the selection it is defined by, written out here
// literally: a private working array of 100, a search that starts at -1000
// and takes the last index whose value is the largest reaching it, a mark of
// -2000 written over every index once it is placed, and, for a place that
// no remaining value reaches -1000 for, the largest unranked value (ties to
// the higher index, NaN last). The program's ranking builds the same order
// another way; here both run on many random studies and must agree exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "calc/ranking.h"

namespace loadgraph {
namespace {

constexpr std::int32_t kWorkingSize = 100;
constexpr float kSearchStart = -1000.0f;
constexpr float kRankedMark = -2000.0f;

void ReferenceRanking(const float* values, std::int32_t* ranks, std::int32_t count,
                      std::int32_t first, std::int32_t last) {
  std::array<float, kWorkingSize + 1> working{};
  std::array<bool, kWorkingSize + 1> ranked{};
  const std::int32_t low = std::max(first, std::int32_t{1});
  const std::int32_t high = std::min(last, kWorkingSize);
  for (std::int32_t i = low; i <= high; ++i) working[i] = values[i - 1];
  for (std::int32_t place = 1; place <= count; ++place) {
    std::int32_t choice = 0;
    float best = kSearchStart;
    for (std::int32_t i = low; i <= high; ++i) {
      if (working[i] >= best) {
        choice = i;
        best = working[i];
      }
    }
    if (choice == 0) {
      for (std::int32_t i = low; i <= high; ++i) {
        if (ranked[i]) continue;
        if (choice == 0 || std::isnan(working[choice]) || working[i] >= working[choice]) {
          choice = i;
        }
      }
    }
    if (choice == 0) return;
    ranks[place - 1] = choice;
    working[choice] = kRankedMark;
    ranked[choice] = true;
  }
}

// Values drawn so that ties, the two marks and their neighbours, signed
// zeros, infinities and NaNs all come up often.
float DrawValue(std::mt19937& random) {
  // clang-format off
  static constexpr float kSpecial[] = {
      -1000.0f, -2000.0f, std::nextafter(-1000.0f, 0.0f), std::nextafter(-1000.0f, -3000.0f),
      std::nextafter(-2000.0f, 0.0f), std::nextafter(-2000.0f, -3000.0f), 0.0f, -0.0f,
      std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
      std::numeric_limits<float>::quiet_NaN(), 120000.0f, 52000.0f};
  // clang-format on
  switch (random() % 4) {
    case 0:
      return kSpecial[random() % std::size(kSpecial)];
    case 1:
      return static_cast<float>(static_cast<std::int32_t>(random() % 9) - 4) * 1000.0f;
    case 2:
      return std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    default:
      return std::uniform_real_distribution<float>(-5000.0f, 130000.0f)(random);
  }
}

TEST(RankingReference, AgreesWithTheSelectionOnRandomStudies) {
  std::mt19937 random(20261230);
  constexpr std::int32_t kUnwritten = -7;
  for (int trial = 0; trial < 200000; ++trial) {
    const std::int32_t size = 1 + static_cast<std::int32_t>(random() % 30);
    std::vector<float> values(static_cast<std::size_t>(size));
    for (float& value : values) value = DrawValue(random);
    // Mostly the whole range, sometimes a part of it or more places than
    // indices.
    std::int32_t first = 1;
    std::int32_t last = size;
    std::int32_t count = size;
    if (trial % 5 == 0) {
      first = 1 + static_cast<std::int32_t>(random() % size);
      last = first + static_cast<std::int32_t>(random() % (size - first + 1));
      count = static_cast<std::int32_t>(random() % (size + 3));
    }
    std::vector<std::int32_t> expected(static_cast<std::size_t>(size + 3), kUnwritten);
    std::vector<std::int32_t> actual = expected;
    ReferenceRanking(values.data(), expected.data(), count, first, last);
    RankDescending(values.data(), actual.data(), count, first, last);
    ASSERT_EQ(actual, expected) << "trial " << trial << ", " << size << " values, count " << count
                                << ", first " << first << ", last " << last;
  }
}

}  // namespace
}  // namespace loadgraph
