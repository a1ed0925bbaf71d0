#pragma once

#include <cstdint>
#include <string_view>

#include "console/read_status.h"

namespace loadgraph {

// Longest value text a real may have.
inline constexpr std::size_t kRealTextLimit = 100;
// Significant digits kept; later ones only shift the decimal exponent.
inline constexpr int kRealSignificantDigits = 18;
// The double next above the largest single-precision value
// (3.4028234663852889E+38): a double beyond it is out of range.
inline constexpr double kRealLimit = 0x1.fffffe0000001p+127;

struct RealResult {
  ReadStatus status;  // kReadDone when value holds the number
  float value;
};

// A value text as a single-precision real: optional sign, digits with at
// most one decimal point, optional exponent (E or D in either case, or a
// bare sign, then digits). The decimal value is rounded to the nearest
// double, then to the nearest single.
RealResult ConvertReal(std::string_view text);

}  // namespace loadgraph
