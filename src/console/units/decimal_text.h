#pragma once

#include <cstddef>

namespace loadgraph {

// Writes the decimal digits of value at out, at least minDigits of them
// (zeros in front), and gives the place behind the last one. For the texts
// the console layer writes itself: error numbers, unit numbers.
inline char* AppendDecimal(char* out, unsigned value, std::size_t minDigits = 1) {
  char digits[12];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0 || count < minDigits);
  while (count > 0) *out++ = digits[--count];
  return out;
}

}  // namespace loadgraph
