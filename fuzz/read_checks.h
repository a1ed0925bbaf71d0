#pragma once

// What both reader fuzz targets check on every read: the target changes
// only when a value is stored, a stored real is a finite single and never
// -0, and the reads come to the end of the input; and what the reads gave,
// for a target to compare.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/keyboard_reader.h"
#include "run/reader/read_value.h"

namespace fuzzing {

[[noreturn]] inline void Fail() {
  __builtin_trap();
}

inline loadgraph::ReadStatus CheckInteger(const loadgraph::KeyboardReader& keyboard,
                                          std::int32_t& target) {
  const std::int32_t before = target;
  const loadgraph::ReadStatus status = loadgraph::ReadValue(keyboard, target);
  if (status != loadgraph::kReadDone && target != before) Fail();
  return status;
}

inline loadgraph::ReadStatus CheckReal(const loadgraph::KeyboardReader& keyboard, float& target) {
  const std::uint32_t before = std::bit_cast<std::uint32_t>(target);
  const loadgraph::ReadStatus status = loadgraph::ReadValue(keyboard, target);
  const std::uint32_t after = std::bit_cast<std::uint32_t>(target);
  if (status != loadgraph::kReadDone && after != before) Fail();
  if (status == loadgraph::kReadDone && (!std::isfinite(target) || after == 0x80000000u)) Fail();
  return status;
}

// Integer and real reads in turn until the end of the input. Every call but
// the last takes at least one byte or one read, so an input of `size` bytes
// ends within 2 * size + 4 calls. Gives what the calls gave: each one's
// status and the bits of its target after it.
inline std::string ReadBothKindsToTheEnd(const loadgraph::KeyboardReader& keyboard,
                                         std::size_t size) {
  std::int32_t integer = 0;
  float real = 0.0f;
  std::string seen;
  for (std::size_t call = 0;; ++call) {
    if (call > 2 * size + 4) Fail();
    const loadgraph::ReadStatus status =
        call % 2 == 0 ? CheckInteger(keyboard, integer) : CheckReal(keyboard, real);
    const std::uint32_t bits =
        call % 2 == 0 ? static_cast<std::uint32_t>(integer) : std::bit_cast<std::uint32_t>(real);
    seen += std::to_string(status) + ":" + std::to_string(bits) + " ";
    if (status == loadgraph::kEndOfInput) return seen;
  }
}

}  // namespace fuzzing
