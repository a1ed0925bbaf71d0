/*
 * Rebuilds a text as valid UTF-8, one sequence at a time.
 */
#include "console/utf8_mended.h"

#include "console/utf8.h"

namespace loadgraph {

std::string AsUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) {
      out += "\uFFFD";
      // Only one byte, so a character right behind it survives.
      ++at;
    } else {
      out.append(text.substr(at, length));
      at += length;
    }
  }
  return out;
}

}  // namespace loadgraph
