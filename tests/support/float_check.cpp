/*
 * Reads a float checker's options and spreads its calls over threads that draw job numbers from
 * one shared atomic counter. The callbacks run concurrently, and the thread index they receive
 * lets a caller keep separate state for each thread.
 */
#include "support/float_check.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

namespace loadgraph::testing {

FloatCheckOptions ParseFloatCheckOptions(int argc, char** argv, const char* program) {
  // hardware_concurrency may return 0 when the count is unknown, so at least one thread is kept.
  FloatCheckOptions options{std::max(1u, std::thread::hardware_concurrency()), 0, 1};
  for (int i = 1; i < argc; i += 2) {
    const std::string_view word = argv[i];
    const bool known = word == "--threads" || word == "--sample" || word == "--seed";
    if (!known || i + 1 >= argc) {
      std::fprintf(stderr, "usage: %s [--threads N] [--sample N --seed S]\n", program);
      std::exit(2);
    }
    const auto number = std::strtoull(argv[i + 1], nullptr, 10);
    // A value that is not a number parses as 0, which becomes one thread here.
    if (word == "--threads") options.threads = static_cast<unsigned>(std::max(1ull, number));
    if (word == "--sample") options.sample = number;
    if (word == "--seed") options.seed = number;
  }
  return options;
}

double RunFloatCheck(const FloatCheckOptions& options,
                     const std::function<void(unsigned, bool, int)>& run,
                     const std::function<void(unsigned, std::uint32_t)>& one) {
  const auto start = std::chrono::steady_clock::now();
  const std::uint64_t jobs = options.sample == 0 ? 512 : options.threads;
  std::atomic<std::uint64_t> next{0};
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < options.threads; ++t) {
    threads.emplace_back([&, t] {
      for (std::uint64_t job; (job = next++) < jobs;) {
        if (options.sample == 0) {
          // Jobs 0 to 255 are the positive exponents and 256 to 511 the negative; job 300 is
          // negative with exponent 44.
          run(t, job >= 256, static_cast<int>(job % 256));
          continue;
        }
        // Seeded by job, not by thread, so the same seed, sample and thread count repeat the same
        // patterns.
        std::mt19937_64 random(options.seed * 1000003 + job);
        for (std::uint64_t i = job; i < options.sample; i += jobs) {
          one(t, static_cast<std::uint32_t>(random()));
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  return seconds.count();
}

}  // namespace loadgraph::testing
