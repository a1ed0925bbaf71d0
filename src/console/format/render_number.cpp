#include "console/format/render_number.h"

#include <bit>
#include <cstring>

#include "console/format/overwrite_block.h"
#include "console/internal_error.h"

namespace loadgraph {
namespace {

// At most this many significant digits are taken from a single-precision
// value; positions behind them print as 0.
constexpr std::int32_t kSignificantDigits = 7;

// Room for the exact decimal digits of any finite float: the smallest
// subnormal has 105 significant digits, the largest value 39 integer digits.
constexpr std::int32_t kMaxExactDigits = 128;
// Sign, up to 40 integer digits, the point and up to kMaxFieldWidth decimals.
constexpr std::int32_t kMaxComposed = 1 + 40 + 1 + kMaxFieldWidth;

// A non-negative integer of up to 512 bits, least significant limb first.
// The magnitude of a float times a power of 5 or 2 always fits.
struct Natural {
  std::uint32_t limb[16];
  std::int32_t size;
};

void Multiply(Natural& number, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::int32_t i = 0; i < number.size; ++i) {
    const std::uint64_t product = std::uint64_t{number.limb[i]} * factor + carry;
    number.limb[i] = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) number.limb[number.size++] = static_cast<std::uint32_t>(carry);
}

// Divides in place and gives the remainder.
std::uint32_t Divide(Natural& number, std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (std::int32_t i = number.size - 1; i >= 0; --i) {
    const std::uint64_t part = (remainder << 32) | number.limb[i];
    number.limb[i] = static_cast<std::uint32_t>(part / divisor);
    remainder = part % divisor;
  }
  while (number.size > 0 && number.limb[number.size - 1] == 0) --number.size;
  return static_cast<std::uint32_t>(remainder);
}

// The exact value of a float as decimal digits: value = 0.D1D2D3... x 10^n.
struct ExactDecimal {
  char digits[kMaxExactDigits];  // D1 first, D1 != '0' unless the value is zero
  std::int32_t count;
  std::int32_t n;  // number of integer digits; may be zero or negative
  bool negative;
};

// A finite float is M x 2^E with an integer M below 2^24. For E < 0 it is
// M x 5^-E / 10^-E, so the digits are those of an integer either way.
ExactDecimal ExactDigits(float value) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const std::int32_t biased = static_cast<std::int32_t>((bits >> 23) & 0xFF);
  const std::uint32_t fraction = bits & 0x7FFFFF;
  const std::uint32_t mantissa = biased == 0 ? fraction : (fraction | 0x800000);
  std::int32_t exponent = (biased == 0 ? 1 : biased) - 150;

  ExactDecimal exact{};
  exact.negative = (bits >> 31) != 0;
  if (mantissa == 0) {
    exact.digits[0] = '0';
    exact.count = 1;
    exact.n = 0;
    exact.negative = false;
    return exact;
  }
  Natural number{{mantissa}, 1};
  std::int32_t pointShift = 0;
  if (exponent < 0) pointShift = -exponent;
  for (; exponent > 0; exponent -= 16) Multiply(number, 1u << (exponent < 16 ? exponent : 16));
  for (std::int32_t fives = pointShift; fives > 0; fives -= 13) {
    std::uint32_t power = 1;
    for (std::int32_t i = 0; i < (fives < 13 ? fives : 13); ++i) power *= 5;
    Multiply(number, power);
  }
  // Nine digits at a time from the low end, then turned round.
  char reversed[kMaxExactDigits + 9];
  std::int32_t count = 0;
  while (number.size > 0) {
    std::uint32_t chunk = Divide(number, 1000000000u);
    for (std::int32_t i = 0; i < 9; ++i, chunk /= 10) reversed[count++] = char('0' + chunk % 10);
  }
  while (reversed[count - 1] == '0') --count;
  for (std::int32_t i = 0; i < count; ++i) exact.digits[i] = reversed[count - 1 - i];
  exact.count = count;
  exact.n = count - pointShift;
  return exact;
}

// The digit string after rounding, with the number of integer digits and
// the number of digits to show (integer digits plus decimals).
struct RoundedDecimal {
  char digits[kSignificantDigits + 1];
  std::int32_t count;
  std::int32_t n;
  std::int32_t shown;
  bool negative;
};

