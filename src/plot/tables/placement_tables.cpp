#include "plot/tables/placement_tables.h"

#include <string>

#include "plan/rounding.h"

namespace loadgraph::plot {
namespace {

using Row = std::vector<TableCell>;

TableCell Power(double megawatts) {
  return PlacedPower(megawatts);
}

TableCell Power(std::optional<double> megawatts) {
  return megawatts ? Power(*megawatts) : TableCell{};
}

TableCell Energy(double thousandMWh) {
  return PlacedEnergy(thousandMWh);
}

TableCell Energy(std::optional<double> thousandMWh) {
  return thousandMWh ? Energy(*thousandMWh) : TableCell{};
}

TableCell Text(std::string_view text) {
  return std::string(text);
}

// An order or an hour: a whole number.
TableCell Count(std::size_t count) {
  return TableNumber{static_cast<double>(count), 0};
}

// The cells that start every row: the study and the day.
Row Started(const Study& study, StudyDay day) {
  return {StudyHeading(study), Text(DayName(day))};
}

void Append(Row& row, std::initializer_list<TableCell> cells) {
  row.insert(row.end(), cells);
}

// Adds a row to the table, its last columns empty where it has no cells for
// them.
void AddPadded(Table& table, Row row) {
  row.resize(table.headings.size());
  table.rows.push_back(std::move(row));
}

// Ends a row of a day that is not placed: empty cells up to the note in the
// table's last column, which says so.
void EndNotPlaced(Row& row, const Table& table) {
  row.resize(table.headings.size() - 1);
  row.push_back(Text(kNotPlaced));
}

// The kind of a placement asked for, as a day that is not placed shows it.
plan::PlacementKind KindOf(const plan::PlacementRequest& request) {
  return std::holds_alternative<plan::Plant>(request) ? plan::PlacementKind::plant
                                                      : plan::PlacementKind::pumped;
}

// --- plants

// The cells from the order to the case.
void AppendIdentity(Row& row, std::optional<std::size_t> order, std::string_view name,
                    std::string_view kind, std::string_view placementCase) {
  Append(row, {order ? Count(*order) : TableCell{}, name.empty() ? TableCell{} : Text(name),
               Text(kind), placementCase.empty() ? TableCell{} : Text(placementCase)});
}

void AppendZones(Row& row, const plan::ZoneEnergies& zones) {
  Append(row, {Energy(zones.base), Energy(zones.semiPeak), Energy(zones.peak)});
}

Row PlacementRow(Row row, std::size_t order, const plan::Placement& placement) {
  AppendIdentity(row, order, placement.name, plan::KindName(placement.kind),
                 plan::CaseName(placement.placementCase));
  Append(row, {Power(placement.lower), Power(placement.upper), Power(placement.working),
               Power(placement.reserve), Energy(placement.energy), Energy(placement.spill)});
  AppendZones(row, placement.zones);
  Append(row, {Power(placement.pumpLower), Power(placement.pumpUpper), Energy(placement.pumped),
               Energy(placement.losses)});
  return row;
}

// What is left for thermal plants: from its minimum to its maximum, which is
// the working capacity they must have.
Row ThermalRow(Row row, const plan::Thermal& thermal) {
  AppendIdentity(row, std::nullopt, "", "thermal", "");
  Append(row, {Power(thermal.minimum),
               Power(thermal.maximum),
               Power(thermal.maximum),
               {},
               Energy(thermal.energy),
               {}});
  AppendZones(row, thermal.zones);
  return row;
}

// The band from rmin / K up to the maximum, where the thermal units leave a
// peak to cover; where they cover all (rmin / K at or above the maximum)
// nothing is needed, and there is no band.
Row PeakNeedRow(Row row, const plan::PeakNeed& need) {
  AppendIdentity(row, std::nullopt, "", "peak need", "");
  const bool needed = plan::RoundedPower(need.capacity) > 0;
  Append(row, {needed ? Power(need.lower) : TableCell{},
               needed ? Power(need.upper) : TableCell{},
               Power(needed ? need.capacity : 0.0),
               {},
               Energy(needed ? need.energy : 0.0)});
  return row;
}

Row NotPlacedRow(Row row, std::optional<std::size_t> order, std::string_view name,
                 std::string_view kind) {
  AppendIdentity(row, order, name, kind, kNotPlaced);
  return row;
}

void AppendPlantRows(Table& table, const Study& study, StudyDay day, const PlacedDay& placed,
                     const plan::PlacementOptions& options) {
  const Row start = Started(study, day);
  if (!placed.placed) {
    const auto& requests = RequestsOf(options, day);
    for (std::size_t i = 0; i < requests.size(); ++i) {
      AddPadded(table, NotPlacedRow(start, i + 1, RequestName(requests[i]),
                                    plan::KindName(KindOf(requests[i]))));
    }
    AddPadded(table, NotPlacedRow(start, std::nullopt, "", "thermal"));
    if (options.thermalMinimum) {
      AddPadded(table, NotPlacedRow(start, std::nullopt, "", "peak need"));
    }
    return;
  }
  const plan::DayPlacements& result = *placed.placed;
  for (std::size_t i = 0; i < result.placements.size(); ++i) {
    table.rows.push_back(PlacementRow(start, i + 1, result.placements[i]));
  }
  AddPadded(table, ThermalRow(start, result.thermal));
  if (result.peakNeed) AddPadded(table, PeakNeedRow(start, *result.peakNeed));
}

// --- zones

void AppendZoneRow(Table& table, const Study& study, StudyDay day, const PlacedDay& placed) {
  Row row = Started(study, day);
  if (!placed.placed) {
    EndNotPlaced(row, table);
  } else {
    const plan::DayZones& zones = placed.placed->zones;
    Append(row, {Power(zones.minimum),
                 Power(zones.mean),
                 Power(zones.maximum),
                 Energy(zones.base),
                 Energy(zones.semiPeak),
                 Energy(zones.peak),
                 {}});
  }
  table.rows.push_back(std::move(row));
}

// --- shave

void AppendShaveRow(Table& table, const Study& study, StudyDay day, const PlacedDay& placed,
                    const plan::ShaveRequest& asked) {
  Row row = Started(study, day);
  Append(row, {Power(asked.level), PlacedRatio(asked.efficiency)});
  if (!placed.shaving) {
    EndNotPlaced(row, table);
  } else {
    const plan::Shaving& shaving = *placed.shaving;
    // A level at or above the day's maximum leaves the store nothing to do:
    // the row says so, with the figures of that (all zero but the valley).
    Append(row, {Power(shaving.power), Energy(shaving.energy), Energy(shaving.charge),
                 Energy(shaving.valley), Text(shaving.suffices ? "yes" : "no"),
                 NothingToShave(shaving) ? Text(kNothingToShave) : TableCell{}});
  }
  table.rows.push_back(std::move(row));
}

// --- schedule

void AppendScheduleRows(Table& table, const Study& study, StudyDay day, const PlacedDay& placed) {
  const auto& loads = HourlyLoads(study, day);
  for (std::size_t hour = 0; hour < loads.size(); ++hour) {
    Row row = Started(study, day);
    Append(row, {Count(hour + 1), Power(loads[hour])});
    if (!placed.placed) {
      EndNotPlaced(row, table);
    } else {
      for (const plan::Placement& placement : placed.placed->placements) {
        row.push_back(Power(placement.output[hour]));
      }
      Append(row, {Power(placed.placed->residual[hour]), {}});
    }
    table.rows.push_back(std::move(row));
  }
}

std::vector<std::string> ScheduleHeader(const plan::PlacementOptions& options) {
  std::vector<std::string> header{"study", "day", "hour", "load MW"};
  for (const plan::PlacementRequest& request : options.winter) {
    header.push_back(RequestName(request) + " MW");
  }
  header.insert(header.end(), {"thermal MW", "note"});
  return header;
}

// The headings of a table's columns, and how many of them name a row: the
// study and the day, and in the schedule the hour as well.
struct Columns {
  std::vector<std::string> headings;
  std::size_t keys;
};

Columns ColumnsOf(PlacementTable table, const plan::PlacementOptions& options) {
  switch (table) {
    case PlacementTable::plants:
      return {{"study", "day", "order", "name", "kind", "case", "lower MW", "upper MW",
               "working MW", "reserve MW", "energy thousand MWh", "spill thousand MWh",
               "base thousand MWh", "semi-peak thousand MWh", "peak thousand MWh", "pump lower MW",
               "pump upper MW", "pumped thousand MWh", "losses thousand MWh"},
              2};
    case PlacementTable::zones:
      return {{"study", "day", "minimum MW", "mean MW", "maximum MW", "base thousand MWh",
               "semi-peak thousand MWh", "peak thousand MWh", "note"},
              2};
    case PlacementTable::shave:
      return {{"study", "day", "level MW", "efficiency", "power MW", "energy thousand MWh",
               "charge thousand MWh", "valley thousand MWh", "suffices", "note"},
              2};
    case PlacementTable::schedule:
      break;
  }
  return {ScheduleHeader(options), 3};
}

}  // namespace

Table PlacementTableOf(PlacementTable kind, std::span<const Study> studies,
                       std::span<const PlacedStudy> placed, const plan::PlacementOptions& options) {
  Columns columns = ColumnsOf(kind, options);
  Table table;
  table.headings = std::move(columns.headings);
  table.keys = columns.keys;
  for (std::size_t s = 0; s < studies.size(); ++s) {
    for (const StudyDay day : kStudyDays) {
      const PlacedDay& of = placed[s].Of(day);
      switch (kind) {
        case PlacementTable::plants:
          AppendPlantRows(table, studies[s], day, of, options);
          break;
        case PlacementTable::zones:
          AppendZoneRow(table, studies[s], day, of);
          break;
        case PlacementTable::shave:
          if (options.shave) AppendShaveRow(table, studies[s], day, of, *options.shave);
          break;
        case PlacementTable::schedule:
          AppendScheduleRows(table, studies[s], day, of);
          break;
      }
    }
  }
  return table;
}

}  // namespace loadgraph::plot
