#include "plan/integral.h"

#include <array>

#include "plan/graph_sums.h"

namespace loadgraph::plan {

using namespace placement_detail;

double Integral(std::span<const double> graph, double level) {
  return CappedSum(graph, level) / kMWhPerThousand;
}

double EnergyAbove(std::span<const double> graph, double level) {
  return SumAbove(graph, level) / kMWhPerThousand;
}

double InverseIntegral(std::span<const double> graph, double energy) {
  // From the maximum down, E falls; the lowest level that still reaches the
  // energy is the one where E equals it.
  constexpr std::array<double, 1> kAtLoads{0.0};
  std::vector<double> levels = Breaks(graph, kAtLoads, 0.0, Highest(graph));
  std::reverse(levels.begin(), levels.end());
  const auto integral = [&](double level) { return CappedSum(graph, level); };
  return FarthestReaching(levels, integral, energy * kMWhPerThousand, 0.0);
}

double BandEnergy(std::span<const double> graph, double lower, double upper) {
  return BandSum(graph, lower, upper - lower) / kMWhPerThousand;
}

}  // namespace loadgraph::plan
