// The exact text of a number against the standard library's shortest
// round-trip text, on the values the tables hold (whole steps of 1e-6 and
// 1e-9, which the text makes by integer arithmetic), their neighbours and
// the values where that arithmetic stops and the general search takes over.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "plot/read/number_text.h"

namespace loadgraph::plot {
namespace {

std::string ShortestFixed(double value) {
  char room[2048];
  const std::to_chars_result result =
      std::to_chars(room, room + sizeof room, value, std::chars_format::fixed);
  return std::string(room, result.ptr);
}

void ExpectShortest(double value) {
  EXPECT_EQ(ExactText(value), ShortestFixed(value)) << std::hexfloat << value;
}

double Above(double value) {
  return std::nextafter(value, std::numeric_limits<double>::infinity());
}
double Below(double value) {
  return std::nextafter(value, -std::numeric_limits<double>::infinity());
}

TEST(ExactText, EdgeCases) {
  using Limits = std::numeric_limits<double>;
  const double cases[] = {
      0.0, -0.0, 1.0, -1.0, 24.0, 8760.0, 120000.0, 999999.0, 1e6, -1e6, 1e6 + 1,
      // The last steps below 10^6, the first past them, and their neighbours.
      999999.999999999, Below(1e6), 999999.999999, -999999.999999999, 1e9, 1e15, 0x1p53, 0x1p53 + 2,
      1e22, 1e23,
      // Single steps and values between them.
      1e-9, -1e-9, 2e-9, 5e-10, 1.5e-9, 1e-6, 1e-7, 0.1, 0.2, 0.3, 0.1 + 0.2, 1.0 / 3,
      // A sum whose last bits show: the rounding's reason.
      649.9999999999999, 650.0, 53398.113114, 44488.100593, 25519.91004, 379084.848, 6318.0808,
      0.876223544, 123456.789012345, -123456.789012345,
      // Tiny, huge and not finite.
      Limits::min(), Limits::denorm_min(), -Limits::denorm_min(), Limits::max(), -Limits::max(),
      Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()};
  for (const double value : cases) {
    ExpectShortest(value);
    ExpectShortest(Above(value));
    ExpectShortest(Below(value));
  }
  EXPECT_EQ(ExactText(-0.0), "-0");
  EXPECT_EQ(ExactText(53398.113114), "53398.113114");
  EXPECT_EQ(ExactText(1e-9), "0.000000001");
  EXPECT_EQ(ExactText(-999999.999999999), "-999999.999999999");
}

// Whole numbers of steps of every size up to 10^15 steps and past it, as the
// tables' rounding makes them and as a decimal reads, with the neighbouring
// doubles on both sides, which are not whole steps.
TEST(ExactText, SeededWholeSteps) {
  std::mt19937_64 random(20270103);
  std::uniform_int_distribution<int> digits(1, 17);
  for (int i = 0; i < 200000; ++i) {
    const auto top = static_cast<std::uint64_t>(std::pow(10.0, digits(random)));
    const std::uint64_t steps = random() % top;
    const double scale = i % 2 == 0 ? 1e9 : 1e6;
    const double value = (i % 4 < 2 ? 1.0 : -1.0) * static_cast<double>(steps) / scale;
    ExpectShortest(value);
    ExpectShortest(Above(value));
    ExpectShortest(Below(value));
    if (::testing::Test::HasFailure()) return;
  }
}

// Loads and energies of any size rounded to their steps, as the tables round
// them, and doubles of any bits.
TEST(ExactText, SeededRoundedAndAnyBits) {
  std::mt19937_64 random(8760);
  std::uniform_real_distribution<double> exponent(-12.0, 17.0);
  for (int i = 0; i < 200000; ++i) {
    const double value = (i % 2 == 0 ? 1.0 : -1.0) * std::pow(10.0, exponent(random));
    ExpectShortest(std::round(value * 1e6) / 1e6);
    ExpectShortest(std::round(value * 1e9) / 1e9);
    ExpectShortest(value);
    std::uint64_t bits = random();
    double any = 0.0;
    std::memcpy(&any, &bits, sizeof any);
    ExpectShortest(any);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace loadgraph::plot
