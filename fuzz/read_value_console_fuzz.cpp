// Arbitrary bytes as standard input through the console's own keyboard line
// layer and the value reader, both kinds in turn, until end of input. The
// first byte says which standard streams are terminals (bit 0: input, bit 1:
// output; both make the one shared console channel) and, in bits 2 to 7, a
// read (counted from 1) that fails; the rest is what standard input holds.
// A terminal read delivers one line as typed, redirected reads what fits.
// Redirected input without a failing read is read again in pieces of a few
// sizes, as from a pipe whose writer pauses, and must give the same values
// and statuses as read whole.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/units/platform.h"
#include "console/units/units.h"
#include "read_checks.h"

namespace {

struct StandardInput {
  const std::uint8_t* bytes;
  std::size_t size;
  std::size_t taken;
  bool terminalInput;
  bool terminalOutput;
  unsigned failingRead;
  unsigned reads;
  // Redirected input: a read stops at the end of the piece it starts in,
  // pieces of this many bytes; 0 for none.
  std::size_t piece;
};

StandardInput gInput;

ssize_t FuzzRead(int fd, void* buffer, std::size_t length) {
  if (fd != loadgraph::kStdin) return 0;
  if (++gInput.reads == gInput.failingRead) {
    errno = EIO;
    return -1;
  }
  std::size_t count = gInput.size - gInput.taken;
  if (!gInput.terminalInput && gInput.piece > 0) {
    count = std::min(count, gInput.piece - gInput.taken % gInput.piece);
  }
  if (count > length) count = length;
  const std::uint8_t* from = gInput.bytes + gInput.taken;
  if (gInput.terminalInput) {
    if (const void* end = std::memchr(from, '\n', count); end != nullptr) {
      count = static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - from) + 1;
    }
  }
  std::memcpy(buffer, from, count);
  gInput.taken += count;
  return static_cast<ssize_t>(count);
}

ssize_t FuzzWrite(int, const void*, std::size_t length) {
  return static_cast<ssize_t>(length);
}

int FuzzIsatty(int fd) {
  if (fd == loadgraph::kStdin) return gInput.terminalInput ? 1 : 0;
  if (fd == loadgraph::kStdout) return gInput.terminalOutput ? 1 : 0;
  return 0;
}

// Reads the input to its end from a freshly started console.
std::string ReadToTheEnd(const std::uint8_t* data, std::size_t size, std::size_t piece) {
  gInput = {data + 1,
            size - 1,
            0,
            (data[0] & 1) != 0,
            (data[0] & 2) != 0,
            static_cast<unsigned>(data[0] >> 2),
            0,
            piece};
  loadgraph::gPlatform = loadgraph::kSystemCalls;
  loadgraph::gPlatform.read = FuzzRead;
  loadgraph::gPlatform.write = FuzzWrite;
  loadgraph::gPlatform.isatty = FuzzIsatty;
  loadgraph::StartConsole(0, nullptr);
  const loadgraph::KeyboardReader keyboard = loadgraph::KeyboardFor(loadgraph::KeyboardUnit);
  return fuzzing::ReadBothKindsToTheEnd(keyboard, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string whole = ReadToTheEnd(data, size, 0);
  const bool redirected = (data[0] & 1) == 0;
  const bool readsFail = (data[0] >> 2) != 0;
  if (!redirected || readsFail) return 0;
  for (const std::size_t piece : {1, 3, 131}) {
    if (ReadToTheEnd(data, size, piece) != whole) {
      std::fprintf(stderr, "read in pieces of %zu the input gives other values than whole\n",
                   piece);
      fuzzing::Fail();
    }
  }
  return 0;
}
