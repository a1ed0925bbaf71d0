#pragma once

#include <cstddef>

namespace loadgraph::plot {

// The drawing library writes every coordinate, glyph outline and size of a
// PDF or an SVG through snprintf, a fixed number of decimals at a time
// ("%f", "%.*f", "%.18f", and "%d" for whole numbers): the C library's exact
// conversion of a double costs about two thousand instructions, a third of
// a whole run to SVG. The companions define snprintf and __snprintf_chk,
// to which the dynamic linker binds the calls of every library, and answer
// those formats here, exactly as the C library does; every other format,
// and these where the locale's decimal point is not '.' or the rounding is
// not to nearest, goes on to the C library's vsnprintf.

// The longest text FixedDecimals writes: a sign, 19 digits before the
// point, the point and 18 decimals.
inline constexpr std::size_t kLongestFixedText = 40;

// `value` with `precision` decimals (0 to 18) as printf's "%.*f" writes it
// in the C locale, rounded to nearest, ties to even, from the exact binary
// value: its length, the text in `out` (kLongestFixedText bytes, no
// terminating zero). 0, nothing written, for a precision beyond 18 or a
// value not finite or of 2^63 or more: the C library's to write.
std::size_t FixedDecimals(double value, int precision, char* out);

}  // namespace loadgraph::plot
