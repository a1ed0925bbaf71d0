#include "run/reader/integer_conversion.h"

#include <cstddef>

namespace loadgraph {
namespace {

constexpr std::uint64_t kLargest32 = 0xFFFFFFFFu;
constexpr std::uint32_t kDecimalLimit = 0x80000000u;  // 2^31: too large without a base

// Value of a digit of any base up to 36, or -1 for a character that is none.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

// number = number * base + digit; false when that carries past 32 bits.
bool Accumulate(std::uint32_t& number, std::uint32_t base, int digit) {
  const std::uint64_t next = std::uint64_t{number} * base + static_cast<std::uint64_t>(digit);
  if (next > kLargest32) return false;
  number = static_cast<std::uint32_t>(next);
  return true;
}

}  // namespace

IntegerResult ConvertInteger(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  std::uint32_t number = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (!Accumulate(number, 10, text[i] - '0')) return {kIntegerTooLarge, 0};
  }
  const bool based = i < text.size() && text[i] == '#';
  if (based) {
    ++i;
    const std::uint32_t base = number == 0 ? 16 : number;
    if (base < 2 || base > 36) return {kIntegerBadBase, 0};
    number = 0;
    for (; i < text.size(); ++i) {
      const int digit = DigitValue(text[i]);
      if (digit < 0 || static_cast<std::uint32_t>(digit) >= base) break;
      if (!Accumulate(number, base, digit)) return {kIntegerTooLarge, 0};
    }
    if (i < text.size() && text[i] == '#') return {kIntegerSecondNumberSign, 0};
  }
  if (i < text.size()) return {kIntegerBadCharacter, 0};
  if (!based && number >= kDecimalLimit) return {kIntegerTooLarge, 0};
  // Negation modulo 2^32; the conversion to int32 is two's complement.
  const std::uint32_t bits = negative ? 0u - number : number;
  return {kReadDone, static_cast<std::int32_t>(bits)};
}

}  // namespace loadgraph
