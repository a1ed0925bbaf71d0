// Arbitrary bytes as keyboard input through the value reader, both kinds in
// turn, until end of input. The first byte chooses how the input arrives:
// bit 0 set, as terminal reads of one line each (a line that fills the
// 132-byte buffer is too long); clear, as redirected reads of up to 132
// bytes; bits 1 to 7, a read (counted from 1) that fails instead. The rest is
// the input itself.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "console/keyboard_reader.h"
#include "read_checks.h"

namespace {

constexpr std::size_t kLineBuffer = 132;

// A keyboard line layer over the fuzzer's bytes.
struct FuzzKeyboard {
  const std::uint8_t* bytes;
  std::size_t size;
  std::size_t taken;
  bool terminal;
  unsigned failingRead;
  unsigned reads;
  char line[kLineBuffer + 1];
  std::size_t length;
  std::size_t position;
};

FuzzKeyboard& Of(void* source) {
  return *static_cast<FuzzKeyboard*>(source);
}

// One read into the line buffer: 0, or the status that comes instead.
int ReadLine(FuzzKeyboard& k) {
  ++k.reads;
  if (k.reads == k.failingRead) return loadgraph::kKeyboardReadFailed;
  std::size_t count = k.size - k.taken;
  if (count > kLineBuffer) count = kLineBuffer;
  if (k.terminal) {
    const void* end = std::memchr(k.bytes + k.taken, '\n', count);
    if (end != nullptr) {
      count =
          static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - (k.bytes + k.taken)) + 1;
    }
  }
  if (count == 0) return loadgraph::kEndOfInput;
  std::memcpy(k.line, k.bytes + k.taken, count);
  k.taken += count;
  k.length = count;
  k.position = 0;
  if (k.line[count - 1] != '\n') {
    if (count < kLineBuffer) {
      k.line[k.length++] = '\n';
    } else if (k.terminal) {
      k.length = 0;
      return loadgraph::kKeyboardLineTooLong;
    }
  }
  return 0;
}

void Begin(void*) {}

int Next(void* source) {
  FuzzKeyboard& k = Of(source);
  if (k.position >= k.length) {
    if (const int status = ReadLine(k); status != 0) return status;
  }
  return static_cast<unsigned char>(k.line[k.position++]);
}

void Back(void* source) {
  FuzzKeyboard& k = Of(source);
  if (k.position == 0) __builtin_trap();  // nothing was taken to give back
  --k.position;
}

void Finish(void* source) {
  FuzzKeyboard& k = Of(source);
  if (k.terminal) {
    k.position = k.length;
    return;
  }
  for (;;) {
    const int c = Next(source);
    if (c == '\n' || c < 0 || c > 255) return;
  }
}

void End(void*, loadgraph::ReadStatus) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  FuzzKeyboard k{};
  k.bytes = data + 1;
  k.size = size - 1;
  k.terminal = (data[0] & 1) != 0;
  k.failingRead = data[0] >> 1;
  const loadgraph::KeyboardReader keyboard{&k, Begin, Next, Back, Finish, End};
  fuzzing::ReadBothKindsToTheEnd(keyboard, size);
  return 0;
}
