// read-probe [int|real]: reads values from standard input with the value
// reader, one call after another until end of input, and prints for every
// call its status and the target's bits after it: "status HEXBITS". The
// target starts with all bits zero and is never reset, so a null or refused
// value shows the bits it kept.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "console/units/end_of_run.h"
#include "console/units/units.h"
#include "run/reader/read_value.h"

namespace {

template <typename Target>
int Probe(const loadgraph::KeyboardReader& keyboard) {
  Target target{};
  for (;;) {
    const std::int16_t status = loadgraph::ReadValue(keyboard, target);
    std::printf("%d %08X\n", status, static_cast<unsigned>(std::bit_cast<std::uint32_t>(target)));
    if (status == -1) return 0;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* kind = argc > 1 ? argv[1] : "real";
  const bool integer = std::strcmp(kind, "int") == 0;
  if (argc > 2 || (!integer && std::strcmp(kind, "real") != 0)) {
    std::fprintf(stderr, "usage: read-probe [int|real]\n");
    return 2;
  }
  // The console sees no report argument: the probe writes no report.
  char* noArguments[] = {argv[0], nullptr};
  loadgraph::StartConsole(1, noArguments);
  const loadgraph::KeyboardReader keyboard = loadgraph::KeyboardFor(loadgraph::KeyboardUnit);
  const int status = integer ? Probe<std::int32_t>(keyboard) : Probe<float>(keyboard);
  std::fflush(stdout);
  const int endStatus = loadgraph::EndOfRun();
  return status != 0 ? status : endStatus;
}
