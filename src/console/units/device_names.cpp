#include "console/units/device_names.h"

namespace loadgraph {
namespace {

struct DeviceName {
  const char* name;
  DeviceTarget target;
  const char* path;
  const char* openedAs;
};

// The printer names are the system's print spooler; the serial line is the
// first serial port; LPT2 to LPT4 are the second to fourth parallel ports.
constexpr DeviceName kDeviceNames[] = {
    {"CON", DeviceTarget::screen, nullptr, nullptr},
    {"USER", DeviceTarget::screen, nullptr, nullptr},
    {"ERR", DeviceTarget::standardError, nullptr, nullptr},
    {"PRN", DeviceTarget::printer, nullptr, nullptr},
    {"LPT1", DeviceTarget::printer, nullptr, nullptr},
    {"COM1", DeviceTarget::openedByName, "/dev/ttyS0", "COM1"},
    {"AUX", DeviceTarget::openedByName, "/dev/ttyS0", "COM1"},
    {"LINE", DeviceTarget::openedByName, "/dev/ttyS0", "COM1"},
    {"LPT2", DeviceTarget::openedByName, "/dev/lp1", nullptr},
    {"LPT3", DeviceTarget::openedByName, "/dev/lp2", nullptr},
    {"LPT4", DeviceTarget::openedByName, "/dev/lp3", nullptr},
    {"NUL", DeviceTarget::openedByName, "/dev/null", nullptr},
};

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameLetters(const char* text, std::size_t length, const char* upper) {
  std::size_t i = 0;
  for (; i < length; ++i) {
    if (upper[i] == '\0' || Upper(text[i]) != upper[i]) return false;
  }
  return upper[i] == '\0';
}

std::size_t Length(const char* text) {
  std::size_t length = 0;
  while (text[length] != '\0') ++length;
  return length;
}

}  // namespace

DeviceMatch MatchDeviceName(const char* name, std::size_t length) {
  if (SameLetters(name, length, "USER")) return {DeviceTarget::screen, nullptr, "CON", 3};
  // The extension is what follows the last "." of the last path component:
  // a "." in a directory's name ends no base, so "nul.d/x" is a file.
  std::size_t base = length;
  for (std::size_t i = length; i > 0 && name[i - 1] != '/'; --i) {
    if (name[i - 1] == '.') {
      base = i - 1;
      break;
    }
  }
  if (base == 3 || base == 4) {
    for (const DeviceName& device : kDeviceNames) {
      if (!SameLetters(name, base, device.name)) continue;
      if (device.openedAs != nullptr) {
        return {device.target, device.path, device.openedAs, Length(device.openedAs)};
      }
      return {device.target, device.path, name, base};
    }
  }
  return {DeviceTarget::none, nullptr, name, length};
}

}  // namespace loadgraph
