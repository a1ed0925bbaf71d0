// plot-study-values REPORT: the study that loadgraph-plot reads from a
// report ("-": standard input), for checks outside the program:
//
//   month M PEAK MEAN                       12 lines, M = 1..12
//   hour H WINTER SUMMER                    24 lines, H = 1..24
//   point P WLEVEL WENERGY SLEVEL SENERGY   25 lines, P = 0..24
//
// Each value with 17 significant digits, so that it reads back exactly; "-"
// for a missing point. A refused report gives the reader's message on
// standard error and exit status 2; the warnings go to standard error too.

#include <cstdio>
#include <string>
#include <vector>

#include "plot/read/plot_error.h"
#include "plot/read/report_reader.h"

namespace {

using loadgraph::plot::Reading;

void Print(const char* word, std::size_t number, std::initializer_list<Reading> values) {
  std::printf("%s %zu", word, number);
  for (const Reading& value : values) {
    if (value) {
      std::printf(" %.17g", *value);
    } else {
      std::printf(" -");
    }
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: plot-study-values REPORT\n");
    return 1;
  }
  std::vector<std::string> warnings;
  loadgraph::plot::Study s;
  try {
    s = loadgraph::plot::ReadReport(argv[1], warnings);
  } catch (const loadgraph::plot::PlotError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
  for (const std::string& warning : warnings) std::fprintf(stderr, "%s\n", warning.c_str());
  for (std::size_t m = 0; m < 12; ++m) Print("month", m + 1, {s.monthlyPeak[m], s.monthlyMean[m]});
  for (std::size_t h = 0; h < 24; ++h) {
    Print("hour", h + 1, {s.winterHourly[h], s.summerHourly[h]});
  }
  for (std::size_t p = 0; p < 25; ++p) {
    Print("point", p, {s.winterLevel[p], s.winterEnergy[p], s.summerLevel[p], s.summerEnergy[p]});
  }
  return 0;
}
