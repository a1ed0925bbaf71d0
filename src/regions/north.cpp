#include "regions/region_loaders.h"
#include "regions/region_table.h"

namespace loadgraph {
namespace {

// Region 1. Winter peak at hour 19, summer peak at hour 11 (slope 0, base 1).
constexpr RegionTable kNorth = {
    .hours = {{
        // winter slope, winter base, summer slope, summer base     hour
        {2.04f, -1.03f, 1.86f, -0.84f},    // 1
        {2.281f, -1.27f, 2.06f, -1.04f},   // 2
        {2.3f, -1.295f, 2.15f, -1.14f},    // 3
        {2.33f, -1.325f, 2.25f, -1.245f},  // 4
        {2.3f, -1.3f, 2.34f, -1.325f},     // 5
        {2.34f, -1.32f, 2.19f, -1.195f},   // 6
        {2.36f, -1.3f, 2.06f, -1.065f},    // 7
        {1.55f, -0.55f, 1.5f, -0.505f},    // 8
        {0.845f, 0.16f, 0.85f, 0.15f},     // 9
        {0.162f, 0.834f, 0.163f, 0.84f},   // 10
        {0.195f, 0.798f, 0.0f, 1.0f},      // 11
        {0.292f, 0.682f, 0.261f, 0.742f},  // 12
        {0.455f, 0.505f, 0.49f, 0.508f},   // 13
        {0.39f, 0.575f, 0.392f, 0.611f},   // 14
        {0.29f, 0.697f, 0.261f, 0.742f},   // 15
        {0.338f, 0.641f, 0.392f, 0.606f},  // 16
        {0.454f, 0.53f, 0.62f, 0.38f},     // 17
        {0.097f, 0.904f, 0.392f, 0.606f},  // 18
        {0.0f, 1.0f, 0.49f, 0.508f},       // 19
        {0.162f, 0.839f, 0.62f, 0.38f},    // 20
        {0.24f, 0.742f, 0.685f, 0.313f},   // 21
        {0.292f, 0.707f, 0.62f, 0.39f},    // 22
        {0.78f, 0.22f, 0.75f, 0.26f},      // 23
        {1.36f, -0.36f, 1.14f, -0.125f},   // 24
    }},
    // winter base, winter slope, summer base, summer slope, ratio base, ratio slope
    .seasonal = {0.68f, 0.254f, 0.725f, 0.27f, 0.7f, 0.237f},
};

}  // namespace

void LoadNorth(HourlyShape& shape, SeasonalCoefficients& seasonal) {
  CopyRegionTable(kNorth, shape, seasonal);
}

}  // namespace loadgraph
