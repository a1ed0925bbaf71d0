// The snprintf that the companions define writes every format exactly as the
// C library does (its own vsnprintf is the reference): the fixed decimals it
// answers itself on hand-picked edge cases and a million seeded values, and
// every other format, locale and rounding handed on.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "plot/draw/fixed_printing.h"
#include "support/plot/required_tool.h"
#include "support/scratch.h"

// Each check prints the same arguments twice, once through the C library's vsnprintf and once
// through snprintf or __snprintf_chk, and compares the returned length and the bytes left in the
// buffer. One helper repeats that over several buffer sizes and both names, and most tests only
// feed it formats and values. The seeded test compares directly, once per value. The rounding mode
// and the numeric locale are state of the running process, so the tests that change them put them
// back before they end.
extern "C" int __snprintf_chk(char* buffer, std::size_t size, int flag, std::size_t object_size,
                              const char* format, ...);

namespace loadgraph::plot {
namespace {

// The length is what the call returned, which counts the whole text even when it was cut; the text
// includes its terminating NUL. Printing 0.5 with "%f" at size 4 gives length 8 and the text "0.5"
// plus NUL.
struct Printed {
  int length;
  std::string text;
  friend bool operator==(const Printed&, const Printed&) = default;
};

std::ostream& operator<<(std::ostream& out, const Printed& p) {
  return out << p.length << " \"" << p.text << '"';
}

// Enough for the longest text here: 1e300 with 25 decimals takes 301 digits, the point and 25
// more, 327 characters.
constexpr std::size_t kRoom = 512;

// The C library's text: its vsnprintf, which the companions do not define.
Printed Library(std::size_t size, const char* format, ...) {
  char buffer[kRoom];
  // A known filling keeps digits left on the stack by an earlier call from passing for written
  // ones.
  std::memset(buffer, '#', sizeof buffer);
  va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(buffer, size, format, arguments);
  va_end(arguments);
  // At size 0 nothing is written, not even a NUL, so strlen must not look at the buffer.
  return {length, std::string(buffer, size == 0 ? 0 : std::strlen(buffer) + 1)};
}

// Ours, through the two names the libraries call.
template <typename... Arguments>
Printed Ours(bool checked, std::size_t size, const char* format, Arguments... arguments) {
  char buffer[kRoom];
  std::memset(buffer, '#', sizeof buffer);
  // The fourth argument is the buffer's real size; no size tried here exceeds it, so the checked
  // call returns normally.
  const int length = checked ? __snprintf_chk(buffer, size, 1, sizeof buffer, format, arguments...)
                             : std::snprintf(buffer, size, format, arguments...);
  return {length, std::string(buffer, size == 0 ? 0 : std::strlen(buffer) + 1)};
}

template <typename... Arguments>
void ExpectAsTheLibrary(const char* format, Arguments... arguments) {
  // The whole text, nothing at all, only the NUL, and a text cut after three characters.
  for (const std::size_t size : {kRoom, std::size_t{0}, std::size_t{1}, std::size_t{4}}) {
    const Printed expected = Library(size, format, arguments...);
    for (const bool checked : {false, true}) {
      // A failure leaves this helper only; the calling test goes on with its next value or format.
      ASSERT_EQ(Ours(checked, size, format, arguments...), expected)
          << format << " size " << size << (checked ? " checked" : "");
    }
  }
}

TEST(FixedPrinting, TheProgramsSnprintfIsTheOneTheLibrariesCall) {
  // The run-time lookup that shared libraries go through must find the same function as the
  // program's own calls.
  EXPECT_EQ(dlsym(RTLD_DEFAULT, "snprintf"), reinterpret_cast<void*>(&std::snprintf));
  char text[kLongestFixedText];
  // The returned length bounds the string, so no NUL is needed after the digits.
  EXPECT_EQ(std::string(text, FixedDecimals(0.5, 1, text)), "0.5");
}

// Among them are signed zeros, exact ties (0.125 at two decimals), carries into a new digit
// (9.9999995 at none) and both sides of 2^63, whose nearest lower double is 1024 less.
const double kEdges[] = {0.0,
                         -0.0,
                         0.5,
                         1.5,
                         2.5,
                         -2.5,
                         0.125,
                         0.375,
                         1e-7,
                         5e-7,
                         -5e-7,
                         0.0000005,
                         0.1,
                         0.09999999999999999,
                         9.9999995,
                         999999.9999995,
                         0.1 + 0.2,
                         1.0 / 3,
                         2.0 / 3,
                         123456789.123456789,
                         4503599627370495.5,
                         4503599627370496.0,
                         9007199254740993.0,
                         0x1p62,
                         0x1p63 - 1024,
                         -(0x1p63 - 1024),
                         0x1p63,
                         0x1p64,
                         1e300,
                         std::numeric_limits<double>::min(),
                         std::numeric_limits<double>::denorm_min(),
                         std::numeric_limits<double>::epsilon(),
                         std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN(),
                         -std::numeric_limits<double>::quiet_NaN()};

TEST(FixedPrinting, EdgeCasesAsTheLibraryWritesThem) {
  for (const double value : kEdges) {
    SCOPED_TRACE(value);
    ExpectAsTheLibrary("%f", value);
    ExpectAsTheLibrary("%.18f", value);
    ExpectAsTheLibrary("%.0f", value);
    ExpectAsTheLibrary("%.3f", value);
    // A negative precision counts as none given, so -1 means six decimals.
    for (const int precision : {-1, 0, 1, 2, 5, 6, 7, 12, 17, 18, 19, 25}) {
      ExpectAsTheLibrary("%.*f", precision, value);
    }
  }
}

TEST(FixedPrinting, SeededValuesAsTheLibraryWritesThem) {
  // The fixed seed repeats the same values on every run, so a failure can be reproduced.
  std::mt19937_64 random(20270103);
  std::uniform_int_distribution<int> exponent(-70, 66), precision(0, 18);
  std::uniform_real_distribution<double> mantissa(1, 2);
  char ours[kRoom];
  for (int i = 0; i < 1000000; ++i) {
    const int p = precision(random);
    // Significands at every scale; a quarter on a grid of 1/64, whose
    // halves are ties at few decimals; a quarter halfway between two texts
    // of the precision, as near a tie as a double comes.
    double value = std::ldexp(mantissa(random), exponent(random));
    // Values under 1/128 become 0 here, and the negation below then makes them -0.0.
    if (i % 4 == 1) value = std::round(value * 64) / 64;
    // With p = 1, 3.14 gives floor(31.4) + 0.5 = 31.5, so 3.15, halfway between 3.1 and 3.2.
    if (i % 4 == 2) value = (std::floor(value * std::pow(10.0, p)) + 0.5) / std::pow(10.0, p);
    if (i % 2 == 1) value = -value;
    const int length = std::snprintf(ours, sizeof ours, "%.*f", p, value);
    const Printed expected = Library(kRoom, "%.*f", p, value);
    ASSERT_EQ((Printed{length, std::string(ours, std::strlen(ours) + 1)}), expected)
        << value << " with " << p << " decimals";
  }
}

TEST(FixedPrinting, WholeNumbersAsTheLibraryWritesThem) {
  // INT_MIN has no positive counterpart in an int, so negating it to print its digits would
  // overflow.
  for (const int value : {0, 1, -1, 7, 10, 99, -100, 123456789, INT_MAX, INT_MIN}) {
    ExpectAsTheLibrary("%d", value);
  }
}

TEST(FixedPrinting, OtherFormatsAreTheLibrarys) {
  // Several of these differ from a plain "%f" by one character before, inside or after it; the
  // last is a conversion left unfinished.
  ExpectAsTheLibrary("%g", 0.1);
  ExpectAsTheLibrary("%5.2f", 3.14159);
  ExpectAsTheLibrary("%.2f %f", 1.005, 2.5);
  ExpectAsTheLibrary("x%f", 1.5);
  ExpectAsTheLibrary("%f ", 1.5);
  ExpectAsTheLibrary("%.123f", 1.5);
  ExpectAsTheLibrary("%+f", 1.5);
  ExpectAsTheLibrary("%ld", 1234567890123L);
  ExpectAsTheLibrary("%x", 255);
  ExpectAsTheLibrary("%s", "text");
  ExpectAsTheLibrary("%%");
  ExpectAsTheLibrary("");
  ExpectAsTheLibrary("%");
}

TEST(FixedPrinting, ARoundingOtherThanToNearestIsTheLibrarys) {
  for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(mode), 0);
    // The mode shows in the digits: 1.0 / 3 ends in 4 under FE_UPWARD and in 3 to nearest.
    for (const double value : {0.5, 2.5, -2.5, 1.0 / 3, 0.1, 1e-7}) ExpectAsTheLibrary("%f", value);
    // Reached even after a mismatch, since that only leaves the helper, so no later test inherits
    // the mode.
    ASSERT_EQ(std::fesetround(FE_TONEAREST), 0);
  }
}

