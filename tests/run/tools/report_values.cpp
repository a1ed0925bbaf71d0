// report-values REGION LOAD HOURS: the values a run prints in its two report
// tables, as float bit patterns (8 hex digits), for renderers and report
// generators outside the program. REGION is an integer, LOAD and HOURS are
// decimal numbers rounded to single precision.
//
//   month M PEAK MEAN                       12 lines, M = 1..12
//   hour K WINTER SUMMER WLEVEL WENERGY SLEVEL SENERGY
//                                           24 lines, K = 1..24: the loads
//                                           of hour K and the K-th points
//                                           of both integral curves
//
// The curve points are those the calculation library holds in the study,
// which the daily table prints.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/load_study.h"

namespace {

unsigned Bits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: report-values REGION LOAD HOURS\n");
    return 1;
  }
  char* end = nullptr;
  const long region = std::strtol(argv[1], &end, 10);
  if (*end != '\0') return 1;
  const float load = std::strtof(argv[2], &end);
  if (*end != '\0') return 1;
  const float hours = std::strtof(argv[3], &end);
  if (*end != '\0') return 1;

  const loadgraph::LoadStudy study =
      loadgraph::ComputedLoadStudy(static_cast<std::int32_t>(region), load, hours);
  for (int m = 1; m <= 12; ++m) {
    std::printf("month %d %08x %08x\n", m, Bits(study.monthlyPeak(m)), Bits(study.monthlyMean(m)));
  }
  for (int k = 1; k <= 24; ++k) {
    const loadgraph::IntegralCurvePoint& w = study.winterCurve(k);
    const loadgraph::IntegralCurvePoint& s = study.summerCurve(k);
    std::printf("hour %d %08x %08x %08x %08x %08x %08x\n", k, Bits(study.winterHourly(k)),
                Bits(study.summerHourly(k)), Bits(w.level), Bits(w.energy), Bits(s.level),
                Bits(s.energy));
  }
  return 0;
}
