#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace loadgraph {

// UTF-8, strictly: a character is the shortest sequence of its code point,
// never a surrogate (U+D800 to U+DFFF) and never above U+10FFFF. Whatever
// the program and loadgraph-plot decode, check or cut of UTF-8 is done here,
// so that they agree byte for byte on what is a character and what is not.

inline constexpr char32_t kLastCodePoint = 0x10FFFF;

// The most bytes of one character.
inline constexpr std::size_t kUtf8Longest = 4;

constexpr bool IsUtf8Continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}
constexpr bool IsUtf8Continuation(char byte) {
  return IsUtf8Continuation(static_cast<unsigned char>(byte));
}

// A character read from the front of some bytes.
struct Utf8Character {
  char32_t code = 0;
  // Its bytes; 0 when the bytes there begin no well-formed sequence (a
  // stray continuation byte, an overlong form, a surrogate, a code point
  // past U+10FFFF, a sequence cut short).
  std::size_t length = 0;
};

// What a lead byte says: the length of its sequence, the bits of the code
// point it holds, and the range its second byte must lie in, which is what
// rules out overlong forms, surrogates and code points past U+10FFFF.
struct Utf8Lead {
  std::size_t length;
  unsigned char bits;
  unsigned char secondLow;
  unsigned char secondHigh;
};

constexpr Utf8Lead Utf8LeadOf(unsigned char byte) {
  if (byte < 0x80) return {1, 0x7F, 0, 0};
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x1F, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0x0F, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x0F, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x0F, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x07, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x07, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x07, 0x80, 0x8F};
  return {0, 0, 0, 0};
}

// The character that begins the `available` bytes (at least one) at
// `bytes`: char for texts at run time, char8_t for the literals that the
// program's formats turn into code page 866 at compile time.
template <typename Byte>
constexpr Utf8Character DecodeUtf8(const Byte* bytes, std::size_t available) {
  const auto first = static_cast<unsigned char>(bytes[0]);
  const Utf8Lead lead = Utf8LeadOf(first);
  if (lead.length == 0 || available < lead.length) return {};
  char32_t code = first & lead.bits;
  for (std::size_t i = 1; i < lead.length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    const bool fits =
        i == 1 ? next >= lead.secondLow && next <= lead.secondHigh : IsUtf8Continuation(next);
    if (!fits) return {};
    code = (code << 6) | (next & 0x3F);
  }
  return {code, lead.length};
}

// The length of the well-formed sequence at text[at] (1 to 4 bytes), or 0.
inline std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  return DecodeUtf8(text.data() + at, text.size() - at).length;
}

// Writes the UTF-8 form of a code point (at most U+10FFFF, no surrogate) to
// out, which has room for kUtf8Longest bytes; returns the bytes written.
constexpr std::size_t EncodeUtf8(char32_t code, char* out) {
  if (code < 0x80) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  std::size_t length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
  constexpr unsigned char kLeadMarks[] = {0, 0, 0xC0, 0xE0, 0xF0};
  for (std::size_t i = length - 1; i > 0; --i) {
    out[i] = static_cast<char>(0x80 | (code & 0x3F));
    code >>= 6;
  }
  out[0] = static_cast<char>(kLeadMarks[length] | code);
  return length;
}

// Whether the whole text is well-formed.
bool IsUtf8(std::string_view text);

// The characters of a text, each byte that begins no well-formed sequence
// counted as one.
std::size_t CharacterCount(std::string_view text);

// The bytes of the first `characters` characters of a text (all of it when
// it has no more), counted as CharacterCount counts them.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t characters);

// The first bytes of a text, at most `limit` of the `available` ones: a cut
// that would fall inside a well-formed sequence moves in front of it, so
// that a valid text stays valid. The bytes behind the limit (up to three of
// them, when available) tell whether the character goes on there; bytes
// that form no sequence (code page 866, say) are cut at the limit as they
// stand.
std::size_t Utf8CutLength(const char* text, std::size_t available, std::size_t limit);

}  // namespace loadgraph
