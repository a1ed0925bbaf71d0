#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/chain_case.h"
#include "calc/extended.h"

namespace loadgraph {
namespace {

constexpr float kMax = std::numeric_limits<float>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct StoreCase {
  Extended value;
  float stored;
};

// The largest float is (2 - 2^-23) x 2^127; its last place is 2^104. Halfway to the next
// power of two (2^128) rounds to even, which is the infinite side. At that magnitude the
// extended significand steps by 2^64, so 2^103 - 2^64 is the last value below the tie.
constexpr StoreCase kStoreCases[] = {
    {0x1.fffffep127L, kMax},
    {0x1.fffffep127L + 0x1p103L - 0x1p64L, kMax},
    {0x1.fffffep127L + 0x1p103L, kInf},
    {1.0e39L, kInf},
    {-0x1.fffffep127L - 0x1p103L + 0x1p64L, -kMax},
    {-1.0e39L, -kInf},
    {std::numeric_limits<Extended>::infinity(), kInf},
    {1.0L + 0x1p-24L, 1.0f},                    // a tie rounds to the even neighbour
    {1.0L + 0x1p-24L + 0x1p-60L, 1.00000012f},  // just past the tie rounds up
    {-0.0L, -0.0f},
};

TEST(Store, RoundsToNearestEvenAndOverflowsToInfinity) {
  for (const StoreCase& c : kStoreCases) {
    EXPECT_EQ(Bits(Store(c.value)), Bits(c.stored)) << std::hexfloat << c.value;
  }
}

TEST(Store, KeepsNaN) {
  EXPECT_TRUE(std::isnan(Store(std::numeric_limits<Extended>::quiet_NaN())));
}

}  // namespace
}  // namespace loadgraph