// German's numbers, with a decimal comma, made with localedef from the
// locale sources of Debian's package locales into a folder of the test's
// (LOCPATH), as no such locale need be installed.
TEST(FixedPrinting, ALocaleWithADecimalCommaIsTheLibrarys) {
  const loadgraph::testing::ScratchDir dir;
  const std::string made =
      "localedef -i de_DE -f UTF-8 '" + (dir.path() / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
  if (std::system(made.c_str()) != 0) {
    if (test::InCi()) FAIL() << "localedef and the de_DE locale source are needed (CI=true)";
    GTEST_SKIP() << "no locale with a decimal comma can be made (localedef, package locales)";
  }
  // Must come before setlocale, which looks for the locale's files there.
  ASSERT_EQ(setenv("LOCPATH", dir.path().c_str(), 1), 0);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
  // Without a comma in force the comparisons below would prove nothing about locales.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  ExpectAsTheLibrary("%f", 1.5);
  ExpectAsTheLibrary("%.*f", 3, -0.25);
  ExpectAsTheLibrary("%d", 12345);
  // Checks the reference itself against a literal; 9 is the eight characters and the NUL.
  EXPECT_EQ(Library(kRoom, "%f", 1.5).text, std::string("1,500000", 9));
  std::setlocale(LC_NUMERIC, "C");
  unsetenv("LOCPATH");
}

TEST(FixedPrintingDeathTest, ABufferSmallerThanItsSizeStopsTheProgram) {
  char buffer[8];
  volatile std::size_t claimed = 16;  // unknown to the compiler, which would refuse it
  // The claimed 16 bytes exceed the real 8, which stops the call; EXPECT_DEATH runs it in a child
  // process, so the other tests carry on.
  EXPECT_DEATH(__snprintf_chk(buffer, claimed, 1, sizeof buffer, "%f", 1.5), "buffer overflow");
}

}  // namespace
}  // namespace loadgraph::plot
