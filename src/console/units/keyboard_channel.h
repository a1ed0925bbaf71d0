#pragma once

#include <cstddef>

#include "console/keyboard_reader.h"
#include "console/units/unit_table.h"

namespace loadgraph {

// The keyboard reader over the keyboard's line buffer.
KeyboardReader KeyboardReaderFor(KeyboardLine& keyboard);

// A reader for a unit that is no input: every read fails.
KeyboardReader FailingKeyboardReader();

// Fills the line buffer with the next read of standard input; 0, or the
// status kEndOfInput, kKeyboardReadFailed or kKeyboardLineTooLong.
int ReadKeyboardLine(KeyboardLine& keyboard);

// The answer to the file-name question: the bytes of the next line in front
// of its line end, at most 81 of them (the rest of the line is skipped).
// Returns 0, kEndOfInput or kKeyboardReadFailed.
int ReadNameAnswer(KeyboardLine& keyboard, char* answer, std::size_t& length);

inline constexpr std::size_t kNameAnswerSize = 81;

}  // namespace loadgraph
