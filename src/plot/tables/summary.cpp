/*
 * Works out a study's figures from its readings and lays them out as summary lines. ComputeFigures
 * fills a StudyFigures for one study, and kFigures gives each line its name, unit, decimals and
 * the function that picks its value from there. FigureLines joins the two, with one value for each
 * study in every line. A missing reading is not counted as zero: it empties the figures that rest
 * on it and leaves the others.
 */
#include "plot/tables/summary.h"

#include <algorithm>

#include "plan/zones.h"

namespace loadgraph::plot {
namespace {

// The values of all points, or nothing when one of them is missing.
template <std::size_t N>
std::optional<std::array<double, N>> AllPresent(const std::array<Reading, N>& points) {
  // It is all or nothing: with 23 of 24 hours present the result is still empty, since a sum or a
  // minimum of the rest would pass for the whole day's.
  std::array<double, N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    if (!points[i]) return std::nullopt;
    values[i] = *points[i];
  }
  return values;
}

// An empty result stands for a missing operand and for a zero divisor alike, so no infinity
// reaches the tables. For example, 600 over 800 gives 0.75.
Reading Ratio(Reading dividend, Reading divisor) {
  if (!dividend || !divisor || *divisor == 0) return std::nullopt;
  return *dividend / *divisor;
}

// The day's figures from its hourly loads as printed, by the arithmetic that
// the placement takes its zones from, so that the day's energy is the sum of
// its zones' everywhere.
DayFigures FiguresOfDay(const std::array<Reading, 24>& hourly) {
  DayFigures day;
  if (const auto loads = AllPresent(hourly)) {
    const plan::DayZones zones = plan::Zones(*loads);
    day.peak = zones.maximum;
    day.low = zones.minimum;
    day.mean = zones.mean;
    day.energy = zones.energy;
  }
  // These need no check of their own: when an hour is missing, the mean, maximum and minimum stay
  // unset and Ratio passes that on.
  day.loadFactor = Ratio(day.mean, day.peak);
  day.lowToPeak = Ratio(day.low, day.peak);
  return day;
}

// The year's energy in MWh from the monthly means: whole MW times whole
// hours, so the sum is exact.
std::optional<double> YearEnergy(const std::array<Reading, 12>& means) {
  const auto loads = AllPresent(means);
  if (!loads) return std::nullopt;
  double energy = 0;
  // A mean of 1000 MW in a month of 744 hours adds 744000 MWh.
  for (std::size_t m = 0; m < 12; ++m) energy += (*loads)[m] * kMonthHours[m];
  return energy;
}

// Reads one of the inputs through a member pointer. Only a study without inputs gives nothing; an
// input of 0 is returned as 0.
Reading Asked(const Study& study, int StudyInputs::*field) {
  if (!study.inputs) return std::nullopt;
  return (*study.inputs).*field;
}

// The order here is the order of the summary's lines, and an entry added here appears there
// without other changes.
constexpr Figure kFigures[] = {
    {"largest monthly maximum", "MW", 0,
     [](const StudyFigures& f) { return f.largestMonthlyPeak; }},
    {"annual maximum asked", "MW", 0, [](const StudyFigures& f) { return f.askedPeak; }},
    {"smallest monthly maximum", "MW", 0,
     [](const StudyFigures& f) { return f.smallestMonthlyPeak; }},
    {"annual energy", "thousand MWh", 0, [](const StudyFigures& f) { return f.annualEnergy; }},
    {"hours of use asked", "h", 0, [](const StudyFigures& f) { return f.askedHours; }},
    {"hours of use implied", "h", 0, [](const StudyFigures& f) { return f.impliedHours; }},
    {"winter day maximum", "MW", 0, [](const StudyFigures& f) { return f.winter.peak; }},
    {"winter day minimum", "MW", 0, [](const StudyFigures& f) { return f.winter.low; }},
    {"winter day mean", "MW", 1, [](const StudyFigures& f) { return f.winter.mean; }},
    {"winter day energy", "thousand MWh", 3, [](const StudyFigures& f) { return f.winter.energy; }},
    {"winter day load factor", "", 3, [](const StudyFigures& f) { return f.winter.loadFactor; }},
    {"winter day minimum to maximum", "", 3,
     [](const StudyFigures& f) { return f.winter.lowToPeak; }},
    {"summer day maximum", "MW", 0, [](const StudyFigures& f) { return f.summer.peak; }},
    {"summer day minimum", "MW", 0, [](const StudyFigures& f) { return f.summer.low; }},
    {"summer day mean", "MW", 1, [](const StudyFigures& f) { return f.summer.mean; }},
    {"summer day energy", "thousand MWh", 3, [](const StudyFigures& f) { return f.summer.energy; }},
    {"summer day load factor", "", 3, [](const StudyFigures& f) { return f.summer.loadFactor; }},
    {"summer day minimum to maximum", "", 3,
     [](const StudyFigures& f) { return f.summer.lowToPeak; }},
};

}  // namespace

StudyFigures ComputeFigures(const Study& study) {
  StudyFigures figures;
  // One missing month leaves both figures empty, as the missing one might be the largest or the
  // smallest.
  if (const auto peaks = AllPresent(study.monthlyPeak)) {
    figures.largestMonthlyPeak = *std::max_element(peaks->begin(), peaks->end());
    figures.smallestMonthlyPeak = *std::min_element(peaks->begin(), peaks->end());
  }
  figures.askedPeak = Asked(study, &StudyInputs::peakLoad);
  figures.askedHours = Asked(study, &StudyInputs::peakHours);
  if (const auto energy = YearEnergy(study.monthlyMean)) {
    // The energy is shown in thousand MWh, but the hours need it in MWh: 4380000 MWh over a
    // maximum of 1000 MW is 4380 h. Using the divided figure would make them a thousand times too
    // small.
    figures.annualEnergy = *energy / 1000;
    figures.impliedHours = Ratio(*energy, AnnualMaximum(study));
  }
  figures.winter = FiguresOfDay(study.winterHourly);
  figures.summer = FiguresOfDay(study.summerHourly);
  return figures;
}

// The span points to a constant array that lasts as long as the program, so callers may keep it.
std::span<const Figure> SummaryFigures() {
  return kFigures;
}

std::vector<SummaryLine> FigureLines(std::span<const Study> studies) {
  // The figures are computed once for each study before the lines are built, not again for every
  // line.
  std::vector<StudyFigures> figures;
  for (const Study& study : studies) figures.push_back(ComputeFigures(study));
  std::vector<SummaryLine> lines;
  for (const Figure& figure : kFigures) {
    SummaryLine& line = lines.emplace_back(SummaryLine{figure.name, figure.unit, {}});
    for (const StudyFigures& of : figures) {
      line.values.push_back(NumberCell(figure.value(of), figure.decimals));
    }
  }
  return lines;
}

}  // namespace loadgraph::plot
