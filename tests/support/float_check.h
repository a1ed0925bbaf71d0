#pragma once

#include <cstdint>
#include <functional>

namespace loadgraph::testing {

// How a checker of every float runs: over all 2^32 bit patterns, or over a
// sample of random ones, on a number of threads.
struct FloatCheckOptions {
  unsigned threads;
  std::uint64_t sample;  // 0: every pattern
  std::uint64_t seed;
};

// --threads N (default: every core), --sample N, --seed S. Anything else
// ends the program with its usage and status 2.
FloatCheckOptions ParseFloatCheckOptions(int argc, char** argv, const char* program);

// Shares the work out to the threads as they come free, and gives the time
// it took in seconds. Over every pattern, the work is the 512 runs of 2^23
// patterns of one sign and biased exponent: run(thread, negative, biased).
// Over a sample, each thread takes its share of patterns from a random
// generator of its own: one(thread, bits).
double RunFloatCheck(const FloatCheckOptions& options,
                     const std::function<void(unsigned, bool, int)>& run,
                     const std::function<void(unsigned, std::uint32_t)>& one);

}  // namespace loadgraph::testing
