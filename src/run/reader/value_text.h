#pragma once

#include <cstddef>
#include <string_view>

namespace loadgraph {

// Room for the characters of one value. The buffer never grows: characters
// met after it is full are not kept, and the value is remembered as too long.
// A too long value is unreadable whatever its kind (see read_value.cpp).
inline constexpr std::size_t kValueTextCapacity = 260;

struct ValueText {
  char chars[kValueTextCapacity];
  std::size_t length;
  bool overflowed;
};

inline void ClearValueText(ValueText& text) {
  text.length = 0;
  text.overflowed = false;
}

inline bool IsEmpty(const ValueText& text) {
  return text.length == 0 && !text.overflowed;
}

inline void AppendChar(ValueText& text, char c) {
  if (text.length < kValueTextCapacity) {
    text.chars[text.length++] = c;
  } else {
    text.overflowed = true;
  }
}

inline std::string_view View(const ValueText& text) {
  return std::string_view(text.chars, text.length);
}

}  // namespace loadgraph
