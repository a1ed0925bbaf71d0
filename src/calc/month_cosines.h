#pragma once

#include "calc/extended.h"

namespace loadgraph {

// The monthly maxima follow a cosine from February to November. Its angle
// starts at kFirstMonthAngle and is advanced by kMonthAngleStep, both floats
// taken into extended precision, by repeated addition.
inline constexpr float kFirstMonthAngle = 0.7854f;  // February, about pi/4
inline constexpr float kMonthAngleStep = 0.5236f;   // one month, about pi/6

// The angle of month 2..11, accumulated as the calculation always did.
constexpr Extended MonthAngle(int month) {
  Extended angle = Widen(kFirstMonthAngle);
  for (int m = 2; m < month; ++m) angle = angle + Widen(kMonthAngleStep);
  return angle;
}

// The extended-precision cosine of each of those angles, as the C library's
// cosl gives it, for months 2..11. A table of constants keeps the run free
// of the maths library and its loading; a test holds it to cosl bit for bit.
inline constexpr Extended kMonthCosine[10] = {
    0xb.504ddbb03e6b0bep-4L,   // February
    0x8.4838c46a58f351cp-5L,   // March
    -0x8.48476ee7ccec95cp-5L,  // April
    -0xb.505339ecc7d34e9p-4L,  // May
    -0xf.747070b9bd51814p-4L,  // June
    -0xf.746c82b5e5f430bp-4L,  // July
    -0xb.50487d7128f6cd4p-4L,  // August
    -0x8.482a19eb07a65fp-5L,   // September
    0x8.48561963638eddbp-5L,   // October
    0xb.50589826c52e5ffp-4L,   // November
};

constexpr Extended MonthCosine(int month) {
  return kMonthCosine[month - 2];
}

}  // namespace loadgraph
