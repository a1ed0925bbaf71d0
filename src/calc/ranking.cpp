#include "calc/ranking.h"

#include <algorithm>
#include <cmath>

namespace loadgraph {
namespace {

// The most indices a ranking takes: the ranking is defined on a working
// array of 100 values, and an index beyond it is left out (see below).
constexpr std::int32_t kWorkingSize = 100;

// a counts as at least b; a NaN is below every number and equal to a NaN.
bool AtLeast(float a, float b) {
  return std::isnan(b) || a >= b;
}

}  // namespace

// The ranking is defined as a selection: place after place takes the last
// index whose value is the largest at or above -1000, marking it with -2000
// so that it is not taken again; a place for which no value reaches -1000
// takes the unranked index with the largest value, ties to the higher index,
// NaN last. Every value that reaches -1000 lies above every value that does
// not, and a marked index is never taken again, so the places receive one
// order: numbers by descending value, then NaNs, equal values (and NaNs
// among themselves) by descending index. That order is built here by
// inserting the indices in ascending order into a sorted list: an index
// goes in front of every listed one whose value it is at least, since it is
// the higher index of each such pair.
void RankDescending(const float* values, std::int32_t* ranks, std::int32_t count,
                    std::int32_t first, std::int32_t last) {
  // Indices outside the working array cannot be ranked; they are left out
  // rather than read or written out of bounds.
  const std::int32_t low = std::max(first, std::int32_t{1});
  const std::int32_t high = std::min(last, kWorkingSize);
  if (count < 1 || high < low) return;

  std::int32_t order[kWorkingSize];
  float ordered[kWorkingSize];  // the values of order, side by side
  std::int32_t listed = 0;
  for (std::int32_t i = low; i <= high; ++i) {
    const float value = values[i - 1];
    std::int32_t at = listed;
    for (; at > 0 && AtLeast(value, ordered[at - 1]); --at) {
      order[at] = order[at - 1];
      ordered[at] = ordered[at - 1];
    }
    order[at] = i;
    ordered[at] = value;
    ++listed;
  }
  // More places than indices: the surplus places keep what they held.
  const std::int32_t placed = std::min(count, listed);
  for (std::int32_t place = 0; place < placed; ++place) ranks[place] = order[place];
}

}  // namespace loadgraph
