// This file defines snprintf itself, which the checked inline form of
// <stdio.h> would define first.
#undef _FORTIFY_SOURCE

#include "plot/draw/fixed_printing.h"

#include <langinfo.h>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

extern "C" {
int __vsnprintf_chk(char* buffer, std::size_t size, int flag, std::size_t object_size,
                    const char* format, va_list arguments);
[[noreturn]] void __chk_fail();
}

namespace loadgraph::plot {

namespace {

constexpr int kMostDecimals = 18;
constexpr std::uint64_t kPowersOfTen[kMostDecimals + 1] = {1,
                                                           10,
                                                           100,
                                                           1000,
                                                           10000,
                                                           100000,
                                                           1000000,
                                                           10000000,
                                                           100000000,
                                                           1000000000,
                                                           10000000000,
                                                           100000000000,
                                                           1000000000000,
                                                           10000000000000,
                                                           100000000000000,
                                                           1000000000000000,
                                                           10000000000000000,
                                                           100000000000000000,
                                                           1000000000000000000};
constexpr double kLeastTooLarge = 0x1p63;  // the whole part's digits fit 64 bits below it

__extension__ typedef unsigned __int128 Wide;

// The `bits` of a fraction, below 2^shift (0 < shift < 128, below 2^63),
// times `scale` and divided by 2^shift, rounded to a whole number, ties to
// the even last digit: the whole part's when there are no decimals (a
// scale of 1). The product, under 2^63 × 10^18 < 2^123, is held whole.
std::uint64_t ScaledAndRounded(std::uint64_t bits, int shift, std::uint64_t scale, bool wholeOdd) {
  const Wide product = static_cast<Wide>(bits) * scale;
  const auto whole = static_cast<std::uint64_t>(product >> shift);
  const Wide rest = product - (static_cast<Wide>(whole) << shift);
  const Wide half = static_cast<Wide>(1) << (shift - 1);
  const bool odd = scale == 1 ? wholeOdd : (whole & 1) != 0;
  return rest > half || (rest == half && odd) ? whole + 1 : whole;
}

// The conversions answered here: one, the whole format.
enum class Conversion { none, whole, fixed, fixedStar };

struct Format {
  Conversion conversion = Conversion::none;
  int precision = 6;  // of fixed
};

Format Parse(const char* format) {
  if (format[0] != '%') return {};
  if (std::strcmp(format + 1, "d") == 0) return {Conversion::whole};
  if (std::strcmp(format + 1, "f") == 0) return {Conversion::fixed};
  if (std::strcmp(format + 1, ".*f") == 0) return {Conversion::fixedStar};
  if (format[1] != '.') return {};
  int precision = 0;
  const char* at = format + 2;
  for (; at < format + 4 && *at >= '0' && *at <= '9'; ++at) precision = precision * 10 + *at - '0';
  if (at == format + 2 || std::strcmp(at, "f") != 0 || precision > kMostDecimals) return {};
  return {Conversion::fixed, precision};
}

// The C library's fixed conversion is the one here in the C locale's
// decimal point, rounded to nearest.
bool AsInTheCLocale() {
  const char* point = nl_langinfo(RADIXCHAR);  // without localeconv's copy of the whole locale
  return point[0] == '.' && point[1] == '\0' && std::fegetround() == FE_TONEAREST;
}

// The text as snprintf delivers it: as much as fits in `size` with its
// terminating zero; its whole length.
int Deliver(const char* text, std::size_t length, char* buffer, std::size_t size) {
  if (size > 0) {
    const std::size_t kept = std::min(length, size - 1);
    std::memcpy(buffer, text, kept);
    buffer[kept] = '\0';
  }
  return static_cast<int>(length);
}

// The format's text in `buffer` when it is answered here, with its length;
// -1, nothing written and the arguments untouched, when it is the C
// library's to write.
int Answer(char* buffer, std::size_t size, const char* format, va_list arguments) {
  Format parsed = Parse(format);
  if (parsed.conversion == Conversion::none) return -1;
  va_list own;
  va_copy(own, arguments);
  char text[kLongestFixedText];
  std::size_t length = 0;
  if (parsed.conversion == Conversion::whole) {
    length = static_cast<std::size_t>(
        std::to_chars(text, text + sizeof text, va_arg(own, int)).ptr - text);
  } else if (AsInTheCLocale()) {
    if (parsed.conversion == Conversion::fixedStar) parsed.precision = va_arg(own, int);
    length = FixedDecimals(va_arg(own, double), parsed.precision, text);
  }
  va_end(own);
  return length == 0 ? -1 : Deliver(text, length, buffer, size);
}

}  // namespace

std::size_t FixedDecimals(double value, int precision, char* out) {
  if (precision < 0 || precision > kMostDecimals || !std::isfinite(value) ||
      std::fabs(value) >= kLeastTooLarge) {
    return 0;
  }
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int biased = static_cast<int>(bits >> 52 & 0x7ff);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;  // of a subnormal
  if (biased != 0) {
    mantissa |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  // The value is mantissa × 2^exponent: its whole part, and the decimals of
  // its fraction rounded (carried into the whole part when they round up to
  // one); below 2^-127 (a fraction's bits shifted by 128 or more) the value
  // is under one half of the least decimal, whatever the precision.
  const std::uint64_t scale = kPowersOfTen[precision];
  std::uint64_t whole = 0, decimals = 0;
  if (exponent >= 0) {
    whole = mantissa << exponent;
  } else if (const int shift = -exponent; shift < 128) {
    std::uint64_t fraction = mantissa;
    if (shift < 64) {
      whole = mantissa >> shift;
      fraction = mantissa & ((std::uint64_t{1} << shift) - 1);
    }
    decimals = ScaledAndRounded(fraction, shift, scale, (whole & 1) != 0);
    if (decimals == scale) {
      ++whole;
      decimals = 0;
    }
  }
  char* at = out;
  if (bits >> 63 != 0) *at++ = '-';
  at = std::to_chars(at, out + kLongestFixedText, whole).ptr;
  if (precision > 0) {
    *at++ = '.';
    char digits[kMostDecimals + 1];
    const auto count = static_cast<std::size_t>(
        std::to_chars(digits, digits + sizeof digits, decimals).ptr - digits);
    const std::size_t zeros = static_cast<std::size_t>(precision) - count;
    std::memset(at, '0', zeros);
    std::memcpy(at + zeros, digits, count);
    at += precision;
  }
  return static_cast<std::size_t>(at - out);
}

}  // namespace loadgraph::plot

extern "C" int snprintf(char* __restrict buffer, std::size_t size, const char* __restrict format,
                        ...) noexcept {
  va_list arguments;
  va_start(arguments, format);
  int length = loadgraph::plot::Answer(buffer, size, format, arguments);
  if (length < 0) length = std::vsnprintf(buffer, size, format, arguments);
  va_end(arguments);
  return length;
}

extern "C" int __snprintf_chk(char* __restrict buffer, std::size_t size, int flag,
                              std::size_t object_size, const char* __restrict format,
                              ...) noexcept {
  if (object_size < size) __chk_fail();
  va_list arguments;
  va_start(arguments, format);
  int length = loadgraph::plot::Answer(buffer, size, format, arguments);
  if (length < 0) length = __vsnprintf_chk(buffer, size, flag, object_size, format, arguments);
  va_end(arguments);
  return length;
}
