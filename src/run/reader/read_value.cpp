#include "run/reader/read_value.h"

#include "run/reader/integer_conversion.h"
#include "run/reader/real_conversion.h"
#include "run/reader/value_scanner.h"

namespace loadgraph {
namespace {

// A value longer than its buffer cannot be a number of either kind: for an
// integer it reads as text with a character that is not a digit (6101), for
// a real as text that is not wholly a number (6103, as any real text of more
// than 100 characters).
IntegerResult Convert(const ValueText& text, std::int32_t*) {
  if (text.overflowed) return {kIntegerBadCharacter, 0};
  return ConvertInteger(View(text));
}
RealResult Convert(const ValueText& text, float*) {
  if (text.overflowed) return {kRealNotANumber, 0.0f};
  return ConvertReal(View(text));
}

// One read statement with one item. The target is written only when a value
// was converted without fault.
template <typename Target>
ReadStatus ReadOne(const KeyboardReader& keyboard, Target& target) {
  BeginInput(keyboard);
  ScannedValue value;
  ScanValue(keyboard, value);
  ReadStatus status = value.status;
  if (status == kReadDone && !IsNullValue(value)) {
    if (value.mode != ScanMode::kPlain) {
      status = kNotAPlainValue;
    } else {
      const auto result = Convert(value.text, &target);
      status = result.status;
      if (status == kReadDone) target = result.value;
    }
  }
  // What follows the value on its line is dropped, unless the line end
  // ended the value and so finished the line already.
  if (status == kReadDone && !value.endedAtLineEnd) FinishLine(keyboard);
  EndInput(keyboard, status);
  return status;
}

}  // namespace

ReadStatus ReadValue(const KeyboardReader& keyboard, std::int32_t& target) {
  return ReadOne(keyboard, target);
}

ReadStatus ReadValue(const KeyboardReader& keyboard, float& target) {
  return ReadOne(keyboard, target);
}

}  // namespace loadgraph
