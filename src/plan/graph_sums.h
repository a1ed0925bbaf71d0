#pragma once

// The sums over the hours of a graph in MWh, the tolerances that decide the
// placements, and the search along a piecewise-linear curve. Internal to the
// placement: its public figures are in thousand MWh.

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

namespace loadgraph::plan::placement_detail {

using Graph = std::span<const double>;

constexpr double kMWhPerThousand = 1000.0;

// An energy within this share of the day's energy of a case boundary counts
// as on it: A equal to E_top is `exact`, A equal to E(n) spills nothing.
constexpr double kCaseTolerance = 1e-9;
// Rounding slack of a computed sum (a few dozen roundings of 24 terms): where
// a curve is flat over a stretch, the search takes the far end of it.
constexpr double kSearchSlack = 1e-12;

double Highest(Graph graph);
double Lowest(Graph graph);
double Sum(Graph graph);

// Sum over h of min(P_h, level): the integral curve at the level, in MWh.
double CappedSum(Graph graph, double level);

// Sum over h of min(max(P_h - lower, 0), height): the energy of the band
// [lower, lower + height] under the graph.
double BandSum(Graph graph, double lower, double height);
// Sum over h of max(P_h - level, 0): the energy above the level.
double SumAbove(Graph graph, double level);
// Sum over h of min(max(level - P_h, 0), capacity): the energy that fills
// the valley up to the level, at most `capacity` in an hour.
double FillSum(Graph graph, double level, double capacity);

// The levels P_h + offset of every hour and offset that lie inside
// (from, to), with from and to themselves, sorted and without repeats.
std::vector<double> Breaks(Graph graph, std::span<const double> offsets, double from, double to);

// Along `points`, ordered so that `f` does not increase from one to the next
// and `f` linear between neighbours: the farthest place where f still reaches
// `target` (less `slack`). It lies between the last point that reaches it and
// the next one; the first point when none does.
template <class F>
double FarthestReaching(std::span<const double> points, F f, double target, double slack) {
  const auto misses = std::partition_point(points.begin(), points.end(),
                                           [&](double x) { return f(x) >= target - slack; });
  if (misses == points.begin()) return points.front();
  const auto last = std::prev(misses);
  if (misses == points.end()) return *last;
  const double reached = f(*last);
  const double next = f(*misses);
  const double share = std::clamp((reached - target) / (reached - next), 0.0, 1.0);
  return *last + share * (*misses - *last);
}

}  // namespace loadgraph::plan::placement_detail
