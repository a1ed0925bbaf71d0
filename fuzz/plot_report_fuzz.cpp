// Arbitrary bytes as a report of loadgraph, through loadgraph-plot's reader
// and, when it reads them, its CSV tables, its summary and its page layout
// (plot_checks.h says what is checked). Run it with -dict=fuzz/plot_report.dict
// for the report's texts in both encodings.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "plot_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::CheckReport(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
