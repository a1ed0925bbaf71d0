#pragma once

#include <cstdint>

#include "console/keyboard_reader.h"

namespace loadgraph {

// One free-form read statement with one item, from the keyboard. Status 0:
// a value was stored or a null value left the target alone; -1: end of
// input; positive: unreadable (the number says why). The target changes only
// when a value is stored.
std::int16_t ReadValue(const KeyboardReader& keyboard, std::int32_t& target);
std::int16_t ReadValue(const KeyboardReader& keyboard, float& target);

}  // namespace loadgraph
