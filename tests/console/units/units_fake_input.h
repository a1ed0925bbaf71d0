#pragma once

// A stand-in for standard input and for the terminal test, for the console
// layer's tests: a terminal gives one line a read, redirected input as much
// as the read asks for, or as a pipe fed in pieces gives it.

#include <algorithm>
#include <cerrno>
#include <string>

#include "console/units/platform.h"
#include "console/units/units_capture.h"

namespace loadgraph {

struct FakeInput {
  std::string data;
  std::size_t taken = 0;
  bool terminal = false;
  bool outputTerminal = false;
  int interruptions = 0;  // reads that fail with EINTR first
  bool fails = false;     // every read fails with EIO
  // Redirected input only: the bytes come in pieces of this many, and a
  // read never goes beyond the piece it starts in, as from a pipe whose
  // writer waits between pieces. 0: as many as the read asks for.
  std::size_t piece = 0;
  int reads = 0;
};

inline FakeInput gInput;

inline ssize_t FakeRead(int, void* buffer, std::size_t length) {
  ++gInput.reads;
  if (gInput.interruptions > 0) {
    --gInput.interruptions;
    errno = EINTR;
    return -1;
  }
  if (gInput.fails) {
    errno = EIO;
    return -1;
  }
  std::size_t count = gInput.data.size() - gInput.taken;
  if (gInput.terminal) {
    const std::size_t lineEnd = gInput.data.find('\n', gInput.taken);
    if (lineEnd != std::string::npos) count = lineEnd + 1 - gInput.taken;
  }
  if (!gInput.terminal && gInput.piece > 0) {
    count = std::min(count, gInput.piece - gInput.taken % gInput.piece);
  }
  if (count > length) count = length;
  gInput.data.copy(static_cast<char*>(buffer), count, gInput.taken);
  gInput.taken += count;
  return static_cast<ssize_t>(count);
}

inline int FakeIsatty(int fd) {
  if (fd == kStdin) return gInput.terminal;
  if (fd == kStdout) return gInput.outputTerminal;
  return 0;
}

// Captured writes and the fake input for one test; the console started
// afresh over them.
struct FakeConsole : CaptureScope {
  FakeConsole(std::string data, bool terminal, bool outputTerminal) {
    gInput = {};
    gInput.data = std::move(data);
    gInput.terminal = terminal;
    gInput.outputTerminal = outputTerminal;
    gPlatform.read = &FakeRead;
    gPlatform.isatty = &FakeIsatty;
  }
};

}  // namespace loadgraph
