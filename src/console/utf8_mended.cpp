// Apart from the rest of the module: the only part that allocates, so that a
// program that only checks and cuts UTF-8 (loadgraph) links none of the C++
// library's string code, nor the start-up work that comes with it.
#include "console/utf8.h"

namespace loadgraph {

std::string AsUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) {
      out += "\uFFFD";
      ++at;
    } else {
      out.append(text.substr(at, length));
      at += length;
    }
  }
  return out;
}

}  // namespace loadgraph
