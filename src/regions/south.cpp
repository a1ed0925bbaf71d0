#include "regions/region_loaders.h"
#include "regions/region_table.h"

namespace loadgraph {
namespace {

// Region 3. Winter peak at hour 19, summer peak at hour 23 (slope 0, base 1).
constexpr RegionTable kSouth = {
    .hours = {{
        // winter slope, winter base, summer slope, summer base     hour
        {1.715f, -0.715f, 2.25f, -1.18f},   // 1
        {1.95f, -0.93f, 2.21f, -1.185f},    // 2
        {2.0f, -0.983f, 2.385f, -1.355f},   // 3
        {2.04f, -1.018f, 2.385f, -1.365f},  // 4
        {2.04f, -1.018f, 2.385f, -1.36f},   // 5
        {2.0f, -0.978f, 2.385f, -1.355f},   // 6
        {1.76f, -0.748f, 2.115f, -1.11f},   // 7
        {1.33f, -0.31f, 1.485f, -0.485f},   // 8
        {0.666f, 0.325f, 0.856f, 0.141f},   // 9
        {0.523f, 0.467f, 0.45f, 0.55f},     // 10
        {0.467f, 0.508f, 0.45f, 0.57f},     // 11
        {0.713f, 0.275f, 0.36f, 0.632f},    // 12
        {0.761f, 0.202f, 0.54f, 0.448f},    // 13
        {0.761f, 0.222f, 0.45f, 0.54f},     // 14
        {0.571f, 0.399f, 0.405f, 0.596f},   // 15
        {0.666f, 0.305f, 0.45f, 0.54f},     // 16
        {0.666f, 0.285f, 0.54f, 0.438f},    // 17
        {0.381f, 0.606f, 0.315f, 0.658f},   // 18
        {0.0f, 1.0f, 0.36f, 0.612f},        // 19
        {0.142f, 0.861f, 0.45f, 0.525f},    // 20
        {0.285f, 0.725f, 0.36f, 0.622f},    // 21
        {0.333f, 0.664f, 0.09f, 0.908f},    // 22
        {0.762f, 0.252f, 0.0f, 1.0f},       // 23
        {1.238f, -0.225f, 0.36f, 0.602f},   // 24
    }},
    // winter base, winter slope, summer base, summer slope, ratio base, ratio slope
    .seasonal = {0.675f, 0.275f, 0.75f, 0.21f, 0.75f, 0.19f},
};

}  // namespace

void LoadSouth(HourlyShape& shape, SeasonalCoefficients& seasonal) {
  CopyRegionTable(kSouth, shape, seasonal);
}

}  // namespace loadgraph
