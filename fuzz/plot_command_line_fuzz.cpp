// Arbitrary bytes as the arguments of loadgraph-plot, separated by NUL
// bytes, through its command line's parser (plot_checks.h says what is
// checked). Run it with -dict=fuzz/plot_command_line.dict for the options
// and their values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "plot_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::CheckCommandLine(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
