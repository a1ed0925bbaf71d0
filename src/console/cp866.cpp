/*
 * Turns code page 866 bytes into UTF-8 by way of their code points.
 */
#include "console/cp866.h"

namespace loadgraph {

std::size_t Cp866ToUtf8(const char* bytes, std::size_t length, char* out) {
  char* next = out;
  for (std::size_t i = 0; i < length; ++i) {
    // Byte 0x80 is U+0410, two bytes in UTF-8, so next moves by 2.
    next += EncodeUtf8(Cp866CodePoint(static_cast<unsigned char>(bytes[i])), next);
  }
  return static_cast<std::size_t>(next - out);
}

}  // namespace loadgraph
