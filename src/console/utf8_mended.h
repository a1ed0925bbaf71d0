#pragma once

// Apart from the rest of UTF-8 (console/utf8.h): the only part that
// allocates, so that a program that only checks and cuts UTF-8 (loadgraph)
// links none of the C++ library's string code, nor the start-up work that
// comes with it.

#include <string>
#include <string_view>

namespace loadgraph {

// The text with every byte that begins no well-formed sequence replaced by
// U+FFFD, for names given on the command line that go into UTF-8 output.
std::string AsUtf8(std::string_view text);

}  // namespace loadgraph
