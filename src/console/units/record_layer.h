#pragma once

#include <cstddef>

#include "console/record_sink.h"
#include "console/units/unit_table.h"

namespace loadgraph {

// The records of a channel, as device kind (carriage control, the line end
// sent in front of the next record) or file kind (CR LF lines in blocks).
RecordSink RecordSinkFor(UnitChannel& channel);

// Sends bytes on a device channel at once, converted to UTF-8 where the
// channel wants it; returns 0 or the errno value of the failure.
int SendOnDevice(UnitChannel& channel, const char* bytes, std::size_t length);

// Writes what a file channel holds in its block; 0 or an errno value.
int FlushFileBlock(UnitChannel& channel);

// The bytes a device record's first character sends in front of it.
struct ControlBytes {
  const char* bytes;
  std::size_t length;
};
ControlBytes ControlFor(char first, bool lineOpen);

}  // namespace loadgraph