// Rounds half away from zero on the exact digits, to the shown positions
// but never to more than seven significant digits.
RoundedDecimal Round(const ExactDecimal& exact, std::int32_t decimals) {
  RoundedDecimal rounded{};
  rounded.n = exact.n;
  rounded.shown = exact.n + decimals;
  rounded.negative = exact.negative;
  if (exact.n < -decimals) {  // below half of the last place shown, in every case
    rounded.n = -decimals;
    rounded.shown = 0;
    rounded.negative = false;
    return rounded;
  }
  const std::int32_t m = rounded.shown < kSignificantDigits ? rounded.shown : kSignificantDigits;
  for (std::int32_t i = 0; i < m; ++i) rounded.digits[i] = i < exact.count ? exact.digits[i] : '0';
  rounded.count = m;
  if (m < exact.count && exact.digits[m] >= '5') {
    std::int32_t i = m - 1;
    for (; i >= 0 && rounded.digits[i] == '9'; --i) rounded.digits[i] = '0';
    if (i >= 0) {
      ++rounded.digits[i];
    } else {  // carried out of the first digit: 1 followed by the zeros
      std::memmove(rounded.digits + 1, rounded.digits, static_cast<std::size_t>(m));
      rounded.digits[0] = '1';
      rounded.count = m + 1;
      ++rounded.n;
      ++rounded.shown;
    }
  }
  bool nonzero = false;
  for (std::int32_t i = 0; i < rounded.count; ++i) nonzero = nonzero || rounded.digits[i] != '0';
  if (!nonzero) rounded.negative = false;
  return rounded;
}

char DigitAt(const RoundedDecimal& rounded, std::int32_t index) {
  return index < rounded.count ? rounded.digits[index] : '0';
}

// Left to right: sign, integer digits (a lone 0 only when nothing else would
// stand before the point of a value shown without decimals), the point,
// zeros in front of the first digit, the remaining digits.
std::int32_t Compose(const RoundedDecimal& r, char* out) {
  std::int32_t length = 0;
  if (r.negative) out[length++] = '-';
  if (r.n == 0 && r.shown == 0) out[length++] = '0';
  std::int32_t index = 0;
  for (; index < r.n; ++index) out[length++] = DigitAt(r, index);
  out[length++] = '.';
  for (std::int32_t i = r.n; i < 0; ++i) out[length++] = '0';
  for (; index < r.shown; ++index) out[length++] = DigitAt(r, index);
  return length;
}

void CheckShape(std::int32_t width, std::int32_t decimals) {
  if (!IsFieldShape(width, decimals))
    StopAtInternalError("a field width or number of decimals out of range");
}

// Blocks of asterisks and of blanks, set across the whole space of a field.
constexpr char kAsterisks[] = "********************************";
constexpr char kBlanks[] = "                                ";
static_assert(sizeof kAsterisks > kOverwriteBlock && sizeof kBlanks > kOverwriteBlock &&
              kMaxFieldWidth >= kOverwriteBlock);

// A field too narrow for its number is filled with asterisks.
void PlaceAsterisks(char* out) {
  OverwriteBlock(out, kMaxFieldWidth, kAsterisks);  // behind the field it is scratch
}

// Right-aligns a text in the field: blanks across the whole space, then the
// text at its end.
void PlaceText(const char* text, std::int32_t length, std::int32_t width, char* out) {
  if (length > width) return PlaceAsterisks(out);
  OverwriteBlock(out, kMaxFieldWidth, kBlanks);
  std::memcpy(out + (width - length), text, static_cast<std::size_t>(length));
}

// Sign, up to eight integer digits, the point and up to nine decimals: the
// longest text of the short path, and of any integer.
constexpr std::int32_t kShortRoom = 20;

// Right-aligns a short text, composed right to left to end at text +
// kShortRoom, in the field.
void PlaceShort(const char* text, const char* first, std::int32_t width, char* out) {
  PlaceText(first, static_cast<std::int32_t>(text + kShortRoom - first), width, out);
}

// Writes the decimal digits of n > 0 right to left in front of `end`; gives
// the first.
char* PutDigits(char* end, std::uint32_t n) {
  for (; n > 0; n /= 10) *--end = static_cast<char>('0' + n % 10);
  return end;
}

