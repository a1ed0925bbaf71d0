/*
 * Builds the summary's lines for placed days, and the notes on energy drawn from load that pumping
 * added. The lines go day by day and figure by figure, with a cell for each study. They all pass
 * through DayLine, which checks that a study's day was placed before it calls the cell function;
 * the cell functions therefore dereference the placement without a test. The options given here
 * must be those the studies were placed with, since they decide which lines appear and which parts
 * of a day may be read.
 */
#include "plot/tables/placement_summary.h"

#include <functional>

#include "plan/rounding.h"
#include "plot/read/number_text.h"

namespace loadgraph::plot {
namespace {

constexpr const char* kPower = "MW";
constexpr const char* kEnergy = "thousand MWh";

// A line of one day: a cell for each study from the day placed.
using DayCell = std::function<TableCell(const PlacedDay&)>;

// A study whose day was not placed gets the "not placed" text and `cell` is not called for it, so
// the line still has a value for each study, in the order of `placed`.
SummaryLine DayLine(std::string figure, const char* unit, std::span<const PlacedStudy> placed,
                    StudyDay day, const DayCell& cell) {
  SummaryLine line{std::move(figure), unit, {}};
  for (const PlacedStudy& study : placed) {
    const PlacedDay& of = study.Of(day);
    line.values.push_back(of.placed ? cell(of) : TableCell{std::string(kNotPlaced)});
  }
  return line;
}

// Empty when the placement has no such level; a level of 0 is a value and prints as 0.
TableCell PowerCell(std::optional<double> megawatts) {
  return megawatts ? TableCell{PlacedPower(*megawatts)} : TableCell{};
}

void AddZones(std::vector<SummaryLine>& lines, std::span<const PlacedStudy> placed, StudyDay day,
              const std::string& prefix) {
  lines.push_back(DayLine(prefix + " day base zone", kEnergy, placed, day,
                          [](const PlacedDay& d) { return PlacedEnergy(d.placed->zones.base); }));
  lines.push_back(
      DayLine(prefix + " day semi-peak zone", kEnergy, placed, day,
              [](const PlacedDay& d) { return PlacedEnergy(d.placed->zones.semiPeak); }));
  lines.push_back(DayLine(prefix + " day peak zone", kEnergy, placed, day,
                          [](const PlacedDay& d) { return PlacedEnergy(d.placed->zones.peak); }));
}

// Each placement's case, its band (where it has one) and its energy, a
// figure a line, and a plant's spill beside its energy.
void AddPlacements(std::vector<SummaryLine>& lines, std::span<const PlacedStudy> placed,
                   StudyDay day, const std::string& prefix,
                   const std::vector<plan::PlacementRequest>& requests) {
  // Runs over the requests and not over a study's placements, so the lines are there even when no
  // study has the day placed. It relies on placement `i` answering request `i`.
  for (std::size_t i = 0; i < requests.size(); ++i) {
    // The order number, from 1, keeps two requests of the same name apart: the second winter
    // request, named A, gives "winter 2 A lower".
    const std::string figure =
        prefix + " " + std::to_string(i + 1) + " " + RequestName(requests[i]) + " ";
    // The index is captured by value and the return type spelled out, so that the lambda gives a
    // reference into the day; a deduced type would copy the whole placement at each call.
    const auto of = [i](const PlacedDay& d) -> const plan::Placement& {
      return d.placed->placements[i];
    };
    lines.push_back(DayLine(figure + "case", "", placed, day, [of](const PlacedDay& d) {
      return TableCell{std::string(plan::CaseName(of(d).placementCase))};
    }));
    lines.push_back(DayLine(figure + "lower", kPower, placed, day,
                            [of](const PlacedDay& d) { return PowerCell(of(d).lower); }));
    lines.push_back(DayLine(figure + "upper", kPower, placed, day,
                            [of](const PlacedDay& d) { return PowerCell(of(d).upper); }));
    lines.push_back(DayLine(figure + "energy", kEnergy, placed, day, [of](const PlacedDay& d) {
      return TableCell{PlacedEnergy(of(d).energy)};
    }));
    // Just plants have a spill line, so a pumped-storage request ends here with four lines against
    // a plant's five.
    if (!std::holds_alternative<plan::Plant>(requests[i])) continue;
    lines.push_back(DayLine(figure + "spill", kEnergy, placed, day, [of](const PlacedDay& d) {
      // A plant without a spill figure shows 0 rather than an empty cell.
      return TableCell{PlacedEnergy(of(d).spill.value_or(0.0))};
    }));
  }
}

void AddThermal(std::vector<SummaryLine>& lines, std::span<const PlacedStudy> placed, StudyDay day,
                const std::string& prefix) {
  const std::string thermal = prefix + " thermal ";
  lines.push_back(DayLine(thermal + "maximum", kPower, placed, day, [](const PlacedDay& d) {
    return PlacedPower(d.placed->thermal.maximum);
  }));
  lines.push_back(DayLine(thermal + "minimum", kPower, placed, day, [](const PlacedDay& d) {
    return PlacedPower(d.placed->thermal.minimum);
  }));
  lines.push_back(DayLine(thermal + "energy", kEnergy, placed, day, [](const PlacedDay& d) {
    return PlacedEnergy(d.placed->thermal.energy);
  }));
  // Undefined where the maximum is 0.
  lines.push_back(DayLine(thermal + "minimum to maximum", "", placed, day, [](const PlacedDay& d) {
    const auto ratio = d.placed->thermal.ratio;
    return ratio ? TableCell{PlacedRatio(*ratio)} : TableCell{};
  }));
}

// Reads `peakNeed` without a test, so it may be called only when the options have a thermal
// minimum.
void AddPeakNeed(std::vector<SummaryLine>& lines, std::span<const PlacedStudy> placed, StudyDay day,
                 const std::string& prefix) {
  // As the plants table gives it: 0 where nothing is needed.
  const auto needed = [](const PlacedDay& d) {
    // Compares the rounded capacity, so a remainder such as 4e-7 MW, which rounds to 0 at a step
    // of 1e-6, counts as no need.
    return plan::RoundedPower(d.placed->peakNeed->capacity) > 0;
  };
  lines.push_back(DayLine(prefix + " peak need", kPower, placed, day, [needed](const PlacedDay& d) {
    return PlacedPower(needed(d) ? d.placed->peakNeed->capacity : 0.0);
  }));
  lines.push_back(
      DayLine(prefix + " peak need energy", kEnergy, placed, day, [needed](const PlacedDay& d) {
        // Decided by the capacity and not by the energy itself, so that both lines fall to 0
        // together and no energy stands beside a need of 0 MW.
        return PlacedEnergy(needed(d) ? d.placed->peakNeed->energy : 0.0);
      }));
}

// Reads `shaving` without a test, so it may be called only when the options have a level to shave
// to; PlaceDay fills it under that same condition.
void AddShaving(std::vector<SummaryLine>& lines, std::span<const PlacedStudy> placed, StudyDay day,
                const std::string& prefix) {
  const std::string shave = prefix + " shave ";
  lines.push_back(DayLine(shave + "power", kPower, placed, day,
                          [](const PlacedDay& d) { return PlacedPower(d.shaving->power); }));
  lines.push_back(DayLine(shave + "energy", kEnergy, placed, day,
                          [](const PlacedDay& d) { return PlacedEnergy(d.shaving->energy); }));
  lines.push_back(DayLine(shave + "charge", kEnergy, placed, day,
                          [](const PlacedDay& d) { return PlacedEnergy(d.shaving->charge); }));
  lines.push_back(DayLine(shave + "valley", kEnergy, placed, day,
                          [](const PlacedDay& d) { return PlacedEnergy(d.shaving->valley); }));
  lines.push_back(DayLine(shave + "suffices", "", placed, day, [](const PlacedDay& d) {
    // Must come before the yes or no: with nothing to shave, the line says so instead of giving a
    // verdict on the valley.
    if (NothingToShave(*d.shaving)) return TableCell{std::string(kNothingToShave)};
    return TableCell{std::string(d.shaving->suffices ? "yes" : "no")};
  }));
}

}  // namespace

std::vector<SummaryLine> PlacementSummaryLines(std::span<const PlacedStudy> placed,
                                               const plan::PlacementOptions& options) {
  std::vector<SummaryLine> lines;
  for (const StudyDay day : kStudyDays) {
    const std::string prefix(DayName(day));
    AddZones(lines, placed, day, prefix);
    // Winter and summer have their own requests, so the number and names of these lines can differ
    // between the days.
    AddPlacements(lines, placed, day, prefix, RequestsOf(options, day));
    AddThermal(lines, placed, day, prefix);
    // These two conditions are what allows AddPeakNeed and AddShaving to dereference their
    // figures.
    if (options.thermalMinimum) AddPeakNeed(lines, placed, day, prefix);
    if (options.shave) AddShaving(lines, placed, day, prefix);
  }
  return lines;
}

std::vector<std::string> PumpedLoadNotes(std::span<const Study> studies,
                                         std::span<const PlacedStudy> placed) {
  std::vector<std::string> notes;
  // Studies and placements are paired by position, so both spans must be in the same order; the
  // loop ends with the shorter one.
  for (std::size_t s = 0; s < studies.size() && s < placed.size(); ++s) {
    for (const StudyDay day : kStudyDays) {
      const PlacedDay& of = placed[s].Of(day);
      if (!of.placed) continue;
      for (const plan::Placement& placement : of.placed->placements) {
        // Rounded before the test, so a trace left by floating-point arithmetic gives no note.
        const double drawn = plan::RoundedEnergy(placement.zones.pumpedLoad);
        // The check on the energy also keeps the percentage below from dividing by zero.
        if (drawn <= 0 || placement.energy <= 0) continue;
        // The share is of the placement's own energy in the day: 0.4 drawn out of 2.5 thousand MWh
        // gives 100 * 0.4 / 2.5, shown as 16.0%.
        notes.push_back(StudyHeading(studies[s]) + ": the " + std::string(DayName(day)) +
                        " day: " + placement.name + " takes " + ExactText(drawn) +
                        " thousand MWh (" + FixedText(100 * drawn / placement.energy, 1) +
                        "% of its energy) from load that pumping added, which no zone holds");
      }
    }
  }
  return notes;
}

}  // namespace loadgraph::plot
