#pragma once

// The keys of the thermal mix: `currency`, [[technology]], [screening],
// [[unit]] and [adequacy], read into the plan's MixEntry.

#include <optional>

#include "plan_cli/mix_entries.h"
#include "plan_cli/plan_checker.h"

namespace loadgraph::plan_cli {

// The mix as read, with the places its checks across the tables report.
struct MixDraft {
  MixEntry entry;
  std::optional<Position> technologyAt;  // the [[technology]] array
  std::optional<Position> screeningAt;   // the [screening] table
  std::optional<Position> unitAt;        // the [[unit]] array
  std::optional<Position> adequacyAt;    // the [adequacy] table
  std::optional<Position> targetAt;
  std::optional<Position> candidateAt;
  bool technologyKey = false;         // given, of any type
  std::size_t technologiesGiven = 0;  // tables, read or not
  std::size_t unitsGiven = 0;
};

// The readers of the root's keys.
void ReadCurrency(Checker& checker, const Entry& entry, MixDraft& draft);
void ReadTechnologies(Checker& checker, const Entry& entry, MixDraft& draft);
void ReadScreening(Checker& checker, const Entry& entry, MixDraft& draft);
void ReadUnits(Checker& checker, const Entry& entry, MixDraft& draft);
void ReadAdequacy(Checker& checker, const Entry& entry, MixDraft& draft);

// What holds across the tables: two technologies or more, [screening] with
// them, names of their own, the units within the outage table's bounds,
// and a candidate that names a unit.
void CheckMix(Checker& checker, const MixDraft& draft);

// The bounds of the units, that the outage table of every unit fits in
// memory and is built in a moment.
inline constexpr int kMostUnitCapacity = 100000;       // MW
inline constexpr int kMostUnitCount = 2000;            // of one [[unit]], and of all together
inline constexpr double kMostInstalledUnits = 500000;  // MW, of all together

}  // namespace loadgraph::plan_cli
