/*
 * Ranks values with RankDescending and checks which 1-based indices it writes, in which order, and
 * which places it leaves alone. Table cases go through Rank, which fills the output with a marker
 * first, so an untouched place shows up in the comparison. The parameterized suite runs twice over
 * the table, once for the places and once to see that the input keeps its bits. The RankingDays
 * tests use RankDay instead, which ranks a whole vector, and compare the result with a plain
 * countdown or countup.
 */
#include "calc/ranking.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "calc/chain_case.h"

namespace loadgraph {
namespace {

// The table's cases hold at most six values, so 99 cannot be mistaken there for an index that was
// written.
constexpr std::int32_t kUnwritten = 99;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct RankCase {
  const char* name;
  std::vector<float> values;  // values(1..n)
  // count is the number of places to fill, first..last the inclusive range of indices that
  // compete. With values 9, 1, 3, 2, 8 and the range 2..4, only 1, 3 and 2 are compared, which
  // gives the indices 3, 4, 2.
  std::int32_t count, first, last;
  std::vector<std::int32_t> ranks;  // places 1..n afterwards; kUnwritten where nothing is written
};

void PrintTo(const RankCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<std::int32_t> Rank(const RankCase& c) {
  // The size comes from the expected places, not from count, so a case can have places beyond
  // those to be filled and show that they keep the marker.
  std::vector<std::int32_t> ranks(c.ranks.size(), kUnwritten);
  RankDescending(c.values.data(), ranks.data(), c.count, c.first, c.last);
  return ranks;
}

class Ranking : public ::testing::TestWithParam<RankCase> {};

TEST_P(Ranking, PlacesIndicesInDescendingOrder) {
  EXPECT_EQ(Rank(GetParam()), GetParam().ranks);
}

TEST_P(Ranking, LeavesTheValuesUnchanged) {
  const RankCase& c = GetParam();
  std::vector<std::uint32_t> before;
  // Bit patterns are compared because NaN is unequal to itself: a float comparison would fail for
  // NaNGoesLast even with the values untouched.
  for (float v : c.values) before.push_back(Bits(v));
  Rank(c);
  std::vector<std::uint32_t> after;
  for (float v : c.values) after.push_back(Bits(v));
  EXPECT_EQ(after, before);
}

// Values below the search start of -1000 (only after an early end of input) are placed after
// all the others, still in descending order, so the places always form a permutation of
// first..last. NaN goes last; a value equal to the ranked mark is an ordinary value.
const RankCase kRankCases[] = {
    {"TiesGoToTheHigherIndex", {5, 7, 7, 3, 7, 5}, 6, 1, 6, {5, 3, 2, 6, 1, 4}},
    {"StartValueItselfIsRanked", {-1000, -999.5f, -1000}, 3, 1, 3, {2, 3, 1}},
    {"BelowTheStartFollowInOrder", {-1500, 10, -3000, -1000, 5}, 5, 1, 5, {2, 5, 4, 1, 3}},
    {"AllBelowTheStart", {-5000, -1001, -1e30f}, 3, 1, 3, {2, 1, 3}},
    {"ValuesEqualToTheMark", {-2000, -2000, 7}, 3, 1, 3, {3, 2, 1}},
    {"Infinities", {-kInf, 1, kInf, -kInf}, 4, 1, 4, {3, 2, 4, 1}},
    {"NaNGoesLast", {kNaN, 1, kNaN, 2}, 4, 1, 4, {4, 2, 3, 1}},
    {"FewerPlacesThanValues", {3, 9, 1, 7, 5}, 2, 1, 5, {2, 4, kUnwritten, kUnwritten, kUnwritten}},
    {"OnlyTheRangeCounts", {9, 1, 3, 2, 8}, 3, 2, 4, {3, 4, 2, kUnwritten, kUnwritten}},
    {"MorePlacesThanTheRange", {1, 2, 3}, 5, 1, 3, {3, 2, 1, kUnwritten, kUnwritten}},
    {"NoPlaceToFill", {1, 2, 3}, 0, 1, 3, {kUnwritten, kUnwritten, kUnwritten}},
    {"NegativeCount", {1, 2, 3}, -4, 1, 3, {kUnwritten, kUnwritten, kUnwritten}},
};

// The case name becomes part of the test name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Ranking, ::testing::ValuesIn(kRankCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<std::int32_t> RankDay(const std::vector<float>& hourly) {
  std::vector<std::int32_t> ranks(hourly.size(), kUnwritten);
  const auto n = static_cast<std::int32_t>(hourly.size());
  RankDescending(hourly.data(), ranks.data(), n, 1, n);
  return ranks;
}

std::vector<std::int32_t> Countdown(std::int32_t from) {
  std::vector<std::int32_t> order;
  for (std::int32_t i = from; i >= 1; --i) order.push_back(i);
  return order;
}

std::vector<std::int32_t> Countup(std::int32_t to) {
  std::vector<std::int32_t> order;
  for (std::int32_t i = 1; i <= to; ++i) order.push_back(i);
  return order;
}

TEST(RankingDays, EqualLoadsRankFromTheLastHour) {
  // All 24 values tie and a tie goes to the higher index, so hour 24 comes first.
  EXPECT_EQ(RankDay(std::vector<float>(24, 1234.5f)), Countdown(24));
}

TEST(RankingDays, IncreasingLoadsRankFromTheLastHour) {
  std::vector<float> hourly;
  for (int h = 1; h <= 24; ++h) hourly.push_back(100.0f * static_cast<float>(h));
  EXPECT_EQ(RankDay(hourly), Countdown(24));
}

TEST(RankingDays, DecreasingLoadsKeepTheHourOrder) {
  std::vector<float> hourly;
  for (int h = 1; h <= 24; ++h) hourly.push_back(100.0f * static_cast<float>(25 - h));
  EXPECT_EQ(RankDay(hourly), Countup(24));
}

TEST(RankingDays, TheWorkingCopyHoldsAHundredValues) {
  std::vector<float> values;
  for (int i = 1; i <= 100; ++i) values.push_back(static_cast<float>(1000 - i));
  EXPECT_EQ(RankDay(values), Countup(100));
}

// What an earlier call left in the private copy beyond the current range plays no part.
TEST(RankingDays, AnEarlierLongerCallLeavesNoTrace) {
  // The longer call comes first on purpose: its fourth and fifth values, 20 and 10, exceed 1, 2
  // and 3, so they would take the first places if they still counted.
  RankDay({50, 40, 30, 20, 10});
  EXPECT_EQ(RankDay({1, 2, 3}), Countdown(3));
}

}  // namespace
}  // namespace loadgraph
