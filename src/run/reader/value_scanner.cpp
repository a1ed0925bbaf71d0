#include "run/reader/value_scanner.h"

#include "run/reader/integer_conversion.h"

namespace loadgraph {
namespace {

bool IsCharacter(int c) {
  return c >= 0 && c <= 255;
}
bool IsLineEnd(int c) {
  return c == '\r' || c == '\n';
}

// Inside apostrophes. Returns true when the value has ended (or a status
// came instead of a character).
bool ScanQuoted(const KeyboardReader& keyboard, ScannedValue& value, int c) {
  if (c != '\'') {
    ++value.quotedLength;  // of no use to a number: counted, not kept
    return false;
  }
  const int next = NextChar(keyboard);
  if (!IsCharacter(next)) {
    value.status = static_cast<ReadStatus>(next);
    return true;
  }
  if (next == '\'') {
    ++value.quotedLength;  // a doubled apostrophe stands for one
    return false;
  }
  // The character after the closing apostrophe goes with it, but a line
  // feed is given back so that its line end is met again.
  if (next == '\n') StepBack(keyboard);
  return true;
}

// An asterisk: the text so far is a repeat count. In a one-item read it has
// no other effect than to start the value afresh.
bool TakeRepeatCount(ScannedValue& value) {
  if (value.repeatGiven) {
    value.status = kSecondRepeatCount;
    return true;
  }
  if (value.text.overflowed) {
    value.status = kIntegerBadCharacter;
    return true;
  }
  const IntegerResult count = ConvertInteger(View(value.text));
  if (count.status != kReadDone) {
    value.status = count.status;
    return true;
  }
  if ((static_cast<std::uint32_t>(count.value) & 0xFFFFu) == 0) {
    value.status = kRepeatCountZero;
    return true;
  }
  value.repeatGiven = true;
  ClearValueText(value.text);
  return false;
}

// Plain or parenthesised mode; c is never a line end here. Returns true
// when the value has ended.
bool ScanUnquoted(ScannedValue& value, int c) {
  const bool parenthesised = value.mode == ScanMode::kParenthesised;
  const bool empty = IsEmpty(value.text);
  switch (c) {
    case ' ':
    case '\t':
      return !parenthesised && !(empty && !value.repeatGiven);
    case '(':
      if (!empty) break;
      value.mode = ScanMode::kParenthesised;
      return false;
    case ')':
      if (!parenthesised) break;
      return true;
    case '\'':
      if (!empty) break;
      value.mode = ScanMode::kQuoted;
      return false;
    case '*':
      return TakeRepeatCount(value);
    case ',':
      if (!parenthesised) return true;
      break;
    case '/':
      return true;
    default:
      break;
  }
  AppendChar(value.text, static_cast<char>(c));
  return false;
}

}  // namespace

void ScanValue(const KeyboardReader& keyboard, ScannedValue& value) {
  value.status = kReadDone;
  ClearValueText(value.text);
  value.quotedLength = 0;
  value.mode = ScanMode::kPlain;
  value.repeatGiven = false;
  value.endedAtLineEnd = false;
  for (;;) {
    int c = NextChar(keyboard);
    if (!IsCharacter(c)) {
      value.status = static_cast<ReadStatus>(c);
      return;
    }
    if (IsLineEnd(c)) {
      // The line end stays in its line, and the line is finished here.
      StepBack(keyboard);
      FinishLine(keyboard);
      if (value.mode == ScanMode::kQuoted) continue;  // the text runs on
      // Outside parentheses a line end that ends the value has finished its
      // line already; inside them it is skipped like a blank.
      if (value.mode == ScanMode::kPlain && (!IsEmpty(value.text) || value.repeatGiven)) {
        value.endedAtLineEnd = true;
      }
      c = ' ';
    }
    const bool ended =
        value.mode == ScanMode::kQuoted ? ScanQuoted(keyboard, value, c) : ScanUnquoted(value, c);
    if (ended) return;
  }
}

bool IsNullValue(const ScannedValue& value) {
  if (value.mode == ScanMode::kQuoted) return value.quotedLength == 0;
  return IsEmpty(value.text);
}

}  // namespace loadgraph
