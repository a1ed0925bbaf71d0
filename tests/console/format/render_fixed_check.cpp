// render-fixed-check: RenderFixed against an exact reference of its own, in
// the field shapes the report uses (F8.0, F9.0, F9.3).
//
//   render-fixed-check [--threads N]              every one of the 2^32 bit
//                                                 patterns, on N threads
//                                                 (default: every core)
//   render-fixed-check --sample N --seed S [...]  N random patterns
//
// The reference shares nothing with the renderer. It holds the exact value
// as decimal digits in fixed point and rounds |value| x 10^d half away from
// zero, to at most seven significant digits, as an integer Q; the field is Q
// with the point set d digits from its end. Whole runs of one sign and
// exponent are settled from the exponent alone where every value in them
// rounds to zero or is too wide for the field; the others step through
// their values by adding the unit in the last place to the exact digits.
// Prints the counts and the first mismatches; status 1 on any mismatch.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "console/format/render_number.h"
#include "support/float_check.h"

namespace {

using loadgraph::testing::ParseFloatCheckOptions;
using loadgraph::testing::RunFloatCheck;

struct Shape {
  int width;
  int decimals;
};
constexpr Shape kShapes[] = {{8, 0}, {9, 0}, {9, 3}};
constexpr int kShapeCount = 3;

// ---- Exact decimal digits in fixed point ----------------------------------

// Digit i stands for 10^(kIntegerDigits - 1 - i): 40 places before the point
// hold any float (below 2^128 < 10^39), 150 behind it the smallest
// subnormal (2^-149 has 149 decimals).
constexpr int kIntegerDigits = 40;
constexpr int kFractionDigits = 150;
constexpr int kUnitsPlace = kIntegerDigits - 1;
using Digits = std::array<std::uint8_t, kIntegerDigits + kFractionDigits>;

// The digits of m x 2^e, by doubling or halving the digits of m.
Digits ExactDigits(std::uint32_t m, int e) {
  Digits d{};
  for (int i = kUnitsPlace; m != 0; --i, m /= 10) d[i] = static_cast<std::uint8_t>(m % 10);
  for (; e > 0; --e) {
    int carry = 0;
    for (int i = kUnitsPlace; i >= 0; --i) {
      const int twice = d[i] * 2 + carry;
      d[i] = static_cast<std::uint8_t>(twice % 10);
      carry = twice / 10;
    }
  }
  for (; e < 0; ++e) {
    int rest = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
      const int part = rest * 10 + d[i];
      d[i] = static_cast<std::uint8_t>(part / 2);
      rest = part % 2;
    }
  }
  return d;
}

// The places [first, last] that hold the nonzero digits of a power of two.
struct Span {
  int first;
  int last;
};
Span NonzeroSpan(const Digits& d) {
  int first = 0;
  while (first < static_cast<int>(d.size()) && d[first] == 0) ++first;
  int last = static_cast<int>(d.size()) - 1;
  while (last > first && d[last] == 0) --last;
  return {first, last};
}

// sum += step, where step's nonzero digits lie in span.
void AddDigits(Digits& sum, const Digits& step, Span span) {
  int carry = 0;
  int i = span.last;
  for (; i >= span.first; --i) {
    const int digit = sum[i] + step[i] + carry;
    carry = digit >= 10;
    sum[i] = static_cast<std::uint8_t>(carry ? digit - 10 : digit);
  }
  for (; carry != 0 && i >= 0; --i) {
    carry = sum[i] == 9;
    sum[i] = static_cast<std::uint8_t>(carry ? 0 : sum[i] + 1);
  }
}

// ---- The field from |value| x 10^d rounded ---------------------------------

constexpr int kSignificant = 7;

// Q: |value| x 10^d rounded half away from zero, positions behind the
// seventh significant digit set to 0. `top` is a place at or above the
// first nonzero digit.
std::uint64_t Rounded(const Digits& d, int top, int decimals) {
  const int lastShown = kUnitsPlace + decimals;
  int first = top;
  while (first <= lastShown && d[first] == 0) ++first;
  const int kept = std::min(lastShown, first + kSignificant - 1);
  std::uint64_t q = 0;
  for (int i = first; i <= kept; ++i) q = q * 10 + d[i];
  if (d[kept + 1] >= 5) ++q;
  for (int i = kept; i < lastShown; ++i) q *= 10;
  return q;
}

// The field: sign, Q with the point d digits from its end (a lone 0 in
// front of the point only when there are no decimals), right-aligned, or
// asterisks when it is wider than the field.
std::string FieldOf(bool negative, std::uint64_t q, Shape shape) {
  std::string digits = q == 0 ? std::string() : std::to_string(q);
  std::string text = negative && q != 0 ? "-" : "";
  const auto decimals = static_cast<std::size_t>(shape.decimals);
  if (digits.size() > decimals) {
    text += digits.substr(0, digits.size() - decimals);
    digits.erase(0, digits.size() - decimals);
  } else {
    if (decimals == 0) text += '0';
    digits.insert(0, decimals - digits.size(), '0');
  }
  text += '.';
  text += digits;
  const auto width = static_cast<std::size_t>(shape.width);
  if (text.size() > width) return std::string(width, '*');
  return std::string(width - text.size(), ' ') + text;
}

// ---- What one sign and exponent give ----------------------------------------

// A run of 2^23 patterns with one sign and biased exponent: either one text
// for all of them, or the exact reference for each.
struct Settled {
  bool all;
  std::string text;
};

