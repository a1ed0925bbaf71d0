#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/utf8.h"

namespace loadgraph {

// Code page 866 in both directions: the bytes of the program's texts and
// reports, the Unicode code points they stand for, and the UTF-8 form that a
// UTF-8 terminal shows. Bytes below 128 are ASCII.

// The code points of bytes 128..255: Cyrillic capitals, lower case а..п, the
// shades and box-drawing characters, lower case р..я, then the Ukrainian and
// Belarusian letters and the signs of the last row.
inline constexpr std::uint16_t kCp866High[128] = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 80
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 98
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // A0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // E0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // E8
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8
};

// The Unicode code point of any byte.
constexpr std::uint16_t Cp866CodePoint(unsigned char byte) {
  return byte < 0x80 ? byte : kCp866High[byte - 0x80];
}

// The most bytes one code page 866 byte becomes in UTF-8.
inline constexpr std::size_t kUtf8PerByte = 3;

// Writes the UTF-8 form of length code page 866 bytes to out, which has room
// for kUtf8PerByte * length bytes; returns the bytes written.
std::size_t Cp866ToUtf8(const char* bytes, std::size_t length, char* out);

// The texts of the formats are written in the sources as UTF-8, so that they
// read like the screens and tables they make, and are turned into their code
// page 866 bytes when compiled: Cp866(u8"...") is the bytes of the text. A
// character that code page 866 lacks, or a text that is not UTF-8, stops the
// compilation at a call of one of these two, which are never defined: they
// exist only to be named in the compiler's error.
void ACharacterWithoutACodePage866Byte();
void AFormatTextThatIsNotUtf8();

template <std::size_t N>
struct Cp866Text {
  char bytes[N] = {};
  std::size_t length = 0;
  constexpr std::string_view View() const { return {bytes, length}; }
};

consteval char Cp866Byte(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  for (unsigned i = 0; i < 128; ++i) {
    if (kCp866High[i] == c) return static_cast<char>(0x80 + i);
  }
  ACharacterWithoutACodePage866Byte();
  return 0;
}

template <std::size_t N>
consteval Cp866Text<N> Cp866(const char8_t (&utf8)[N]) {
  Cp866Text<N> text;
  for (std::size_t i = 0; i + 1 < N;) {
    const Utf8Character c = DecodeUtf8(utf8 + i, N - 1 - i);
    if (c.length == 0) AFormatTextThatIsNotUtf8();
    text.bytes[text.length++] = Cp866Byte(c.code);
    i += c.length;
  }
  return text;
}

}  // namespace loadgraph
