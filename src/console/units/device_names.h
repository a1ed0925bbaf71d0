#pragma once

#include <cstddef>
#include <cstdint>

namespace loadgraph {

// What a device name connects a unit to on this system.
enum class DeviceTarget : std::uint8_t { none, screen, standardError, printer, openedByName };

struct DeviceMatch {
  DeviceTarget target;
  // The device file opened for openedByName.
  const char* path;
  // The channel's name: the base of the name as given, or the name a device
  // is opened under ("COM1" for "AUX" and "LINE").
  const char* name;
  std::size_t nameLength;
};

// Matches the base of a name (the part before the last "." of its last
// path component), 3 or 4
// characters, against the device names without regard to ASCII case. The
// whole name "USER" counts as "CON". target is none for a disk file.
DeviceMatch MatchDeviceName(const char* name, std::size_t length);

}  // namespace loadgraph
