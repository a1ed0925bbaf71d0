/*
 * Computes sums, extremes and breakpoints over a graph's hourly loads, keeping no state between
 * calls. Apart from the plain total, the sums clamp each hour against a level and so are piecewise
 * linear in it; Breaks gives the sorted levels where the slope can change.
 */
#include "plan/graph_sums.h"

namespace loadgraph::plan::placement_detail {

double Highest(Graph graph) {
  // Starting from 0 makes an empty graph give 0.
  double highest = 0.0;
  for (const double load : graph) highest = std::max(highest, load);
  return highest;
}

double Lowest(Graph graph) {
  if (graph.empty()) return 0.0;
  double lowest = graph.front();
  for (const double load : graph) lowest = std::min(lowest, load);
  return lowest;
}

double Sum(Graph graph) {
  double sum = 0.0;
  for (const double load : graph) sum += load;
  return sum;
}

double CappedSum(Graph graph, double level) {
  double sum = 0.0;
  for (const double load : graph) sum += std::min(load, level);
  return sum;
}

double BandSum(Graph graph, double lower, double height) {
  double sum = 0.0;
  // With lower 300 and height 150, a load of 400 adds 100, one of 500 adds 150 and one of 200
  // nothing.
  for (const double load : graph) sum += std::min(std::max(load - lower, 0.0), height);
  return sum;
}

double SumAbove(Graph graph, double level) {
  double sum = 0.0;
  for (const double load : graph) sum += std::max(load - level, 0.0);
  return sum;
}

double FillSum(Graph graph, double level, double capacity) {
  double sum = 0.0;
  for (const double load : graph) sum += std::min(std::max(level - load, 0.0), capacity);
  return sum;
}

std::vector<double> Breaks(Graph graph, std::span<const double> offsets, double from, double to) {
  std::vector<double> points{from, to};
  points.reserve(2 + graph.size() * offsets.size());
  for (const double load : graph)
    for (const double offset : offsets)
      if (const double level = load + offset; level > from && level < to) points.push_back(level);
  std::sort(points.begin(), points.end());
  // Hours of equal load give equal levels, and a search needs only one of them.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

}  // namespace loadgraph::plan::placement_detail
