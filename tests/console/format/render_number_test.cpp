/*
 * Compares RenderInteger and RenderFixed with literal fields, leading blanks included, so a wrong
 * width or alignment fails just as a wrong digit does. Two parameterized suites run the tables of
 * cases through one assertion each; the fixed-point suite is instantiated twice, so a new row
 * needs no new test body. Non-finite values and refused shapes have tests of their own, the latter
 * in child processes because a refusal ends the process.
 */
#include "console/format/render_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <string>

namespace loadgraph {
namespace {

// Copies the field into a std::string, which owns its characters after the temporary field is gone
// and makes EXPECT_EQ compare contents with the const char* expectation instead of pointers.
std::string Text(const FieldText& field) {
  return std::string(View(field));
}

struct IntegerCase {
  std::int32_t value;
  std::int32_t width;
  const char* expected;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of IntegerCase;
// without it a failing parameter is shown as raw bytes.
void PrintTo(const IntegerCase& c, std::ostream* out) {
  *out << c.value << " in width " << c.width;
}

class RenderIntegerCases : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(RenderIntegerCases, FillsTheFieldExactly) {
  const IntegerCase& c = GetParam();
  EXPECT_EQ(Text(RenderInteger(c.value, c.width)), c.expected) << c.value << " in " << c.width;
}

// The sign takes a column: -10 needs three, so width 2 gives asterisks. The smallest int32 needs
// 11 columns, fits exactly in 11 and overflows 10; its magnitude, 2147483648, does not itself fit
// in an int32.
INSTANTIATE_TEST_SUITE_P(
    FieldCases, RenderIntegerCases,
    ::testing::Values(IntegerCase{1, 2, " 1"}, IntegerCase{12, 2, "12"}, IntegerCase{0, 2, " 0"},
                      IntegerCase{-5, 2, "-5"}, IntegerCase{100, 2, "**"},
                      IntegerCase{-10, 2, "**"}, IntegerCase{24, 3, " 24"},
                      IntegerCase{-99, 3, "-99"}, IntegerCase{-100, 3, "***"},
                      IntegerCase{std::numeric_limits<std::int32_t>::min(), 11, "-2147483648"},
                      IntegerCase{std::numeric_limits<std::int32_t>::max(), 12, "  2147483647"},
                      IntegerCase{std::numeric_limits<std::int32_t>::min(), 10, "**********"}));

struct FixedCase {
  float value;
  std::int32_t width;
  std::int32_t decimals;
  const char* expected;
};

// Nine significant digits tell any two floats apart; with the default six, 0.49999997 would be
// printed as 0.5.
void PrintTo(const FixedCase& c, std::ostream* out) {
  *out << std::setprecision(9) << c.value << " in width " << c.width << " with " << c.decimals
       << " decimals";
}

class RenderFixedCases : public ::testing::TestWithParam<FixedCase> {};

TEST_P(RenderFixedCases, FillsTheFieldExactly) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(Text(RenderFixed(c.value, c.width, c.decimals)), c.expected)
      << c.value << " in " << c.width << "." << c.decimals;
}

// Ties go away from zero (2.5 gives 3., -2.5 gives -3.), and a value rounded to zero loses its
// minus. The point takes a column even without decimals, so 1234567. fills width 8. Only seven
// significant digits are kept: 12345.678 becomes 12345.68, then a zero fills the third decimal.
// 100000.000 needs ten columns, hence asterisks in width 9.
INSTANTIATE_TEST_SUITE_P(
    FieldCases, RenderFixedCases,
    ::testing::Values(
        FixedCase{95000.0f, 8, 0, "  95000."}, FixedCase{1234.5f, 8, 0, "   1235."},
        FixedCase{2.5f, 8, 0, "      3."}, FixedCase{-2.5f, 8, 0, "     -3."},
        FixedCase{0.0f, 8, 0, "      0."}, FixedCase{0.4f, 8, 0, "      0."},
        FixedCase{-0.4f, 8, 0, "      0."}, FixedCase{0.5f, 8, 0, "      1."},
        FixedCase{1234567.0f, 8, 0, "1234567."}, FixedCase{12345678.0f, 8, 0, "********"},
        FixedCase{120000.0f, 9, 0, "  120000."}, FixedCase{-120000.0f, 9, 0, " -120000."},
        FixedCase{2880.0f, 9, 3, " 2880.000"}, FixedCase{2.0f, 9, 3, "    2.000"},
        FixedCase{0.5f, 9, 3, "     .500"}, FixedCase{0.0f, 9, 3, "     .000"},
        FixedCase{0.0005f, 9, 3, "     .001"}, FixedCase{0.0004f, 9, 3, "     .000"},
        FixedCase{-0.0004f, 9, 3, "     .000"}, FixedCase{-1.5f, 9, 3, "   -1.500"},
        FixedCase{9.9996f, 9, 3, "   10.000"}, FixedCase{12345.678f, 9, 3, "12345.680"},
        FixedCase{100000.0f, 9, 3, "*********"}));

// Beyond the table: the sign of zero, the seven-digit limit, carries out of
// the first digit, values far below the last place, and the extremes.
INSTANTIATE_TEST_SUITE_P(
    MoreCases, RenderFixedCases,
    ::testing::Values(
        FixedCase{-0.0f, 8, 0, "      0."}, FixedCase{-0.0f, 9, 3, "     .000"},
        FixedCase{-0.5f, 8, 0, "     -1."}, FixedCase{0.49999997f, 8, 0, "      0."},
        FixedCase{999999.5f, 9, 0, " 1000000."}, FixedCase{99999.99f, 9, 0, "  100000."},
        FixedCase{16777216.0f, 9, 0, "16777220."}, FixedCase{0.0001f, 9, 3, "     .000"},
        FixedCase{-0.0005f, 9, 3, "    -.001"}, FixedCase{1.0e-30f, 9, 3, "     .000"},
        FixedCase{std::numeric_limits<float>::denorm_min(), 9, 0, "       0."},
        FixedCase{0.123456789f, 12, 10, " .1234568000"}, FixedCase{1.0f, 2, 0, "1."},
        FixedCase{std::numeric_limits<float>::max(), 32, 0, "********************************"},
        FixedCase{1.0e30f, 32, 0, "1000000000000000000000000000000."}));

// Infinities and NaN fill the whole width, with no sign or name to tell them apart.
TEST(RenderFixed, NonFiniteValuesShowAsterisks) {
  EXPECT_EQ(Text(RenderFixed(std::numeric_limits<float>::infinity(), 9, 3)), "*********");
  EXPECT_EQ(Text(RenderFixed(-std::numeric_limits<float>::infinity(), 8, 0)), "********");
  EXPECT_EQ(Text(RenderFixed(std::numeric_limits<float>::quiet_NaN(), 9, 0)), "*********");
}

// Each statement runs in a child process that must exit with status 2 and write the message to
// standard error. The shapes lie just outside the limits: width 0, one column past kMaxFieldWidth,
// and more decimals than columns.
TEST(RenderNumberDeathTest, WidthOutsideTheBufferIsAnInternalError) {
  EXPECT_EXIT(RenderInteger(1, 0), ::testing::ExitedWithCode(2), "internal error");
  EXPECT_EXIT(RenderFixed(1.0f, kMaxFieldWidth + 1, 0), ::testing::ExitedWithCode(2),
              "internal error");
  EXPECT_EXIT(RenderFixed(1.0f, 8, 9), ::testing::ExitedWithCode(2), "internal error");
  // As many decimals as columns leave no room for the point: refused, as the
  // format checks refuse such a field.
  EXPECT_EXIT(RenderFixed(1.0f, 8, 8), ::testing::ExitedWithCode(2), "internal error");
}

}  // namespace
}  // namespace loadgraph
