#pragma once

// What is left of each hour's column of the original day as placements take
// slices of the graph: the zone split of their energy and the strips the
// picture draws.

#include <vector>

#include "plan/placement.h"

namespace loadgraph::plan::placement_detail {

// A piece of a column, bottom to top: a stretch of the original column from
// the level `from` up, or load that pumping added on top.
struct Piece {
  double length = 0.0;
  double from = 0.0;
  bool pumped = false;
};

using Column = std::vector<Piece>;

// The columns of every hour, with the day's zones that split what is taken.
// A piece or a strip shorter than `sliver` is rounding (a cut a few units in
// the last place from a cut made before) and is dropped.
struct Columns {
  std::vector<Column> hours;
  DayZones zones;
  double sliver = 0.0;
};

Columns StartColumns(std::span<const double> day, const DayZones& zones);

// A zone split in MWh while it is summed.
struct ZoneSums {
  double base = 0.0;
  double semiPeak = 0.0;
  double peak = 0.0;
  double pumpedLoad = 0.0;
};

// Takes the levels [lower, upper] of the graph out of an hour's column: the
// pieces of the original column among them become strips and are summed by
// zone, with the pumped load they hold.
void TakeSlice(Columns& columns, int hour, double lower, double upper, std::vector<Strip>& strips,
               ZoneSums& sums);

// Pumping adds load on top of the column.
void AddPumpedLoad(Column& column, double length);

// What is left of the columns, by zone.
ZoneSums LeftInColumns(const Columns& columns);

ZoneEnergies InThousandMWh(const ZoneSums& sums);

}  // namespace loadgraph::plan::placement_detail
