#include "plan_cli/nearest_name.h"

#include <algorithm>
#include <vector>

namespace loadgraph::plan_cli {
namespace {

// The optimal string alignment distance: insertions, deletions,
// substitutions and transpositions of neighbours, byte by byte (the keys
// are ASCII).
std::size_t Distance(std::string_view a, std::string_view b) {
  const std::size_t columns = b.size() + 1;
  std::vector<std::size_t> d((a.size() + 1) * columns);
  const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * columns + j]; };
  for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
  for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
      }
    }
  }
  return at(a.size(), b.size());
}

}  // namespace

std::optional<std::string_view> NearestName(std::string_view given,
                                            std::span<const std::string_view> known) {
  // A key of the plan is a short word; a long text is no misspelling of one.
  constexpr std::size_t kLongestCompared = 64;
  if (given.size() > kLongestCompared) return std::nullopt;
  std::optional<std::string_view> nearest;
  std::size_t best = 0;
  for (const std::string_view name : known) {
    const std::size_t distance = Distance(given, name);
    if (distance > std::max<std::size_t>(1, name.size() / 3)) continue;
    if (!nearest || distance < best) {
      nearest = name;
      best = distance;
    }
  }
  return nearest;
}

}  // namespace loadgraph::plan_cli