// 2^p >= 10^q, for small q >= 0.
bool PowerOfTwoAtLeast(int p, int q) {
  if (p < 0) return false;
  if (p >= 63) return true;
  std::uint64_t ten = 1;
  for (int i = 0; i < q; ++i) ten *= 10;
  return (std::uint64_t{1} << p) >= ten;
}

// The run's values v lie in [2^(b-127), 2^(b-126)) (from 0 for b = 0).
Settled SettleRun(bool negative, int biased, Shape shape) {
  if (biased == 255) return {true, std::string(static_cast<std::size_t>(shape.width), '*')};
  // Every |v| x 10^d below one half: all round to zero. 2^(b-125) x 10^d <= 1.
  if (biased <= 125 && PowerOfTwoAtLeast(125 - biased, shape.decimals)) {
    return {true, FieldOf(negative, 0, shape)};
  }
  // The least value already has more integer digits than the field holds.
  if (PowerOfTwoAtLeast(biased - 127, shape.width - 1 - shape.decimals)) {
    return {true, std::string(static_cast<std::size_t>(shape.width), '*')};
  }
  return {false, {}};
}

// ---- Checking ----------------------------------------------------------------

struct Tally {
  std::uint64_t settled = 0;
  std::uint64_t exact = 0;
  std::uint64_t mismatches = 0;
};

std::mutex gReportLock;
constexpr std::uint64_t kMismatchesShown = 20;

void Compare(std::uint32_t bits, Shape shape, std::string_view want, Tally& tally) {
  const float value = std::bit_cast<float>(bits);
  const loadgraph::FieldText got = loadgraph::RenderFixed(value, shape.width, shape.decimals);
  if (View(got) == want) return;
  if (++tally.mismatches <= kMismatchesShown) {
    const std::lock_guard<std::mutex> lock(gReportLock);
    std::printf("mismatch %08x (%.9g) F%d.%d: want |%.*s| got |%.*s|\n", bits,
                static_cast<double>(value), shape.width, shape.decimals,
                static_cast<int>(want.size()), want.data(), static_cast<int>(got.length), got.text);
  }
}

// All 2^23 patterns of one sign and exponent.
void CheckRun(bool negative, int biased, Tally& tally) {
  Settled settled[kShapeCount];
  bool anyExact = false;
  for (int s = 0; s < kShapeCount; ++s) {
    settled[s] = SettleRun(negative, biased, kShapes[s]);
    anyExact = anyExact || !settled[s].all;
  }
  const std::uint32_t head = (negative ? 0x80000000u : 0u) | (std::uint32_t(biased) << 23);
  // The exact digits of the first value and of the unit in the last place.
  const int e = (biased == 0 ? 1 : biased) - 150;
  Digits value = ExactDigits(biased == 0 ? 0 : 0x800000u, e);
  const Digits unit = ExactDigits(1, e);
  const Span unitSpan = NonzeroSpan(unit);
  const int top = NonzeroSpan(ExactDigits(1, e + 24)).first;
  for (std::uint32_t fraction = 0; fraction < 0x800000u; ++fraction) {
    const std::uint32_t bits = head | fraction;
    for (int s = 0; s < kShapeCount; ++s) {
      if (settled[s].all) {
        ++tally.settled;
        Compare(bits, kShapes[s], settled[s].text, tally);
      } else {
        ++tally.exact;
        const std::string want =
            FieldOf(negative, Rounded(value, top, kShapes[s].decimals), kShapes[s]);
        Compare(bits, kShapes[s], want, tally);
      }
    }
    if (anyExact) AddDigits(value, unit, unitSpan);
  }
}

// One pattern on its own, its digits made from scratch.
void CheckOne(std::uint32_t bits, Tally& tally) {
  const bool negative = (bits >> 31) != 0;
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  const std::uint32_t fraction = bits & 0x7FFFFF;
  const int e = (biased == 0 ? 1 : biased) - 150;
  for (const Shape& shape : kShapes) {
    const Settled settled = SettleRun(negative, biased, shape);
    if (settled.all) {
      ++tally.settled;
      Compare(bits, shape, settled.text, tally);
      continue;
    }
    ++tally.exact;
    const Digits value = ExactDigits(fraction | (biased == 0 ? 0 : 0x800000u), e);
    const std::string want = FieldOf(negative, Rounded(value, 0, shape.decimals), shape);
    Compare(bits, shape, want, tally);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = ParseFloatCheckOptions(argc, argv, "render-fixed-check");
  std::vector<Tally> tallies(options.threads);
  const double seconds = RunFloatCheck(
      options,
      [&](unsigned thread, bool negative, int biased) {
        CheckRun(negative, biased, tallies[thread]);
      },
      [&](unsigned thread, std::uint32_t bits) { CheckOne(bits, tallies[thread]); });
  Tally total;
  for (const Tally& t : tallies) {
    total.settled += t.settled;
    total.exact += t.exact;
    total.mismatches += t.mismatches;
  }
  std::printf(
      "render-fixed-check: %llu fields (F8.0, F9.0, F9.3), %llu settled from the exponent, "
      "%llu against the exact digits, %llu mismatches, %.1f s on %u threads\n",
      static_cast<unsigned long long>(total.settled + total.exact),
      static_cast<unsigned long long>(total.settled), static_cast<unsigned long long>(total.exact),
      static_cast<unsigned long long>(total.mismatches), seconds, options.threads);
  return total.mismatches == 0 ? 0 : 1;
}
