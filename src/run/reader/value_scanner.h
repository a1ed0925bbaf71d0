#pragma once

#include <cstddef>
#include <cstdint>

#include "console/keyboard_reader.h"
#include "run/reader/value_text.h"

namespace loadgraph {

enum class ScanMode { kPlain, kParenthesised, kQuoted };

// One value as the scanner found it in the keyboard lines.
struct ScannedValue {
  ReadStatus status;         // not kReadDone: the statement ends at once with it
  ValueText text;            // the characters of a plain or parenthesised value
  std::size_t quotedLength;  // characters between the apostrophes of a quoted value
  ScanMode mode;
  bool repeatGiven;
  bool endedAtLineEnd;  // the line end ended the value and its line is finished
};

// Finds the next value in the keyboard lines, wherever it begins, and reads
// it up to the character that ends it.
void ScanValue(const KeyboardReader& keyboard, ScannedValue& value);

// A value with no characters: it leaves the target as it was.
bool IsNullValue(const ScannedValue& value);

}  // namespace loadgraph
