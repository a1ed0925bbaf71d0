#pragma once

// Puts a capture in place of the system's write for the console layer's
// tests: every write's bytes are kept per handle, and the writes counted.

#include <string>
#include <vector>

#include "console/units/platform.h"

namespace loadgraph {

struct CapturedWrites {
  std::string bytes;
  std::vector<std::size_t> sizes;
};

inline CapturedWrites gCaptured[8];

inline ssize_t CaptureWrite(int fd, const void* buffer, std::size_t length) {
  CapturedWrites& capture = gCaptured[fd & 7];
  capture.bytes.append(static_cast<const char*>(buffer), length);
  capture.sizes.push_back(length);
  return static_cast<ssize_t>(length);
}

// Installs the capture for the life of a test and puts the system back after.
struct CaptureScope {
  CaptureScope() {
    for (CapturedWrites& capture : gCaptured) capture = {};
    gPlatform = kSystemCalls;
    gPlatform.write = &CaptureWrite;
  }
  ~CaptureScope() { gPlatform = kSystemCalls; }
  CaptureScope(const CaptureScope&) = delete;
  CaptureScope& operator=(const CaptureScope&) = delete;
};

}  // namespace loadgraph
