#pragma once

#include <cstdint>

#include "console/keyboard_reader.h"

namespace loadgraph {

// One free-form read statement with one item, from the keyboard. kReadDone:
// a value was stored or a null value left the target alone; kEndOfInput:
// end of input; positive: unreadable (the number says why). The target changes only
// when a value is stored.
ReadStatus ReadValue(const KeyboardReader& keyboard, std::int32_t& target);
ReadStatus ReadValue(const KeyboardReader& keyboard, float& target);

}  // namespace loadgraph
