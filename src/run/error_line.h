#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace loadgraph {

// One line for standard error, built in place so that it goes out in one
// write and takes no memory from the heap.
struct ErrorLine {
  // Room for the longest line, the warning of a load above the annual
  // maximum: its fixed words and four numbers.
  static constexpr std::size_t kRoom = 320;

  char text[kRoom];
  std::size_t length = 0;

  void Add(std::string_view words) {
    std::memcpy(text + length, words.data(), words.size());
    length += words.size();
  }
  void AddInteger(std::int32_t value) {
    length = static_cast<std::size_t>(std::to_chars(text + length, text + kRoom, value).ptr - text);
  }
};

}  // namespace loadgraph
