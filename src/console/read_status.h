#pragma once

#include <cstdint>

namespace loadgraph {

// Every status a read statement gives: those of the keyboard line layer,
// which NextChar gives instead of a byte (bytes are 0..255), and those of the
// value reader (ReadValue, run/read_value.h) for answers it cannot read. The
// numbers are the program's own: tests and diagnostics name them.
inline constexpr std::int16_t kReadDone = 0;  // a value was stored, or a null value read
inline constexpr std::int16_t kEndOfInput = -1;

// The keyboard line layer.
inline constexpr std::int16_t kKeyboardLineTooLong = 6407;
inline constexpr std::int16_t kKeyboardReadFailed = 6500;

// Integers.
inline constexpr std::int16_t kIntegerTooLarge = 6100;
inline constexpr std::int16_t kIntegerBadCharacter = 6101;
inline constexpr std::int16_t kIntegerSecondNumberSign = 6302;
inline constexpr std::int16_t kIntegerBadBase = 6303;

// Reals.
inline constexpr std::int16_t kRealSecondPoint = 6102;
inline constexpr std::int16_t kRealNotANumber = 6103;
inline constexpr std::int16_t kRealOutOfRange = 6104;

// The form of a value: repeat counts and quoted text.
inline constexpr std::int16_t kRepeatCountZero = 6502;
inline constexpr std::int16_t kSecondRepeatCount = 6503;
inline constexpr std::int16_t kNotAPlainValue = 6504;

}  // namespace loadgraph
