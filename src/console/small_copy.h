#pragma once

#include <cstddef>
#include <cstring>

namespace loadgraph {

// Copies up to 32 bytes between two distinct buffers without a call into
// the C library, which costs more than the copy itself for the few bytes of
// a literal or a field: two moves of a fixed size, overlapping in the
// destination, cover every length from that size to twice it.
inline void CopyShortBytes(char* to, const char* from, std::size_t length) {
  if (length >= 8) {
    if (length > 16) {
      std::memcpy(to, from, 16);
      std::memcpy(to + length - 16, from + length - 16, 16);
    } else {
      std::memcpy(to, from, 8);
      std::memcpy(to + length - 8, from + length - 8, 8);
    }
  } else if (length >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + length - 4, from + length - 4, 4);
  } else if (length >= 2) {
    std::memcpy(to, from, 2);
    std::memcpy(to + length - 2, from + length - 2, 2);
  } else if (length == 1) {
    to[0] = from[0];
  }
}

// The same for any length: longer runs go to memcpy.
inline void CopyBytes(char* to, const char* from, std::size_t length) {
  if (length > 32) {
    std::memcpy(to, from, length);
  } else {
    CopyShortBytes(to, from, length);
  }
}

}  // namespace loadgraph
