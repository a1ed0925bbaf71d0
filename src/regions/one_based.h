#pragma once

#include <cstddef>

namespace loadgraph {

// A fixed array indexed from 1, as the tables and the report number their
// months, hours and places: a(1) is the first element, a(N) the last.
// The storage is a plain array, so a record made of these has no gaps.
template <typename T, int N>
struct OneBased {
  T items[N];

  constexpr T& operator()(int index) { return items[index - 1]; }
  constexpr const T& operator()(int index) const { return items[index - 1]; }
  static constexpr int size() { return N; }
};

}  // namespace loadgraph
