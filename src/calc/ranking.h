#pragma once

#include <cstdint>

namespace loadgraph {

// Places 1..count of ranks receive the indices first..last of values in
// descending order of value (ties: the higher index first). values and ranks
// point at element 1 of arrays indexed from 1; last must not exceed 100.
void RankDescending(const float* values, std::int32_t* ranks, std::int32_t count,
                    std::int32_t first, std::int32_t last);

}  // namespace loadgraph
