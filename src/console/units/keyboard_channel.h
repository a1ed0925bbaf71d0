#pragma once

#include <cstddef>

#include "console/keyboard_reader.h"
#include "console/units/unit_table.h"
#include "console/utf8.h"

namespace loadgraph {

// The keyboard reader over the keyboard's line buffer.
KeyboardReader KeyboardReaderFor(KeyboardLine& keyboard);

// A reader for a unit that is no input: every read fails.
KeyboardReader FailingKeyboardReader();

// Fills the line buffer with what standard input gives next: one read of a
// terminal, one typed line; from redirected input the next bytes, however
// the reads split them. 0, or the status kEndOfInput, kKeyboardReadFailed or
// kKeyboardLineTooLong (a terminal's only).
ReadStatus ReadKeyboardLine(KeyboardLine& keyboard);

// The answer to the file-name question keeps at most 81 bytes. A cut there
// looks at up to three bytes behind it, the rest of a UTF-8 character it
// would split, so that many are read.
inline constexpr std::size_t kNameAnswerSize = 81;
inline constexpr std::size_t kCutLookahead = kUtf8Longest - 1;
inline constexpr std::size_t kNameAnswerRead = kNameAnswerSize + kCutLookahead;

// The answer to the file-name question: the bytes of the next line in front
// of its line end, at most kNameAnswerRead of them (the rest of the line is
// skipped). Returns 0, kEndOfInput or kKeyboardReadFailed.
ReadStatus ReadNameAnswer(KeyboardLine& keyboard, char* answer, std::size_t& length);

}  // namespace loadgraph
