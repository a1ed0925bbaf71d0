#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/keyboard_reader.h"

namespace loadgraph::testing {

// A keyboard over redirected input held in memory. Each chunk is what one
// read of the line layer delivers: its bytes, or a status instead of bytes
// (6500, 6407, or -1 for an end of input that a later read reads past). A
// chunk shorter than a full 132-byte read that does not end with a line feed
// gets one when it is read, as the line layer adds it. After the last chunk
// every read gives end of input.
struct MemoryKeyboard {
  struct Chunk {
    std::string bytes;
    int status = 0;
  };
  std::vector<Chunk> chunks;
  std::size_t nextChunk = 0;  // the chunk the next read delivers
  std::size_t position = 0;   // the next byte of the chunk read last
  int beginCalls = 0;
  std::vector<int> endStatuses;  // one per EndInput, in order
};

// Redirected input of these lines, each delivered by reads of its own.
MemoryKeyboard KeyboardOf(const std::vector<std::string>& lines);
KeyboardReader ReaderOf(MemoryKeyboard& keyboard);

// The keyboard over one line again, from its start, its counts cleared; no
// memory is taken for a line no longer than one it held before.
void Retype(MemoryKeyboard& keyboard, std::string_view line);

// Every byte not yet taken: the rest of the current read and the chunks not
// yet read, as the line layer would deliver them.
std::string Unread(const MemoryKeyboard& keyboard);

}  // namespace loadgraph::testing
