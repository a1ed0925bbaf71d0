#pragma once

#include <limits>

namespace loadgraph {

// Every expression of the calculations is evaluated in x87 extended
// precision; a value is rounded to single precision only where it is kept.
using Extended = long double;

// A single-precision value or constant taken into an expression (exact).
constexpr Extended Widen(float value) {
  return value;
}

// Magnitudes at or above the float maximum plus half its last place round to
// infinity under round-to-nearest-even (the maximum's last bit is odd).
inline constexpr Extended kFloatOverflow =
    static_cast<Extended>(std::numeric_limits<float>::max()) + 0x1p103L;

// Rounds a result to single precision where it is stored. Out-of-range
// results (only possible after an early end of input left an absurd answer
// in a field) become infinity, as IEEE rounding gives: the report then shows
// the field as asterisks. The explicit test keeps that conversion defined.
inline float Store(Extended value) {
  if (value >= kFloatOverflow) return std::numeric_limits<float>::infinity();
  if (value <= -kFloatOverflow) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

}  // namespace loadgraph
