#pragma once

#include <string>
#include <string_view>

namespace loadgraph::plot {

// Whether `c` is a control character: one of C0 (below U+0020), delete
// (U+007F) or one of C1 (U+0080 to U+009F).
bool IsControlCharacter(char32_t c);

// Whether `c` is one of the marks that turn the direction of the text after
// it (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069), so that a
// name could show what follows it reversed or elsewhere.
bool IsDirectionMark(char32_t c);

// A name or a value as a message shows it on a terminal, in loadgraph's
// notation: the control bytes (below 32, and 127) as \n, \r, \t or three
// octal digits (\033); the bytes of the UTF-8 forms of the C1 controls
// (U+0080 to U+009F) and of the direction marks each as three octal
// digits, and so every byte that is not part of well-formed UTF-8.
// Everything else stays as it is, so a shown text shows the same again.
std::string ShownText(std::string_view text);

}  // namespace loadgraph::plot
