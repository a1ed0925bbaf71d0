#include "calc/ranking.h"

#include <algorithm>
#include <cmath>

#include "regions/one_based.h"

namespace loadgraph {
namespace {

constexpr std::int32_t kWorkingSize = 100;
constexpr float kSearchStart = -1000.0f;  // a value must reach this to be chosen
constexpr float kRankedMark = -2000.0f;   // written over a value once it is ranked

// The private copy that the selection marks. It keeps its contents from one
// call to the next; nothing relies on that.
OneBased<float, kWorkingSize> working;

// a counts as at least b; a NaN is below every number and equal to a NaN.
bool AtLeast(float a, float b) {
  return std::isnan(b) || a >= b;
}

// The place of the plain selection: the last index whose value is the
// largest at or above kSearchStart, or 0 when every remaining value lies
// below it (or is NaN).
std::int32_t SelectFromStart(std::int32_t low, std::int32_t high) {
  std::int32_t choice = 0;
  float best = kSearchStart;
  for (std::int32_t i = low; i <= high; ++i) {
    if (working(i) >= best) {
      choice = i;
      best = working(i);
    }
  }
  return choice;
}

// A place the plain selection leaves without an index (only after an early
// end of input, when loads can fall below kSearchStart) takes the unranked
// index with the largest value, ties to the higher index, NaN last. So the
// ranking stays a permutation of the indices in descending order and the
// integral curves never meet an index that is not an hour. 0 when every
// index has been placed.
std::int32_t SelectUnranked(const OneBased<bool, kWorkingSize>& ranked, std::int32_t low,
                            std::int32_t high) {
  std::int32_t choice = 0;
  for (std::int32_t i = low; i <= high; ++i) {
    if (!ranked(i) && (choice == 0 || AtLeast(working(i), working(choice)))) choice = i;
  }
  return choice;
}

}  // namespace

void RankDescending(const float* values, std::int32_t* ranks, std::int32_t count,
                    std::int32_t first, std::int32_t last) {
  // Indices outside the working array cannot be ranked; they are left out
  // rather than read or written out of bounds.
  const std::int32_t low = std::max(first, std::int32_t{1});
  const std::int32_t high = std::min(last, kWorkingSize);
  for (std::int32_t i = low; i <= high; ++i) working(i) = values[i - 1];
  if (count < 1) return;

  OneBased<bool, kWorkingSize> ranked{};
  for (std::int32_t place = 1; place <= count; ++place) {
    std::int32_t choice = SelectFromStart(low, high);
    if (choice == 0) choice = SelectUnranked(ranked, low, high);
    // More places than indices: the surplus places keep what they held.
    if (choice == 0) return;
    ranks[place - 1] = choice;
    working(choice) = kRankedMark;
    ranked(choice) = true;
  }
}

}  // namespace loadgraph
