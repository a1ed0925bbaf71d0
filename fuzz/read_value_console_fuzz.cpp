// Arbitrary bytes as standard input through the console's own keyboard line
// layer and the value reader, both kinds in turn, until end of input. The
// first byte says which standard streams are terminals (bit 0: input, bit 1:
// output; both make the one shared console channel) and, in bits 2 to 7, a
// read (counted from 1) that fails; the rest is what standard input holds.
// A terminal read delivers one line as typed, redirected reads what fits.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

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
};

StandardInput gInput;

ssize_t FuzzRead(int fd, void* buffer, std::size_t length) {
  if (fd != loadgraph::kStdin) return 0;
  if (++gInput.reads == gInput.failingRead) {
    errno = EIO;
    return -1;
  }
  std::size_t count = gInput.size - gInput.taken;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  gInput = {data + 1,
            size - 1,
            0,
            (data[0] & 1) != 0,
            (data[0] & 2) != 0,
            static_cast<unsigned>(data[0] >> 2),
            0};
  loadgraph::gPlatform = loadgraph::kSystemCalls;
  loadgraph::gPlatform.read = FuzzRead;
  loadgraph::gPlatform.write = FuzzWrite;
  loadgraph::gPlatform.isatty = FuzzIsatty;
  loadgraph::StartConsole(0, nullptr);
  const loadgraph::KeyboardReader keyboard = loadgraph::KeyboardFor(loadgraph::KeyboardUnit);
  fuzzing::ReadBothKindsToTheEnd(keyboard, size);
  return 0;
}
