/*
 * One running best is carried through four scans of a computed study, and only the final winner is
 * compared with peakLoad.
 */
#include "calc/load_excess.h"

namespace loadgraph {
namespace {

template <int N>
void TakeLarger(const OneBased<float, N>& loads, LoadPlace place, std::optional<StoredLoad>& best) {
  for (std::int32_t i = 1; i <= N; ++i) {
    const float load = loads(i);
    // Strictly larger, so that of equal loads the first one stays.
    if (!best || load > best->load) best = StoredLoad{place, i, load};
  }
}

}  // namespace

std::optional<StoredLoad> LargestLoadAboveMaximum(const LoadStudy& study) {
  std::optional<StoredLoad> largest;
  TakeLarger(study.monthlyPeak, LoadPlace::monthlyPeak, largest);
  TakeLarger(study.monthlyMean, LoadPlace::monthlyMean, largest);
  TakeLarger(study.winterHourly, LoadPlace::winterHour, largest);
  TakeLarger(study.summerHourly, LoadPlace::summerHour, largest);
  // January's maximum is stored as peakLoad itself, so an ordinary study ends with the two equal;
  // the strict test keeps that from being reported.
  if (largest && largest->load > study.peakLoad) return largest;
  return std::nullopt;
}

bool CoefficientsExtended(const LoadStudy& study) {
  // 4500 hours give 0 and 8000 give 1, both still inside; 8760 give about 1.217, outside.
  return study.usageIndex < 0.0f || study.usageIndex > 1.0f;
}

}  // namespace loadgraph
