#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>

namespace loadgraph {

// A call that writes as write() does: the bytes it took, or -1 with errno
// set. The program's and loadgraph-plot's seams each hold one, the system's
// own or a test's stand-in.
using WriteCall = ssize_t (*)(int fd, const void* buffer, std::size_t length);

// What WriteAll returns when the system took no byte and gave no reason:
// asked again, such a file would be asked for ever. No errno value is
// negative.
inline constexpr int kNothingWritten = -1;

// Writes every byte through `write`, again after an interrupted call
// (EINTR) and on after a partial one. Returns 0, the errno value of the
// failed call, or kNothingWritten.
inline int WriteAll(WriteCall write, int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t sent = write(fd, bytes, length);
    if (sent < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (sent == 0) return kNothingWritten;
    bytes += sent;
    length -= static_cast<std::size_t>(sent);
  }
  return 0;
}

}  // namespace loadgraph
