#pragma once

#include <cstdint>

namespace loadgraph {

// Places 1..count of ranks receive the indices first..last of values in
// descending order of value (ties: the higher index first). values and ranks
// point at element 1 of arrays indexed from 1; last must not exceed 100.
// Values below -1000 (only after an early end of input) are placed after all
// the others, still in descending order, NaN last, so the places always hold
// a permutation of first..last; places beyond the range keep what they held.
void RankDescending(const float* values, std::int32_t* ranks, std::int32_t count,
                    std::int32_t first, std::int32_t last);

}  // namespace loadgraph
