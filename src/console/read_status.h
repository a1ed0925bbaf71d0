#pragma once

#include <cstdint>

namespace loadgraph {

// Every status a read statement gives: those of the keyboard line layer,
// which NextChar gives instead of a byte (bytes are 0..255), and those of the
// value reader (ReadValue, run/reader/read_value.h) for answers it cannot
// read. The numbers are the program's own: tests and diagnostics name them.
// A type of their own, so that no other number passes for one.
enum ReadStatus : std::int16_t {
  kReadDone = 0,  // a value was stored, or a null value read
  kEndOfInput = -1,

  // The keyboard line layer.
  kKeyboardLineTooLong = 6407,
  kKeyboardReadFailed = 6500,

  // Integers.
  kIntegerTooLarge = 6100,
  kIntegerBadCharacter = 6101,
  kIntegerSecondNumberSign = 6302,
  kIntegerBadBase = 6303,

  // Reals.
  kRealSecondPoint = 6102,
  kRealNotANumber = 6103,
  kRealOutOfRange = 6104,

  // The form of a value: repeat counts and quoted text.
  kRepeatCountZero = 6502,
  kSecondRepeatCount = 6503,
  kNotAPlainValue = 6504,
};

}  // namespace loadgraph
