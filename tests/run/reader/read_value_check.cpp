// read-value-check: every finite float read back through ReadValue from its
// shortest text (std::to_chars) and from its text of nine significant
// digits, each typed as one line.
//
//   read-value-check [--threads N]              every finite bit pattern, on
//                                               N threads (default: every core)
//   read-value-check --sample N --seed S [...]  N random finite patterns
//
// A read gives what the reader's rules make of the text: the double nearest
// to it, refused with 6104 (the target left as it was) above
// L = 3.4028234663852889E+38, the double next above the largest float, and
// otherwise rounded to the nearest float, a zero always +0. That is the same
// bits back, but for -0 and the largest floats, and for the rare text whose
// nearest double lies halfway between two floats, where the second rounding
// goes to the even one; those are counted and shown.
// Prints the counts and the first mismatches; status 1 on any mismatch.

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <mutex>
#include <string_view>
#include <vector>

#include "run/reader/read_value.h"
#include "support/float_check.h"
#include "support/memory_keyboard.h"

namespace {

using loadgraph::testing::MemoryKeyboard;
using loadgraph::testing::ParseFloatCheckOptions;
using loadgraph::testing::ReaderOf;
using loadgraph::testing::Retype;
using loadgraph::testing::RunFloatCheck;

const double kLimit =
    std::nextafter(static_cast<double>(std::numeric_limits<float>::max()), INFINITY);
constexpr std::int16_t kOutOfRange = 6104;
constexpr std::uint32_t kUntouched = 0x7FC0DEADu;  // a NaN no text reads as

struct Tally {
  std::uint64_t texts = 0;
  std::uint64_t refused = 0;
  std::uint64_t neighbours = 0;  // texts that read as a neighbour of their float
  std::uint64_t mismatches = 0;
};

std::mutex gReportLock;
constexpr std::uint64_t kMismatchesShown = 20;

// What the rules make of a text: its status and the bits stored.
struct Expected {
  std::int16_t status;
  std::uint32_t bits;
};

Expected ByTheRules(std::string_view text) {
  double nearest = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), nearest);
  if (std::fabs(nearest) > kLimit) return {kOutOfRange, kUntouched};
  const float single = static_cast<float>(nearest);
  return {0, single == 0.0f ? 0u : std::bit_cast<std::uint32_t>(single)};
}

// The text is typed as one line on the thread's keyboard.
void CheckText(MemoryKeyboard& keyboard, std::uint32_t bits, std::string_view text, Tally& tally) {
  Retype(keyboard, text);
  float target = std::bit_cast<float>(kUntouched);
  const std::int16_t status = loadgraph::ReadValue(ReaderOf(keyboard), target);

  const Expected want = ByTheRules(text);
  ++tally.texts;
  tally.refused += want.status == kOutOfRange;
  if (want.status == 0 && want.bits != bits && bits != 0x80000000u &&
      ++tally.neighbours <= kMismatchesShown) {
    const std::lock_guard<std::mutex> lock(gReportLock);
    std::printf("by the rules %08x \"%.*s\" reads as %08x\n", bits, static_cast<int>(text.size()),
                text.data(), want.bits);
  }
  const std::uint32_t gotBits = std::bit_cast<std::uint32_t>(target);
  if (status == want.status && gotBits == want.bits) return;
  if (++tally.mismatches <= kMismatchesShown) {
    const std::lock_guard<std::mutex> lock(gReportLock);
    std::printf("mismatch %08x \"%.*s\": want status %d bits %08x, got status %d bits %08x\n", bits,
                static_cast<int>(text.size()), text.data(), want.status, want.bits, status,
                gotBits);
  }
}

void CheckPattern(MemoryKeyboard& keyboard, std::uint32_t bits, Tally& tally) {
  const float value = std::bit_cast<float>(bits);
  char text[48];
  const auto shortest = std::to_chars(text, text + sizeof text, value);
  CheckText(keyboard, bits, {text, static_cast<std::size_t>(shortest.ptr - text)}, tally);
  const auto nine = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 9);
  CheckText(keyboard, bits, {text, static_cast<std::size_t>(nine.ptr - text)}, tally);
}

// Checked first in every sample: the largest floats, both zeros, the least
// subnormal and the least normal, and the float whose shortest text,
// 7.038531e-26, has a nearest double halfway to its neighbour.
constexpr std::uint32_t kEdges[] = {0x7F7FFFFFu, 0xFF7FFFFFu, 0x7F7FFFFEu, 0x00000000u,
                                    0x80000000u, 0x00000001u, 0x80800000u, 0x15AE43FDu};

bool IsFinite(std::uint32_t bits) {
  return (bits & 0x7F800000u) != 0x7F800000u;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = ParseFloatCheckOptions(argc, argv, "read-value-check");
  std::vector<Tally> tallies(options.threads);
  std::vector<MemoryKeyboard> keyboards(options.threads);
  if (options.sample != 0) {
    for (const std::uint32_t edge : kEdges) CheckPattern(keyboards[0], edge, tallies[0]);
  }
  const double seconds = RunFloatCheck(
      options,
      [&](unsigned thread, bool negative, int biased) {
        if (biased == 255) return;  // the infinities and NaNs have no text to read
        const std::uint32_t head = (negative ? 0x80000000u : 0u) | std::uint32_t(biased) << 23;
        for (std::uint32_t fraction = 0; fraction < 0x800000u; ++fraction) {
          CheckPattern(keyboards[thread], head | fraction, tallies[thread]);
        }
      },
      [&](unsigned thread, std::uint32_t bits) {
        if (IsFinite(bits)) CheckPattern(keyboards[thread], bits, tallies[thread]);
      });
  Tally total;
  for (const Tally& t : tallies) {
    total.texts += t.texts;
    total.refused += t.refused;
    total.neighbours += t.neighbours;
    total.mismatches += t.mismatches;
  }
  std::printf(
      "read-value-check: %llu texts (shortest and nine digits), %llu refused as above the "
      "limit, %llu read as a neighbour of their float, %llu mismatches, %.1f s on %u threads\n",
      static_cast<unsigned long long>(total.texts), static_cast<unsigned long long>(total.refused),
      static_cast<unsigned long long>(total.neighbours),
      static_cast<unsigned long long>(total.mismatches), seconds, options.threads);
  return total.mismatches == 0 ? 0 : 1;
}
