#include "console/utf8.h"

namespace loadgraph {

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::size_t Utf8PrefixLength(std::string_view text, std::size_t characters) {
  std::size_t at = 0;
  for (; at < text.size() && characters > 0; --characters) {
    const std::size_t length = Utf8SequenceLength(text, at);
    at += length == 0 ? 1 : length;
  }
  return at;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) {
    const std::size_t length = Utf8SequenceLength(text, at);
    at += length == 0 ? 1 : length;
  }
  return count;
}

std::size_t Utf8CutLength(const char* text, std::size_t available, std::size_t limit) {
  if (available <= limit) return available;
  // Only a character that begins in the last three bytes in front of the
  // limit can reach beyond it, and at most one does: any later start would
  // be one of its continuation bytes.
  for (std::size_t back = 1; back < kUtf8Longest && back <= limit; ++back) {
    const std::size_t start = limit - back;
    if (DecodeUtf8(text + start, available - start).length > back) return start;
  }
  return limit;
}

}  // namespace loadgraph
