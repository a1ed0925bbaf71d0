#pragma once

#include <cassert>
#include <cstddef>
#include <cstring>

namespace loadgraph {

// The size of the block that short texts, blanks and asterisks are set as.
inline constexpr std::size_t kOverwriteBlock = 32;

// Sets the bytes at `to` from the kOverwriteBlock bytes at `from` in one
// move of a fixed size, which the compiler makes a few stores rather than a
// library call sized at run time. The caller uses only the first bytes of
// the block and writes over the rest with what follows; `to` must have room
// for the whole block (`room` bytes), and `from` must hold a whole block.
inline void OverwriteBlock(char* to, std::size_t room, const char* from) {
  assert(room >= kOverwriteBlock);
  (void)room;
  std::memcpy(to, from, kOverwriteBlock);
}

}  // namespace loadgraph
