#include "plot/tables/placement_summary.h"

#include <functional>

#include "plot/tables/placed_figures.h"

namespace loadgraph::plot {
namespace {

constexpr const char* kPower = "MW";
constexpr const char* kEnergy = "thousand MWh";

// A line of one day: a cell for each study from the day placed.
using DayCell = std::function<TableCell(const PlacedDay&)>;

SummaryLine DayLine(std::string figure, const char* unit, std::span<const PlacedStudy> placed,
                    StudyDay day, const DayCell& cell) {
  SummaryLine line{std::move(figure), unit, {}};
  for (const PlacedStudy& study : placed) {
    const PlacedDay& of = study.Of(day);
    line.values.push_back(of.placed ? cell(of) : TableCell{std::string(kNotPlaced)});
  }
  return line;
}

// A placement's case, and its band and energy where it has a band:
// "energy 750.0–1000.0, 1.500".
TableCell PlacementText(const plan::Placement& placement) {
  std::string text(plan::CaseName(placement.placementCase));
  if (!placement.lower || !placement.upper) return text;
  return text + " " + RoundedText(PlacedPower(*placement.lower)) + "–" +
         RoundedText(PlacedPower(*placement.upper)) + ", " +
         RoundedText(PlacedEnergy(placement.energy));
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

void AddPlacements(std::vector<SummaryLine>& lines, std::span<const PlacedStudy> placed,
                   StudyDay day, const std::string& prefix,
                   const std::vector<plan::PlacementRequest>& requests) {
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const std::string figure =
        prefix + " " + std::to_string(i + 1) + " " + RequestName(requests[i]);
    lines.push_back(DayLine(figure, "MW, thousand MWh", placed, day, [i](const PlacedDay& d) {
      return PlacementText(d.placed->placements[i]);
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

void AddPeakNeed(std::vector<SummaryLine>& lines, std::span<const PlacedStudy> placed, StudyDay day,
                 const std::string& prefix) {
  lines.push_back(DayLine(prefix + " peak need", kPower, placed, day, [](const PlacedDay& d) {
    return PlacedPower(d.placed->peakNeed->capacity);
  }));
  lines.push_back(
      DayLine(prefix + " peak need energy", kEnergy, placed, day,
              [](const PlacedDay& d) { return PlacedEnergy(d.placed->peakNeed->energy); }));
}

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
    AddPlacements(lines, placed, day, prefix, RequestsOf(options, day));
    AddThermal(lines, placed, day, prefix);
    if (options.thermalMinimum) AddPeakNeed(lines, placed, day, prefix);
    if (options.shave) AddShaving(lines, placed, day, prefix);
  }
  return lines;
}

}  // namespace loadgraph::plot
