// Arbitrary bytes as a plan of loadgraph-plan, through its reader and, when
// it takes them, the year of its studies and their tables (plan_checks.h
// says what is checked). Run it with -dict=fuzz/plan_file.dict for the keys
// and forms of a plan.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "plan_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::CheckPlan(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