constexpr std::uint32_t kPowersOfTen[] = {1,      10,      100,      1000,      10000,
                                          100000, 1000000, 10000000, 100000000, 1000000000};
constexpr std::int32_t kMaxShortDecimals = 9;
constexpr std::uint64_t kShortLimit = kPowersOfTen[kSignificantDigits];

// The common case, |value| x 10^decimals below 10^7: there the decimals, not
// the seven significant digits, decide where the rounding falls, and the
// digits shown are that product rounded half away from zero. The product is
// M x 10^decimals x 2^E for the float's integer significand M < 2^24: below
// 2^54 before the binary point is placed, so it and its rounding are exact
// in 64 bits. False leaves the value to the exact expansion.
bool PlaceShortFixed(float value, std::int32_t width, std::int32_t decimals, char* out) {
  if (decimals > kMaxShortDecimals) return false;
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const std::int32_t biased = static_cast<std::int32_t>((bits >> 23) & 0xFF);
  const std::uint32_t fraction = bits & 0x7FFFFF;
  const std::uint64_t mantissa = biased == 0 ? fraction : (fraction | 0x800000);
  const std::int32_t exponent = (biased == 0 ? 1 : biased) - 150;
  // With E > 0 the value is at least 2^24, beyond 10^7 whatever the decimals.
  if (exponent > 0) return false;
  const std::uint64_t scaled = mantissa * kPowersOfTen[decimals];
  const std::int32_t shift = -exponent;
  // The whole part of the product and whether its fraction is one half or
  // more; from 2^-64 down the product is far under one half.
  std::uint64_t whole = 0;
  bool roundUp = false;
  if (shift == 0) {
    whole = scaled;
  } else if (shift < 64) {
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    whole = scaled >> shift;
    roundUp = (scaled & ((half << 1) - 1)) >= half;
  }
  if (whole >= kShortLimit) return false;
  // At most 10^7, reached by the carry.
  auto digits = static_cast<std::uint32_t>(whole + (roundUp ? 1 : 0));
  const bool negative = (bits >> 31) != 0 && digits != 0;
  // Right to left: the decimals, the point, the integer digits (a lone 0
  // when there are neither decimals nor integer digits), the sign.
  char text[kShortRoom];
  char* first = text + kShortRoom;
  for (std::int32_t i = 0; i < decimals; ++i) {
    *--first = static_cast<char>('0' + digits % 10);
    digits /= 10;
  }
  *--first = '.';
  if (digits != 0) {
    first = PutDigits(first, digits);
  } else if (decimals == 0) {
    *--first = '0';
  }
  if (negative) *--first = '-';
  PlaceShort(text, first, width, out);
  return true;
}

// Every other finite value: its exact decimal expansion, rounded.
[[gnu::noinline]] void PlaceExactFixed(float value, std::int32_t width, std::int32_t decimals,
                                       char* out) {
  char composed[kMaxComposed];
  const std::int32_t length = Compose(Round(ExactDigits(value), decimals), composed);
  PlaceText(composed, length, width, out);
}

}  // namespace

void PlaceIntegerField(std::int32_t value, std::int32_t width, char* out) {
  const std::uint32_t magnitude =
      value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  char text[kShortRoom];
  char* first = text + kShortRoom;
  if (magnitude == 0) {
    *--first = '0';
  } else {
    first = PutDigits(first, magnitude);
  }
  if (value < 0) *--first = '-';
  PlaceShort(text, first, width, out);
}

void PlaceFixedField(float value, std::int32_t width, std::int32_t decimals, char* out) {
  // Infinities and NaNs have no digits: they show like a value too wide.
  if ((std::bit_cast<std::uint32_t>(value) & 0x7F800000u) == 0x7F800000u) {
    return PlaceAsterisks(out);
  }
  if (!PlaceShortFixed(value, width, decimals, out)) PlaceExactFixed(value, width, decimals, out);
}

FieldText RenderInteger(std::int32_t value, std::int32_t width) {
  CheckShape(width, 0);
  FieldText field;
  PlaceIntegerField(value, width, field.text);
  field.length = width;
  return field;
}

FieldText RenderFixed(float value, std::int32_t width, std::int32_t decimals) {
  CheckShape(width, decimals);
  FieldText field;
  PlaceFixedField(value, width, decimals, field.text);
  field.length = width;
  return field;
}

}  // namespace loadgraph
