// The report of a broken rule, for the fuzzer to keep the input and for the
// replay to name the file.
#include "plot_checks.h"

#include <cstdio>
#include <cstdlib>

namespace fuzzing {
namespace {

// Enough of a text to see what went wrong; the input itself is kept whole.
constexpr std::size_t kShownBytes = 400;

}  // namespace

void Broken(std::string_view rule, std::string_view text) {
  std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(rule.size()), rule.data());
  if (!text.empty()) {
    // Bytes outside printable ASCII as \xNN, so that a stray byte shows.
    std::fputs("text: \"", stderr);
    for (std::size_t at = 0; at < text.size() && at < kShownBytes; ++at) {
      const auto byte = static_cast<unsigned char>(text[at]);
      if (byte < 0x20 || byte >= 0x7F || byte == '"' || byte == '\\') {
        std::fprintf(stderr, "\\x%02X", byte);
      } else {
        std::fputc(byte, stderr);
      }
    }
    std::fputs(text.size() > kShownBytes ? "\"...\n" : "\"\n", stderr);
  }
  std::abort();
}

}  // namespace fuzzing
