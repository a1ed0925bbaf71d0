#include "regions/region_loaders.h"
#include "regions/region_table.h"

namespace loadgraph {
namespace {

// Region 4. Winter peak at hour 20, summer peak at hour 22 (slope 0, base 1).
constexpr RegionTable kFarSouth = {
    .hours = {{
        // winter slope, winter base, summer slope, summer base     hour
        {1.78f, -0.78f, 1.97f, -0.93f},    // 1
        {1.94f, -0.94f, 2.2f, -1.16f},     // 2
        {2.02f, -1.02f, 2.3f, -1.27f},     // 3
        {2.13f, -1.13f, 2.33f, -1.3f},     // 4
        {2.13f, -1.16f, 2.33f, -1.3f},     // 5
        {2.0f, -1.0f, 2.265f, -1.24f},     // 6
        {1.83f, -0.83f, 2.3f, -1.27f},     // 7
        {1.275f, -0.275f, 1.6f, -0.6f},    // 8
        {0.67f, 0.325f, 0.865f, 0.117f},   // 9
        {0.476f, 0.524f, 0.267f, 0.716f},  // 10
        {0.526f, 0.474f, 0.133f, 0.854f},  // 11
        {0.71f, 0.291f, 0.3f, 0.68f},      // 12
        {0.953f, 0.047f, 0.566f, 0.417f},  // 13
        {0.827f, 0.173f, 0.433f, 0.541f},  // 14
        {0.7f, 0.3f, 0.333f, 0.654f},      // 15
        {0.775f, 0.225f, 0.433f, 0.549f},  // 16
        {1.0f, 0.001f, 0.633f, 0.348f},    // 17
        {0.529f, 0.471f, 0.433f, 0.558f},  // 18
        {0.16f, 0.84f, 0.467f, 0.516f},    // 19
        {0.0f, 1.0f, 0.5f, 0.48f},         // 20
        {0.15f, 0.85f, 0.4f, 0.595f},      // 21
        {0.25f, 0.75f, 0.0f, 1.0f},        // 22
        {0.606f, 0.394f, 0.1f, 0.9f},      // 23
        {1.15f, -0.15f, 0.969f, 0.047f},   // 24
    }},
    // winter base, winter slope, summer base, summer slope, ratio base, ratio slope
    .seasonal = {0.66f, 0.3f, 0.75f, 0.21f, 0.85f, 0.1f},
};

}  // namespace

void LoadFarSouth(HourlyShape& shape, SeasonalCoefficients& seasonal) {
  CopyRegionTable(kFarSouth, shape, seasonal);
}

}  // namespace loadgraph
