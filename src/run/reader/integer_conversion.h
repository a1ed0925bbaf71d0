#pragma once

#include <cstdint>
#include <string_view>

#include "console/read_status.h"

namespace loadgraph {

struct IntegerResult {
  ReadStatus status;  // kReadDone when value holds the number
  std::int32_t value;
};

// A value text as a 32-bit integer: optional sign, decimal digits, or the
// based form base#digits (an empty or zero base meaning 16) whose digits may
// give any 32-bit pattern, taken as two's complement.
IntegerResult ConvertInteger(std::string_view text);

}  // namespace loadgraph
