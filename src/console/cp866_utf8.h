#pragma once

#include <cstddef>
#include <cstdint>

namespace loadgraph {

// The code points of bytes 128..255 of code page 866.
extern const std::uint16_t kCp866High[128];

// The most bytes one code page 866 byte becomes in UTF-8.
inline constexpr std::size_t kUtf8PerByte = 3;

// Writes the UTF-8 form of length code page 866 bytes to out, which has room
// for kUtf8PerByte * length bytes; returns the bytes written.
std::size_t Cp866ToUtf8(const char* bytes, std::size_t length, char* out);

}  // namespace loadgraph
