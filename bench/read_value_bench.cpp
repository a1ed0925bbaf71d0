// One read statement on the typical answers of the dialogue.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "run/reader/read_value.h"
#include "support/memory_keyboard.h"

namespace loadgraph {
namespace {

// The answers carry their closing newline, and each array's positions are the benchmark argument.
constexpr std::string_view kIntegerAnswers[] = {"4\n", "  2  \n", "3,5000\n", "16#1F\n"};
constexpr std::string_view kRealAnswers[] = {"120000\n", "8760\n",      "50000,5\n",
                                             "1.2E5\n",  "999.99999\n", "6000.5\n"};

// Target picks the ReadValue overload or instance under test. The loop types the answer again
// before each read, so the measured time covers Retype as well as ReadValue.
template <typename Target, std::size_t N>
void ReadAnswer(benchmark::State& state, const std::string_view (&answers)[N]) {
  const std::string_view answer = answers[state.range(0)];
  testing::MemoryKeyboard keyboard;
  const KeyboardReader reader = testing::ReaderOf(keyboard);
  Target target{};
  for (auto _ : state) {
    testing::Retype(keyboard, answer);
    const ReadStatus status = ReadValue(reader, target);
    // SkipWithError does not leave the loop by itself, hence the break.
    if (status != kReadDone) {
      state.SkipWithError("the answer was not read");
      break;
    }
    benchmark::DoNotOptimize(target);
  }
  // Cuts the last character, so "4\n" is labelled 4; an answer without its newline would lose a
  // digit.
  state.SetLabel(std::string(answer.substr(0, answer.size() - 1)));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(answer.size()));
}

void BM_ReadValueInteger(benchmark::State& state) {
  ReadAnswer<std::int32_t>(state, kIntegerAnswers);
}
// Both ends count: 0 to 3 covers four answers, and the index is unchecked, so the range must
// follow the array.
BENCHMARK(BM_ReadValueInteger)->DenseRange(0, 3)->ArgName("answer");

void BM_ReadValueReal(benchmark::State& state) {
  ReadAnswer<float>(state, kRealAnswers);
}
BENCHMARK(BM_ReadValueReal)->DenseRange(0, 5)->ArgName("answer");

}  // namespace
}  // namespace loadgraph
