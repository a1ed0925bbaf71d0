#pragma once

#include <cstdint>
#include <string_view>

#include "console/format/field_format.h"

namespace loadgraph {

// The text of one numeric field as placed: right-aligned in exactly its
// width, or asterisks across the width when the number does not fit.
struct FieldText {
  char text[kMaxFieldWidth];
  std::int32_t length;
};

inline std::string_view View(const FieldText& field) {
  return {field.text, static_cast<std::size_t>(field.length)};
}

// Decimal digits of the value, "-" in front when negative, in a field of
// width 1..kMaxFieldWidth.
FieldText RenderInteger(std::int32_t value, std::int32_t width);

// Fixed-point notation with exactly `decimals` digits after the point,
// taken from the exact binary value: at most seven significant digits,
// rounded half away from zero; no 0 in front of the point when decimals > 0;
// no sign on a value that rounds to zero. Width and decimals as IsFieldShape
// allows them. Infinities and NaNs show as asterisks.
FieldText RenderFixed(float value, std::int32_t width, std::int32_t decimals);

// The same texts placed straight into out[0..width), for a writer that
// gathers its record itself, for a field of a well-formed format
// (IsWellFormed), whose width and decimals were checked when the format was
// made, so not again here. out must have room for kMaxFieldWidth
// characters: those behind the field are used as scratch.
void PlaceIntegerField(std::int32_t value, std::int32_t width, char* out);
void PlaceFixedField(float value, std::int32_t width, std::int32_t decimals, char* out);

}  // namespace loadgraph
