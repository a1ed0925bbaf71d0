#include "plot/read/shown_text.h"

#include "console/byte_escape.h"
#include "console/utf8.h"

namespace loadgraph::plot {
namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
  char escape[4];
  out.append(escape, PlaceByteEscape(byte, escape));
}

// The characters that a terminal takes as controls, or that turn the
// direction of the text after them, so that a name could hide what follows.
bool Unsafe(char32_t c) {
  return IsControlCharacter(c) || IsDirectionMark(c);
}

}  // namespace

bool IsControlCharacter(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool IsDirectionMark(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

std::string ShownText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character c = DecodeUtf8(text.data() + at, text.size() - at);
    const std::string_view sequence = text.substr(at, c.length == 0 ? 1 : c.length);
    if (c.length == 0 || Unsafe(c.code)) {
      for (const char byte : sequence) AppendEscaped(out, static_cast<unsigned char>(byte));
    } else {
      out.append(sequence);
    }
    at += sequence.size();
  }
  return out;
}

}  // namespace loadgraph::plot
