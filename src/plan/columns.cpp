/*
 * Keeps each hour's load as a stack of pieces and cuts placements out of it. After a cut the stack
 * closes up, so levels in the current graph drift from those of the original day; each piece
 * therefore remembers its original level, which the zone split needs. StartColumns comes first,
 * TakeSlice and AddPumpedLoad then change the columns, and LeftInColumns sums what remains.
 */
#include "plan/columns.h"

#include <algorithm>
#include <limits>

#include "plan/graph_sums.h"

namespace loadgraph::plan::placement_detail {
namespace {

double Overlap(double from, double to, double low, double high) {
  return std::max(std::min(to, high) - std::max(from, low), 0.0);
}

// A stretch [from, to] of the original column, split at the zone boundaries.
void AddStretch(double from, double to, const DayZones& zones, ZoneSums& sums) {
  // The infinite outer bounds make the three parts add up to the whole stretch, as long as the
  // minimum is not above the mean.
  constexpr double kUnbounded = std::numeric_limits<double>::infinity();
  sums.base += Overlap(from, to, -kUnbounded, zones.minimum);
  sums.semiPeak += Overlap(from, to, zones.minimum, zones.mean);
  sums.peak += Overlap(from, to, zones.mean, kUnbounded);
}

}  // namespace

Columns StartColumns(std::span<const double> day, const DayZones& zones) {
  Columns columns{std::vector<Column>(day.size()), zones, kSearchSlack * zones.maximum};
  for (std::size_t hour = 0; hour < day.size(); ++hour)
    if (day[hour] > 0.0) columns.hours[hour].push_back({day[hour], 0.0, false});
  return columns;
}

void TakeSlice(Columns& columns, int hour, double lower, double upper, std::vector<Strip>& strips,
               ZoneSums& sums) {
  if (upper <= lower) return;
  Column& column = columns.hours[hour];
  Column kept;
  kept.reserve(column.size() + 1);
  const auto keep = [&](double length, double from, bool pumped) {
    if (length > columns.sliver) kept.push_back({length, from, pumped});
  };
  double bottom = 0.0;
  for (const Piece& piece : column) {
    const double top = bottom + piece.length;
    const double from = std::max(lower, bottom);
    const double to = std::min(upper, top);
    // A piece the slice misses gives a negative length here and is kept whole, like one it barely
    // touches.
    if (to - from <= columns.sliver) {
      kept.push_back(piece);
    } else {
      // A piece 40 long from original level 100, now lying at 60..100 and cut at 70..90, yields
      // the strip 110..130 and leaves 10 from 100 and 10 from 130.
      keep(from - bottom, piece.from, piece.pumped);
      if (piece.pumped) {
        sums.pumpedLoad += to - from;
      } else {
        const Strip strip{hour, piece.from + (from - bottom), piece.from + (to - bottom)};
        strips.push_back(strip);
        AddStretch(strip.lower, strip.upper, columns.zones, sums);
      }
      keep(top - to, piece.from + (to - bottom), piece.pumped);
    }
    // Moves on by the uncut length, since lower and upper refer to the column as it was before
    // this slice.
    bottom = top;
  }
  column = std::move(kept);
}

void AddPumpedLoad(Column& column, double length) {
  if (length <= 0.0) return;
  if (!column.empty() && column.back().pumped)
    column.back().length += length;
  else
    column.push_back({length, 0.0, true});
}

ZoneSums LeftInColumns(const Columns& columns) {
  ZoneSums sums;
  for (const Column& column : columns.hours)
    for (const Piece& piece : column)
      if (piece.pumped)
        sums.pumpedLoad += piece.length;
      else
        AddStretch(piece.from, piece.from + piece.length, columns.zones, sums);
  return sums;
}

ZoneEnergies InThousandMWh(const ZoneSums& sums) {
  return {sums.base / kMWhPerThousand, sums.semiPeak / kMWhPerThousand, sums.peak / kMWhPerThousand,
          sums.pumpedLoad / kMWhPerThousand};
}

}  // namespace loadgraph::plan::placement_detail
