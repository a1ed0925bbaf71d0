/*
 * Turns the thermal mix of planned studies into three tables and a block of summary lines. The
 * tables run study by study and skip a study without the result they show, while the summary runs
 * figure by figure and gives such a study an empty cell, so that the cells stay in step with the
 * studies. Both use the same small helpers, which round a figure before it is stored and set the
 * decimals it is shown with. Apart from rounding, the one figure worked out here is the capacity
 * factor of a screening's total.
 */
#include "plot/tables/mix_tables.h"

#include <algorithm>

#include "plan/rounding.h"
#include "plot/placed/placed_studies.h"
#include "plot/tables/placed_figures.h"

namespace loadgraph::plot {
namespace {

TableNumber Whole(int value) {
  return {static_cast<double>(value), 0};
}

// The figures of probabilities as the tables print them: LOLE and
// loss-of-load days in hours and days to 1e-9, EENS in MWh to 1e-6, and
// the outage table's probabilities to 1e-12.
TableNumber Hours(double hours) {
  // The rounding of energies is borrowed for its step of 1e-9, not for its unit.
  return {plan::RoundedEnergy(hours), 3};
}
TableNumber Shortfall(double megawattHours) {
  return {plan::RoundedPower(megawattHours), 1};
}
TableNumber Probability(double probability) {
  return {plan::RoundedProbability(probability), 6};
}

// The test is on the optional, not on its value, so hour 0 prints as 0 and a row without the hour
// gets an empty cell.
TableCell Hour(const std::optional<int>& hour) {
  return hour ? TableCell{Whole(*hour)} : TableCell{};
}

// The ten cells must stay in the order of ScreeningTable's headings. Technologies and unserved
// energy both come through here, so their rows have the same layout.
void AppendRow(Table& out, const std::string& study, const plan::ScreeningRow& row) {
  out.rows.push_back(
      {study, row.name, PlannedCost(row.fixed), PlannedCost(row.variable), Hour(row.fromHour),
       Hour(row.toHour), PlacedPower(row.capacity), PlacedEnergy(row.energy),
       row.capacityFactor ? TableCell{PlannedFactor(*row.capacityFactor)} : TableCell{},
       PlannedCost(row.cost)});
}

// Adds a row for each month, numbered from 1, and then one with the text "year" in the month
// column. `added` is repeated on these rows and tells the block of the plan's own units (0) from
// the one with candidate units.
void AppendMonths(Table& out, const std::string& study, int added,
                  const plan::AdequacyFigures& figures) {
  const auto row = [&](TableCell month, const plan::Reliability& r) {
    out.rows.push_back(
        {study, Whole(added), std::move(month), Hours(r.lole), Shortfall(r.eens), Hours(r.days)});
  };
  for (int j = 0; j < plan::kMonths; ++j) row(Whole(j + 1), figures.months[j]);
  row(std::string("year"), figures.year);
}

// A line of the summary with a cell for each study.
template <typename Cell>
SummaryLine Line(std::string figure, std::string unit, std::span<const PlannedStudy> planned,
                 Cell cell) {
  // Calls `cell` once per study, in the order of `planned`, before returning, so callers may pass
  // lambdas that capture their locals by reference.
  SummaryLine line{std::move(figure), std::move(unit), {}};
  for (const PlannedStudy& study : planned) line.values.push_back(cell(study));
  return line;
}

// The unit of the total cost line, which has one unit for all its studies: the first currency
// found, or an empty unit when no study has one.
std::string Currency(std::span<const PlannedStudy> planned) {
  for (const PlannedStudy& study : planned) {
    if (study.mix.currency) return *study.mix.currency;
  }
  return "";
}

// The options' names as the first study of a screening has them: the plan
// gives every study the same technologies.
const plan::Screening* FirstScreening(std::span<const PlannedStudy> planned) {
  for (const PlannedStudy& study : planned) {
    if (study.mix.screening) return &*study.mix.screening;
  }
  return nullptr;
}

// Rows are found by name rather than by position, so a study whose screening lacks a name gets an
// empty cell instead of another technology's figures. The names come from the first screening,
// with unserved energy last when that screening prices it.
void ScreeningLines(std::span<const PlannedStudy> planned, std::vector<SummaryLine>& lines) {
  const plan::Screening* first = FirstScreening(planned);
  if (first == nullptr) return;
  std::vector<std::string> names;
  for (const plan::ScreeningRow& row : first->rows) names.push_back(row.name);
  if (first->unserved) names.push_back(first->unserved->name);
  const auto rowOf = [](const PlannedStudy& s, const std::string& name) {
    const plan::ScreeningRow* found = nullptr;
    // Returns `found` and not a plain nullptr, because the lambda's return type is deduced and its
    // two returns must agree.
    if (!s.mix.screening) return found;
    for (const plan::ScreeningRow& row : s.mix.screening->rows) {
      if (row.name == name) found = &row;
    }
    // Checked after the technologies, as unserved energy is held outside `rows`.
    if (s.mix.screening->unserved && s.mix.screening->unserved->name == name) {
      found = &*s.mix.screening->unserved;
    }
    return found;
  };
  for (const std::string& name : names) {
    lines.push_back(Line(name + " capacity", "MW", planned, [&](const PlannedStudy& s) {
      const plan::ScreeningRow* row = rowOf(s, name);
      return row ? TableCell{PlacedPower(row->capacity)} : TableCell{};
    }));
    lines.push_back(Line(name + " energy", "thousand MWh", planned, [&](const PlannedStudy& s) {
      const plan::ScreeningRow* row = rowOf(s, name);
      return row ? TableCell{PlacedEnergy(row->energy)} : TableCell{};
    }));
  }
  lines.push_back(Line("total cost", Currency(planned), planned, [](const PlannedStudy& s) {
    return s.mix.screening ? TableCell{PlannedCost(s.mix.screening->cost)} : TableCell{};
  }));
}

// Writes the same three lines for either set of figures: `figuresOf` picks the set and returns
// null for a study that has none, which becomes an empty cell. `suffix` keeps the names of the two
// sets of lines apart.
void ReliabilityLines(std::span<const PlannedStudy> planned, const std::string& suffix,
                      const plan::AdequacyFigures* (*figuresOf)(const PlannedStudy&),
                      std::vector<SummaryLine>& lines) {
  // A pointer to member chooses the figure and a function its rounding and decimals, so each call
  // below is one line of the summary.
  const auto line = [&](const char* figure, const char* unit, double plan::Reliability::*value,
                        TableNumber (*shown)(double)) {
    lines.push_back(Line(figure + suffix, unit, planned, [&](const PlannedStudy& s) {
      const plan::AdequacyFigures* figures = figuresOf(s);
      return figures ? TableCell{shown(figures->year.*value)} : TableCell{};
    }));
  };
  line("LOLE", "h", &plan::Reliability::lole, Hours);
  line("EENS", "MWh", &plan::Reliability::eens, Shortfall);
  line("loss-of-load days", "days", &plan::Reliability::days, Hours);
}

const plan::AdequacyFigures* PlanFigures(const PlannedStudy& s) {
  return s.mix.adequacy ? &s.mix.adequacy->figures : nullptr;
}

// Null unless a search was made and reached its target. AdequacyTable adds its second block under
// the same condition, so table and summary agree on which studies have these figures.
const plan::AdequacyFigures* TargetFigures(const PlannedStudy& s) {
  if (!s.mix.adequacy || !s.mix.adequacy->search || !s.mix.adequacy->search->reached) {
    return nullptr;
  }
  return &s.mix.adequacy->search->figures;
}

void AdequacyLines(std::span<const PlannedStudy> planned, std::vector<SummaryLine>& lines) {
  if (!AnyAdequacy(planned)) return;
  ReliabilityLines(planned, "", PlanFigures, lines);
  // One study with a search is enough for the target's lines to appear, even if it did not reach
  // the target; its cells are then empty.
  const bool target = std::any_of(planned.begin(), planned.end(), [](const PlannedStudy& s) {
    return s.mix.adequacy && s.mix.adequacy->search;
  });
  if (!target) return;
  lines.push_back(Line("units added for the target", "", planned, [](const PlannedStudy& s) {
    // A non-null result also proves that `adequacy` and `search` are set, which the dereferences
    // here rely on.
    return TargetFigures(s) ? TableCell{Whole(s.mix.adequacy->search->added)} : TableCell{};
  }));
  ReliabilityLines(planned, " with the units added", TargetFigures, lines);
}

}  // namespace

// Held to 1e-3 but shown without decimals, so a sheet shows whole units of currency while the
// stored value keeps its fraction.
TableNumber PlannedCost(double cost) {
  return {plan::RoundedCost(cost), 0};
}

void AppendScreening(Table& out, const std::string& study, const plan::Screening& screening) {
  for (const plan::ScreeningRow& row : screening.rows) AppendRow(out, study, row);
  if (screening.unserved) AppendRow(out, study, *screening.unserved);
  const double capacity = screening.capacity;
  // Both factors of the divisor must be above 0; otherwise the total's capacity factor is left
  // empty instead of dividing by zero.
  const bool factor = capacity > 0 && screening.hours > 0;
  // The four empty cells stand under the two cost rates and the two hours, which have no total.
  // The energy is in thousand MWh, hence the 1000: 4380 thousand MWh from 1000 MW over 8760 h
  // gives 4380000 / 8760000 = 0.5.
  out.rows.push_back(
      {study,
       std::string("total"),
       {},
       {},
       {},
       {},
       PlacedPower(capacity),
       PlacedEnergy(screening.energy),
       factor ? TableCell{PlannedFactor(screening.energy * 1000 / (capacity * screening.hours))}
              : TableCell{},
       PlannedCost(screening.cost)});
}

Table ScreeningTable(std::span<const PlannedStudy> planned) {
  Table out;
  for (const char* heading :
       {"study", "name", "fixed per MW-year", "variable per MWh", "from h", "to h", "capacity MW",
        "energy thousand MWh", "capacity factor", "cost"}) {
    out.headings.emplace_back(heading);
  }
  out.keys = 2;
  for (const PlannedStudy& study : planned) {
    if (study.mix.screening) AppendScreening(out, StudyHeading(study.study), *study.mix.screening);
  }
  return out;
}

Table AdequacyTable(std::span<const PlannedStudy> planned) {
  Table out;
  for (const char* heading : {"study", "added units", "month", "LOLE h", "EENS MWh", "LOLE days"}) {
    out.headings.emplace_back(heading);
  }
  out.keys = 3;
  for (const PlannedStudy& study : planned) {
    if (!study.mix.adequacy) continue;
    const PlannedAdequacy& adequacy = *study.mix.adequacy;
    const std::string name = StudyHeading(study.study);
    AppendMonths(out, name, 0, adequacy.figures);
    // A search that missed its target adds no rows, so the study keeps just the block with 0 units
    // added.
    if (adequacy.search && adequacy.search->reached) {
      AppendMonths(out, name, adequacy.search->added, adequacy.search->figures);
    }
  }
  return out;
}

Table OutageTableOf(std::span<const PlannedStudy> planned) {
  Table out;
  for (const char* heading : {"study", "available MW", "probability", "cumulative probability"}) {
    out.headings.emplace_back(heading);
  }
  out.keys = 2;
  for (const PlannedStudy& study : planned) {
    if (!study.mix.adequacy) continue;
    // The position in the table's vectors is the available capacity in whole MW, so `c` serves
    // both as index and as the row's MW.
    const plan::OutageTable& table = study.mix.adequacy->table;
    const std::string name = StudyHeading(study.study);
    // The rows whose probability shows: those below 1e-12 print as 0.
    for (std::size_t c = 0; c < table.probability.size(); ++c) {
      const TableNumber probability = Probability(table.probability[c]);
      // Tests the rounded value, so 3e-13, which rounds to 0, gives no row. Written as a negation,
      // the test also drops a NaN.
      if (!(probability.value > 0)) continue;
      out.rows.push_back(
          {name, Whole(static_cast<int>(c)), probability, Probability(table.atMost[c])});
    }
  }
  return out;
}

bool AnyScreening(std::span<const PlannedStudy> planned) {
  return std::any_of(planned.begin(), planned.end(),
                     [](const PlannedStudy& s) { return s.mix.screening.has_value(); });
}

bool AnyAdequacy(std::span<const PlannedStudy> planned) {
  return std::any_of(planned.begin(), planned.end(),
                     [](const PlannedStudy& s) { return s.mix.adequacy.has_value(); });
}

// Screening lines come before adequacy lines, and either group adds nothing when no study has its
// result.
std::vector<SummaryLine> MixSummaryLines(std::span<const PlannedStudy> planned) {
  std::vector<SummaryLine> lines;
  ScreeningLines(planned, lines);
  AdequacyLines(planned, lines);
  return lines;
}

}  // namespace loadgraph::plot
