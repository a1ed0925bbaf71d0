#pragma once

#include <cstddef>
#include <string_view>

#include "console/keyboard_reader.h"

namespace loadgraph::testing {

// Keyboard lines held in memory, read the way redirected input is: no
// screen to move, the rest of a refused line kept, end of input at the end
// of the text.
struct MemoryKeyboard {
  std::string_view text;
  std::size_t position;
};

inline KeyboardReader ReaderFor(MemoryKeyboard& keyboard) {
  return KeyboardReader{
      &keyboard,
      [](void*) {},
      [](void* source) -> int {
        auto& k = *static_cast<MemoryKeyboard*>(source);
        if (k.position >= k.text.size()) return kEndOfInput;
        return static_cast<int>(static_cast<unsigned char>(k.text[k.position++]));
      },
      [](void* source) { --static_cast<MemoryKeyboard*>(source)->position; },
      [](void* source) {
        auto& k = *static_cast<MemoryKeyboard*>(source);
        while (k.position < k.text.size() && k.text[k.position++] != '\n') {
        }
      },
      [](void*, int) {},
  };
}

}  // namespace loadgraph::testing
