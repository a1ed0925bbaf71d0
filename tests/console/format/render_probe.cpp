// render-probe: the number renderer on values read from standard input, for
// comparisons against other renderers on many values.
//
//   render-probe W D   each input line holds a float bit pattern as 8 hex
//                      digits; prints |RenderFixed(value, W, D)| per line.
//   render-probe I     each input line holds a decimal 32-bit integer;
//                      prints |RenderInteger(value, 2)|RenderInteger(value, 3)|
//                      per line; -5 gives "|-5| -5|", 100 gives "|**|100|".
//
// A line that is not of that form, or arguments out of range (W 1..32,
// D 0..W-1), end the probe with a message on standard error and status 1.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "console/format/render_number.h"

namespace {

[[noreturn]] void Fail(const char* what, const char* line) {
  std::fprintf(stderr, "render-probe: %s%s%s\n", what, line ? ": " : "", line ? line : "");
  std::exit(1);
}

// The line without its line end.
char* Trim(char* line) {
  line[std::strcspn(line, "\r\n")] = '\0';
  return line;
}

bool ParseBits(const char* text, std::uint32_t& bits) {
  if (std::strlen(text) != 8) return false;
  bits = 0;
  for (int i = 0; i < 8; ++i) {
    const char c = text[i];
    std::uint32_t digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<std::uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<std::uint32_t>(c - 'A' + 10);
    } else {
      return false;
    }
    bits = bits << 4 | digit;
  }
  return true;
}

bool ParseInteger(const char* text, std::int32_t& value) {
  if (*text == '\0') return false;
  char* end = nullptr;
  errno = 0;
  const long long parsed = std::strtoll(text, &end, 10);
  if (errno != 0 || *end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) return false;
  value = static_cast<std::int32_t>(parsed);
  return true;
}

void Print(const loadgraph::FieldText& field) {
  std::fwrite(field.text, 1, static_cast<std::size_t>(field.length), stdout);
  std::fputc('|', stdout);
}

int ProbeIntegers() {
  char line[64];
  while (std::fgets(line, sizeof line, stdin)) {
    std::int32_t value = 0;
    if (!ParseInteger(Trim(line), value)) Fail("not a 32-bit decimal integer", line);
    std::fputc('|', stdout);
    Print(loadgraph::RenderInteger(value, 2));
    Print(loadgraph::RenderInteger(value, 3));
    std::fputc('\n', stdout);
  }
  return 0;
}

int ProbeFixed(std::int32_t width, std::int32_t decimals) {
  char line[64];
  while (std::fgets(line, sizeof line, stdin)) {
    std::uint32_t bits = 0;
    if (!ParseBits(Trim(line), bits)) Fail("not 8 hex digits", line);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    std::fputc('|', stdout);
    Print(loadgraph::RenderFixed(value, width, decimals));
    std::fputc('\n', stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "I") return ProbeIntegers();
  std::int32_t width = 0;
  std::int32_t decimals = 0;
  if (argc != 3 || !ParseInteger(argv[1], width) || !ParseInteger(argv[2], decimals) ||
      !loadgraph::IsFieldShape(width, decimals)) {
    Fail("usage: render-probe W D (W 1..32, D 0..W-1) or render-probe I", nullptr);
  }
  return ProbeFixed(width, decimals);
}
