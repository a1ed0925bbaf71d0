/*
 * Checks, mends and counts UTF-8 held as plain bytes. IsUtf8 and AsUtf8 both walk the text by the
 * lengths that Utf8SequenceLength returns, and differ in what they do at a 0: the first stops
 * there, the second puts in U+FFFD and goes on.
 */
#include "plot/utf8.h"

namespace loadgraph::plot {
namespace {

bool Continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The lead byte's sequence length and the range its second byte must lie
// in, which is what rules out overlong forms, surrogates and code points
// past U+10FFFF.
struct Lead {
  std::size_t length;
  unsigned char secondLow;
  unsigned char secondHigh;
};

// Length 0 marks a byte that cannot lead a sequence: 0x80 to 0xC1 and 0xF5 to 0xFF.
Lead LeadOf(unsigned char byte) {
  if (byte < 0x80) return {1, 0, 0};
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const Lead lead = LeadOf(static_cast<unsigned char>(text[at]));
  if (lead.length <= 1) return lead.length;
  // Tested before the later bytes are read, so that a sequence cut off at the end is not read past
  // it.
  if (text.size() - at < lead.length) return 0;
  const auto second = static_cast<unsigned char>(text[at + 1]);
  if (second < lead.secondLow || second > lead.secondHigh) return 0;
  for (std::size_t i = 2; i < lead.length; ++i) {
    if (!Continuation(static_cast<unsigned char>(text[at + i]))) return 0;
  }
  return lead.length;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string AsUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) {
      out += "\uFFFD";
      // Only one byte is passed over, so a character right after a broken sequence is kept: E2 82
      // 41 gives two U+FFFD, then "A".
      ++at;
    } else {
      out.append(text.substr(at, length));
      at += length;
    }
  }
  return out;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += Continuation(static_cast<unsigned char>(c)) ? 0 : 1;
  return count;
}

}  // namespace loadgraph::plot
