#include "regions/region_loaders.h"
#include "regions/region_table.h"

namespace loadgraph {
namespace {

// Region 2. Winter peak at hour 19, summer peak at hour 11 (slope 0, base 1).
constexpr RegionTable kCentre = {
    .hours = {{
        // winter slope, winter base, summer slope, summer base     hour
        {1.9f, -0.898f, 1.85f, -0.852f},   // 1
        {2.05f, -1.05f, 2.02f, -1.025f},   // 2
        {2.1f, -1.1f, 2.22f, -1.22f},      // 3
        {2.17f, -1.172f, 2.3f, -1.3f},     // 4
        {2.17f, -1.172f, 2.3f, -1.3f},     // 5
        {2.1f, -1.1f, 2.3f, -1.3f},        // 6
        {1.925f, -0.923f, 2.2f, -1.2f},    // 7
        {1.35f, -0.352f, 1.6f, -0.6f},     // 8
        {0.705f, 0.296f, 0.952f, 0.043f},  // 9
        {0.3f, 0.702f, 0.175f, 0.825f},    // 10
        {0.4f, 0.6f, 0.0f, 1.0f},          // 11
        {0.677f, 0.324f, 0.275f, 0.725f},  // 12
        {0.877f, 0.123f, 0.55f, 0.45f},    // 13
        {0.775f, 0.225f, 0.425f, 0.575f},  // 14
        {0.575f, 0.425f, 0.225f, 0.775f},  // 15
        {0.625f, 0.374f, 0.423f, 0.577f},  // 16
        {0.77f, 0.231f, 0.677f, 0.324f},   // 17
        {0.1f, 0.9f, 0.4f, 0.6f},          // 18
        {0.0f, 1.0f, 0.5f, 0.5f},          // 19
        {0.175f, 0.825f, 0.625f, 0.375f},  // 20
        {0.25f, 0.75f, 0.575f, 0.425f},    // 21
        {0.375f, 0.625f, 0.35f, 0.651f},   // 22
        {0.758f, 0.242f, 0.275f, 0.725f},  // 23
        {1.35f, -0.352f, 0.952f, 0.047f},  // 24
    }},
    // winter base, winter slope, summer base, summer slope, ratio base, ratio slope
    .seasonal = {0.67f, 0.28f, 0.745f, 0.245f, 0.75f, 0.22f},
};

}  // namespace

void LoadCentre(HourlyShape& shape, SeasonalCoefficients& seasonal) {
  CopyRegionTable(kCentre, shape, seasonal);
}

}  // namespace loadgraph
