#include "run/reader/real_conversion.h"

#include <locale.h>
#include <stdlib.h>

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace loadgraph {
namespace {

// Exponents are read up to this size and then held: beyond it every value
// has long overflowed or underflowed the double range, and holding it keeps
// the arithmetic on the exponent inside int.
constexpr int kExponentHold = 100000;

// The digits of a mantissa as they matter: up to 18 significant digits and
// the power of ten that puts them in place as an integer.
struct Mantissa {
  char digits[kRealSignificantDigits];
  int count;
  int exponent;
  bool sawDigit;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

void TakeDigit(Mantissa& m, char c, bool afterPoint) {
  m.sawDigit = true;
  if (m.count == 0 && c == '0') {
    // A leading zero is not significant; behind the point it still scales.
    if (afterPoint) --m.exponent;
  } else if (m.count < kRealSignificantDigits) {
    m.digits[m.count++] = c;
    if (afterPoint) --m.exponent;
  } else if (!afterPoint) {
    ++m.exponent;  // a dropped digit before the point
  }
}

// Reads the mantissa from text[i]; kReadDone, or kRealSecondPoint for a second point
// before any digit. A second point after a digit ends the mantissa.
ReadStatus ReadMantissa(std::string_view text, std::size_t& i, Mantissa& m) {
  bool sawPoint = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      TakeDigit(m, c, sawPoint);
    } else if (c == '.' && !sawPoint) {
      sawPoint = true;
    } else if (c == '.' && !m.sawDigit) {
      return kRealSecondPoint;
    } else {
      break;
    }
  }
  return kReadDone;
}

// Reads an exponent at text[i], if one is there, into exponent; false when
// it is malformed (a letter or a sign without digits).
bool ReadExponent(std::string_view text, std::size_t& i, int& exponent) {
  exponent = 0;
  if (i >= text.size()) return true;
  const char mark = text[i];
  if (mark == 'E' || mark == 'e' || mark == 'D' || mark == 'd') {
    ++i;
  } else if (mark != '+' && mark != '-') {
    return true;  // not an exponent: left over for the caller
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t first = i;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    if (exponent < kExponentHold) exponent = exponent * 10 + (text[i] - '0');
  }
  if (i == first) return false;
  if (negative) exponent = -exponent;
  return true;
}

// The C locale, made on the first conversion that needs it and kept for the
// run: its decimal conventions are the reader's own, whatever locale the
// program runs in. A plain variable rather than a function-local static, so
// that no guard (and nothing of the C++ run-time behind it) is linked in;
// the reader runs on one thread only.
locale_t gCLocale = static_cast<locale_t>(nullptr);

locale_t CLocale() {
  if (gCLocale == static_cast<locale_t>(nullptr)) {
    gCLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  }
  return gCLocale;
}

// The powers of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExactPower = 22;
constexpr std::uint64_t kExactIntegerLimit = std::uint64_t{1} << 53;

// The short values people type, without the C library: when the digits make
// an integer below 2^53 and the power of ten is exact in a double, their
// product or quotient is one IEEE double operation on exact operands and so
// already the correctly rounded double. That needs double arithmetic that
// rounds to double, which the SSE arithmetic of x86-64 does.
static_assert(FLT_EVAL_METHOD == 0, "double expressions must be evaluated in double");

bool NearestDoubleShort(const Mantissa& m, int exponent, double& nearest) {
  if (exponent > kMaxExactPower || exponent < -kMaxExactPower) return false;
  std::uint64_t digits = 0;
  for (int k = 0; k < m.count; ++k) {
    digits = digits * 10 + static_cast<std::uint64_t>(m.digits[k] - '0');
  }
  if (digits >= kExactIntegerLimit) return false;
  const auto whole = static_cast<double>(digits);  // exact
  nearest =
      exponent >= 0 ? whole * kExactPowersOfTen[exponent] : whole / kExactPowersOfTen[-exponent];
  return true;
}

// Nearest double to digits * 10^exponent, correctly rounded: infinity at or
// above the overflow threshold, zero below the least subnormal.
double NearestDouble(const Mantissa& m, int exponent) {
  if (double nearest = 0.0; NearestDoubleShort(m, exponent, nearest)) return nearest;
  // Longest form: 18 digits, 'e', sign, up to 6 exponent digits, NUL.
  char number[kRealSignificantDigits + 16];
  int length = 0;
  for (int k = 0; k < m.count; ++k) number[length++] = m.digits[k];
  std::snprintf(number + length, sizeof number - static_cast<std::size_t>(length), "e%d", exponent);
  const locale_t c = CLocale();
  return c != static_cast<locale_t>(nullptr) ? strtod_l(number, nullptr, c)
                                             : strtod(number, nullptr);
}

}  // namespace

RealResult ConvertReal(std::string_view text) {
  if (text.size() > kRealTextLimit) return {kRealNotANumber, 0.0f};
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  Mantissa m{};
  if (const ReadStatus status = ReadMantissa(text, i, m); status != kReadDone) {
    return {status, 0.0f};
  }
  int exponent = 0;
  if (!ReadExponent(text, i, exponent) || i < text.size()) return {kRealNotANumber, 0.0f};
  if (m.count == 0) return {kReadDone, 0.0f};  // no digit, or zeros only: always +0
  const double magnitude = NearestDouble(m, m.exponent + exponent);
  if (magnitude > kRealLimit) return {kRealOutOfRange, 0.0f};
  const float single = static_cast<float>(magnitude);
  // A zero result is +0 whatever the sign typed.
  if (single == 0.0f) return {kReadDone, 0.0f};
  return {kReadDone, negative ? -single : single};
}

}  // namespace loadgraph
