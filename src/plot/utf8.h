#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace loadgraph::plot {

// The length of the well-formed UTF-8 sequence starting at text[at] (1 to 4
// bytes), or 0 when the bytes there are not one (a stray continuation byte,
// an overlong form, a surrogate, a code point above U+10FFFF, a cut end).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

bool IsUtf8(std::string_view text);

// The text with every byte that is not part of a well-formed sequence
// replaced by U+FFFD, for names given on the command line that go into
// UTF-8 output.
std::string AsUtf8(std::string_view text);

// The number of characters of UTF-8 text: its bytes that are not
// continuation bytes.
std::size_t CharacterCount(std::string_view text);

}  // namespace loadgraph::plot
