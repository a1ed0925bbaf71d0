#pragma once

namespace loadgraph {

// How loadgraph and loadgraph-plot show a byte that must not reach a
// terminal as it is: "\n", "\r" and "\t" by their letters, any other as a
// backslash and three octal digits ("\033"). Writes the escape at `out` (at
// most four characters) and returns the end of it.
inline char* PlaceByteEscape(unsigned char byte, char* out) {
  *out++ = '\\';
  switch (byte) {
    case '\n':
      *out++ = 'n';
      return out;
    case '\r':
      *out++ = 'r';
      return out;
    case '\t':
      *out++ = 't';
      return out;
    default:
      break;
  }
  *out++ = static_cast<char>('0' + (byte >> 6));
  *out++ = static_cast<char>('0' + ((byte >> 3) & 7));
  *out++ = static_cast<char>('0' + (byte & 7));
  return out;
}

}  // namespace loadgraph
