#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace loadgraph::plan_cli {

// The known name nearest to a misspelt one, by the fewest letters added,
// removed, changed or swapped with a neighbour ("capcity": "capacity"); none
// when even the nearest differs in more than a third of its letters (and at
// least in one, a misspelling being at least that). Of names equally near,
// the first.
std::optional<std::string_view> NearestName(std::string_view given,
                                            std::span<const std::string_view> known);

}  // namespace loadgraph::plan_cli
