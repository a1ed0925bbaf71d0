#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace loadgraph {

// The answers a study is asked for and what each accepts: the region by its
// code, the annual maximum load and the hours of use of that maximum. The
// program's dialogue and command line, the companions reading its reports
// back and the plans naming studies all take them from here, in the
// program's lowest layer, which every program may include. Header alone
// (target loadgraph_study_inputs), standard library only.

// The region codes, as the menu numbers them.
inline constexpr std::int32_t kNorthCode = 1;
inline constexpr std::int32_t kCentreCode = 2;
inline constexpr std::int32_t kSouthCode = 3;
inline constexpr std::int32_t kFarSouthCode = 4;
inline constexpr std::int32_t kFirstRegionCode = kNorthCode;
inline constexpr std::int32_t kLastRegionCode = kFarSouthCode;

// The accepted annual maximum in MW and hours of use in h, both bounds
// inclusive. Whole numbers that a float holds exactly, so the program
// compares its stored answer with the limit itself.
inline constexpr int kLeastPeakLoad = 1000;
inline constexpr int kMostPeakLoad = 120000;
inline constexpr int kLeastPeakHours = 4000;
inline constexpr int kMostPeakHours = 8760;
static_assert(kMostPeakLoad < (1 << 24) && kMostPeakHours < (1 << 24));

// A region's names: in words ("far south", also a plan's key), as one
// argument of loadgraph's --region ("far-south"), and in ordinary
// capitalisation, UTF-8, as the companions name a study ("Крайний юг").
struct RegionNames {
  std::int32_t code;
  std::string_view words;
  std::string_view option;
  std::string_view name;
};

inline constexpr RegionNames kRegionNames[] = {
    {kNorthCode, "north", "north", "Север"},
    {kCentreCode, "centre", "centre", "Центр"},
    {kSouthCode, "south", "south", "Юг"},
    {kFarSouthCode, "far south", "far-south", "Крайний юг"},
};

// Every code of the menu has its names, in the order of the codes.
static_assert(std::size(kRegionNames) ==
              static_cast<std::size_t>(kLastRegionCode - kFirstRegionCode + 1));
static_assert([] {
  for (std::int32_t code = kFirstRegionCode; code <= kLastRegionCode; ++code) {
    if (kRegionNames[code - kFirstRegionCode].code != code) return false;
  }
  return true;
}());

// The names of region `code`, or nullptr for a code outside the menu.
constexpr const RegionNames* NamesOfRegion(std::int32_t code) {
  if (code < kFirstRegionCode || code > kLastRegionCode) return nullptr;
  return &kRegionNames[code - kFirstRegionCode];
}

}  // namespace loadgraph
