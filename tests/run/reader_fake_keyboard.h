#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "console/keyboard_reader.h"

namespace loadgraph {

// A keyboard over redirected input held in memory. Each chunk is what one
// read of the line layer delivers: its bytes, or a status instead of bytes
// (6500, 6407, or -1 for an end of input that a later read reads past). A
// chunk shorter than a full 132-byte read that does not end with a line feed
// gets one, as the line layer adds it. After the last chunk every read gives
// end of input.
struct FakeKeyboard {
  struct Chunk {
    std::string bytes;
    int status = 0;
  };
  std::vector<Chunk> chunks;
  std::size_t nextChunk = 0;
  std::string line;  // the bytes of the last read
  std::size_t position = 0;
  int beginCalls = 0;
  std::vector<int> endStatuses;  // one per EndInput, in order
};

// Redirected input of these lines, each delivered by reads of its own.
FakeKeyboard KeyboardOf(const std::vector<std::string>& lines);
KeyboardReader ReaderOf(FakeKeyboard& keyboard);

// Every byte not yet taken: the rest of the current read and the chunks not
// yet read, as the line layer would deliver them.
std::string Unread(const FakeKeyboard& keyboard);

}  // namespace loadgraph
