#include "console/cp866.h"

namespace loadgraph {

std::size_t Cp866ToUtf8(const char* bytes, std::size_t length, char* out) {
  char* next = out;
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned code = Cp866CodePoint(static_cast<unsigned char>(bytes[i]));
    if (code < 0x80) {
      *next++ = static_cast<char>(code);
    } else if (code < 0x800) {
      *next++ = static_cast<char>(0xC0 | (code >> 6));
      *next++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
      *next++ = static_cast<char>(0xE0 | (code >> 12));
      *next++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      *next++ = static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return static_cast<std::size_t>(next - out);
}

}  // namespace loadgraph
