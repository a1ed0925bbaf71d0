/*
 * Turns the planned studies into table rows and summary lines. PlanTableOf hands each kind of
 * table to its own builder, which walks the studies in the order given and then their months or
 * hours, writing the study's heading as the first cell of each row it builds. Cells meet their
 * headings by position alone, so a column added to one must be added at the same place in the
 * other. PlanSummaryLines turns this round: one line a figure, with a cell for each study in that
 * same order. A figure that is missing or does not apply becomes an empty cell, so that rows and
 * lines keep their width.
 */
#include "plot/tables/plan_tables.h"

#include <algorithm>

#include "plan/rounding.h"
#include "plot/placed/placed_studies.h"
#include "plot/tables/mix_tables.h"
#include "plot/tables/placed_figures.h"

namespace loadgraph::plot {
namespace {

using Row = std::vector<TableCell>;

// Zero decimals make the cell a whole number: month 7 becomes {7.0, 0}.
TableNumber Whole(int value) {
  return {static_cast<double>(value), 0};
}

// Starts a table without rows whose first two columns name a row, as study and month do. A table
// that needs more columns to tell its rows apart raises `keys` after this call.
Table Headed(std::initializer_list<const char*> headings) {
  Table table;
  for (const char* heading : headings) table.headings.emplace_back(heading);
  table.keys = 2;
  return table;
}

std::string Name(const PlannedStudy& planned) {
  return StudyHeading(planned.study);
}

Table MonthsTable(std::span<const PlannedStudy> planned) {
  Table out = Headed({"study", "month", "days", "working days", "maximum MW", "mean MW",
                      "energy thousand MWh", "working day mean MW", "non-working factor"});
  for (const PlannedStudy& study : planned) {
    for (const plan::MonthOfYear& m : study.year.months) {
      // Nine cells for the nine headings. The heading "days" takes all the month's days and
      // "working days" only part of them, both as whole numbers.
      out.rows.push_back({Name(study), Whole(m.month), Whole(m.days.days),
                          Whole(m.days.workingDays), PlacedPower(m.maximum), PlacedPower(m.mean),
                          PlacedEnergy(m.energy), PlacedPower(m.workingMean),
                          PlannedFactor(m.nonWorkingFactor)});
    }
  }
  return out;
}

// Keeps a figure that is not there apart from one that is zero: no value gives an empty cell,
// while 0 MW is shown as a number.
TableCell Optional(const std::optional<double>& megawatts) {
  return megawatts ? TableCell{PlacedPower(*megawatts)} : TableCell{};
}

Table BalanceTable(std::span<const PlannedStudy> planned) {
  Table out = Headed({"study", "month", "maximum MW", "reserve MW", "plants working MW",
                      "plants spare MW", "thermal working MW", "maintenance MW",
                      "thermal needed MW", "thermal installed MW", "surplus MW"});
  for (const PlannedStudy& study : planned) {
    for (const plan::MonthBalance& m : study.balance.months) {
      // The installed thermal capacity and the surplus are the only optional figures of a month,
      // so only these last two of the eleven cells can be empty.
      out.rows.push_back({Name(study), Whole(m.month), PlacedPower(m.maximum),
                          PlacedPower(m.reserve), PlacedPower(m.plantsWorking),
                          PlacedPower(m.plantsSpare), PlacedPower(m.thermalWorking),
                          PlacedPower(m.maintenance), PlacedPower(m.thermalNeeded),
                          Optional(m.thermalInstalled), Optional(m.surplus)});
    }
  }
  return out;
}

// The rows of one period (a month, or the year): the load, each plant, and
// thermal; figures that do not apply to a kind are empty.
void AppendEnergies(Table& out, const std::string& study, const TableCell& period,
                    const plan::PeriodEnergy& energy) {
  // The load is no plant, so its label fills both the name and the kind column. The three empty
  // cells stand for spill, pumping and losses and bring the row to the table's eight columns.
  out.rows.push_back({study,
                      period,
                      std::string("load"),
                      std::string("load"),
                      PlacedEnergy(energy.load),
                      {},
                      {},
                      {}});
  for (const plan::PlantEnergy& plant : energy.plants) {
    // Spill and the pair of pumped energy and losses exclude each other: a pumped plant leaves the
    // spill cell empty, and a plant of another kind leaves the other two empty.
    const bool pumped = plant.kind == plan::PlantKind::pumped;
    out.rows.push_back({study, period, plant.name, std::string(plan::PlantKindName(plant.kind)),
                        PlacedEnergy(plant.energy),
                        pumped ? TableCell{} : TableCell{PlacedEnergy(plant.spill)},
                        pumped ? TableCell{PlacedEnergy(plant.pumped)} : TableCell{},
                        pumped ? TableCell{PlacedEnergy(plant.losses)} : TableCell{}});
  }
  out.rows.push_back({study,
                      period,
                      std::string("thermal"),
                      std::string("thermal"),
                      PlacedEnergy(energy.thermal),
                      {},
                      {},
                      {}});
}

Table EnergyTable(std::span<const PlannedStudy> planned) {
  Table out = Headed({"study", "month", "name", "kind", "energy thousand MWh", "spill thousand MWh",
                      "pumped thousand MWh", "losses thousand MWh"});
  // One study and month has several rows, so the name and the kind are needed as well to tell them
  // apart.
  out.keys = 4;
  for (const PlannedStudy& study : planned) {
    for (int j = 0; j < plan::kMonths; ++j) {
      // The months are stored from 0 but shown from 1: months[0] appears as month 1. The period's
      // cell is a number here and the text "year" in the rows of the total, which follow the last
      // month.
      AppendEnergies(out, Name(study), Whole(j + 1), study.energies.months[j]);
    }
    AppendEnergies(out, Name(study), std::string("year"), study.energies.year);
  }
  return out;
}

// The hours of every study, which the tables of the year and of its curve
// have a row each.
std::size_t Hours(std::span<const PlannedStudy> planned) {
  std::size_t hours = 0;
  for (const PlannedStudy& study : planned) hours += study.year.hourly.size();
  return hours;
}

// The rows of the year and of its curve are built cell by cell in place: a
// row from a list of cells would copy each text twice, in every hour.
Table YearTable(std::span<const PlannedStudy> planned) {
  Table out = Headed({"study", "date", "hour", "day type", "load MW", "thermal MW"});
  // Study, date, hour and day type name the row; the two loads after them are its values.
  out.keys = 4;
  out.rows.reserve(Hours(planned));
  for (const PlannedStudy& study : planned) {
    const plan::Calendar& calendar = study.year.calendar;
    const std::string name = Name(study);
    for (int day = 1; day <= static_cast<int>(calendar.days.size()); ++day) {
      // The date and the day type hold for the whole day, so they are made once here and not again
      // in each hour.
      const std::string date = plan::IsoDate(plan::DateOfDay(calendar.year, day));
      const std::string type(plan::DayTypeName(plan::TypeOfDay(calendar, day)));
      for (int hour = 1; hour <= plan::kHoursADay; ++hour) {
        // Days and hours count from 1, the hourly series from 0. With 24 hours a day, day 2 hour 1
        // gives (2 - 1) * 24 + 1 - 1 = 24, the entry after the first day's 0 to 23. The index is
        // not checked, so `hourly` and `placed.thermal` must both reach to the last hour of the
        // calendar's last day.
        const std::size_t at = static_cast<std::size_t>((day - 1) * plan::kHoursADay + hour - 1);
        // The reference holds only until the next row is added to the table, so the row is filled
        // completely before the loop goes on.
        Row& row = out.rows.emplace_back();
        row.reserve(6);
        row.emplace_back(name);
        row.emplace_back(date);
        row.emplace_back(Whole(hour));
        row.emplace_back(type);
        row.emplace_back(PlacedPower(study.year.hourly[at]));
        row.emplace_back(PlacedPower(study.placed.thermal[at]));
      }
    }
  }
  return out;
}

Table CurveTable(std::span<const PlannedStudy> planned) {
  Table out = Headed({"study", "hour", "load MW", "thermal MW"});
  out.rows.reserve(Hours(planned));
  for (const PlannedStudy& study : planned) {
    const std::string name = Name(study);
    // The row's number is a place in the curve, not a time. Load and thermal are each in falling
    // order, so the two values in one row may come from different hours of the year.
    // `thermalCurve` must be at least as long as `curve`, which sets the number of rows.
    for (std::size_t at = 0; at < study.year.curve.size(); ++at) {
      Row& row = out.rows.emplace_back();
      row.reserve(4);
      row.emplace_back(name);
      row.emplace_back(Whole(static_cast<int>(at) + 1));
      row.emplace_back(PlacedPower(study.year.curve[at]));
      row.emplace_back(PlacedPower(study.placed.thermalCurve[at]));
    }
  }
  return out;
}

// A line of the summary with a cell for each study.
template <typename Cell>
SummaryLine Line(std::string figure, std::string unit, std::span<const PlannedStudy> planned,
                 Cell cell) {
  // `cell` is called at once, one time for each study and in order, so values[i] belongs to
  // planned[i]. It must return an empty cell where a study has no figure, or the later values
  // would slip to the wrong study.
  SummaryLine line{std::move(figure), std::move(unit), {}};
  for (const PlannedStudy& study : planned) line.values.push_back(cell(study));
  return line;
}

// The plants' names in the order they first come, across the studies.
std::vector<std::string> PlantNames(std::span<const PlannedStudy> planned) {
  // A linear search keeps the order of first appearance, which a sorted set would lose: studies
  // with plants A, B and then B, C give A, B, C.
  std::vector<std::string> names;
  for (const PlannedStudy& study : planned) {
    for (const plan::PlanPlant& plant : study.plants) {
      if (std::find(names.begin(), names.end(), plant.name) == names.end()) {
        names.push_back(plant.name);
      }
    }
  }
  return names;
}

// Looks a plant up by name in the year's energies and reads the member that `figure` points to, so
// one search serves both energy and spill. The first plant of that name decides the cell, and
// spill is shown for hydro only.
TableCell PlantFigure(const PlannedStudy& study, const std::string& name,
                      double plan::PlantEnergy::*figure) {
  for (const plan::PlantEnergy& plant : study.energies.year.plants) {
    // Pumped storage spills nothing: it generates what it pumped.
    const bool applies =
        figure != &plan::PlantEnergy::spill || plant.kind == plan::PlantKind::hydro;
    if (plant.name == name) return applies ? TableCell{PlacedEnergy(plant.*figure)} : TableCell{};
  }
  // A study without this plant still gets a cell, an empty one, since the line covers the plants
  // of all studies.
  return {};
}

}  // namespace

Table PlanTableOf(PlanTable table, std::span<const PlannedStudy> planned) {
  switch (table) {
    case PlanTable::months:
      return MonthsTable(planned);
    case PlanTable::balance:
      return BalanceTable(planned);
    case PlanTable::energy:
      return EnergyTable(planned);
    case PlanTable::year:
      return YearTable(planned);
    case PlanTable::screening:
      return ScreeningTable(planned);
    case PlanTable::adequacy:
      return AdequacyTable(planned);
    case PlanTable::outageTable:
      return OutageTableOf(planned);
    case PlanTable::ldc:
      // The curve's table is returned after the switch, so that the function has a return on every
      // path.
      break;
  }
  return CurveTable(planned);
}

// The order of the calls below is the order of the lines in the summary. Each lambda reads one
// figure from one study, and Line runs it over all of them.
std::vector<SummaryLine> PlanSummaryLines(std::span<const PlannedStudy> planned) {
  std::vector<SummaryLine> lines;
  lines.push_back(Line("annual energy", "thousand MWh", planned, [](const PlannedStudy& s) {
    return TableCell{PlacedEnergy(s.year.energy)};
  }));
  lines.push_back(Line("hours of use implied", "h", planned, [](const PlannedStudy& s) {
    return TableCell{PlannedHours(s.year.hoursOfUse)};
  }));
  lines.push_back(Line("thermal capacity needed", "MW", planned, [](const PlannedStudy& s) {
    return TableCell{PlacedPower(s.balance.thermalNeeded)};
  }));
  lines.push_back(Line("month of the thermal need", "", planned, [](const PlannedStudy& s) {
    return TableCell{std::string(plan::MonthName(s.balance.neededMonth))};
  }));
  lines.push_back(Line("month of the smallest surplus", "", planned, [](const PlannedStudy& s) {
    const auto month = s.balance.smallestSurplusMonth;
    return month ? TableCell{std::string(plan::MonthName(*month))} : TableCell{};
  }));
  lines.push_back(Line("smallest surplus", "MW", planned, [](const PlannedStudy& s) {
    const auto month = s.balance.smallestSurplusMonth;
    // The month is a number from 1, so month 3 reads months[2]. Two things can empty the cell: no
    // month was found, or that month has no surplus.
    return month ? Optional(s.balance.months[*month - 1].surplus) : TableCell{};
  }));
  lines.push_back(Line("thermal energy", "thousand MWh", planned, [](const PlannedStudy& s) {
    return TableCell{PlacedEnergy(s.energies.year.thermal)};
  }));
  lines.push_back(Line("thermal hours of use", "h", planned, [](const PlannedStudy& s) {
    const auto hours = s.energies.thermalHours;
    return hours ? TableCell{PlannedHours(*hours)} : TableCell{};
  }));
  // Each plant gives two neighbouring lines, energy and then spill. The spill line is added for
  // pumped storage too, with empty cells. The lambdas may hold `name` by reference because Line
  // has finished with them before the loop moves on.
  for (const std::string& name : PlantNames(planned)) {
    lines.push_back(Line(name + " energy", "thousand MWh", planned, [&](const PlannedStudy& s) {
      return PlantFigure(s, name, &plan::PlantEnergy::energy);
    }));
    lines.push_back(Line(name + " spill", "thousand MWh", planned, [&](const PlannedStudy& s) {
      return PlantFigure(s, name, &plan::PlantEnergy::spill);
    }));
  }
  for (SummaryLine& line : MixSummaryLines(planned)) lines.push_back(std::move(line));
  return lines;
}

}  // namespace loadgraph::plot
