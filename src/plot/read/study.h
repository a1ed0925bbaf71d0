#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/format/report_texts.h"
#include "regions/study_inputs.h"

namespace loadgraph::plot {

// A number of a report as printed there; empty where the report shows a field
// of asterisks (a value too wide for its field).
using Reading = std::optional<double>;

// The value fields as loadgraph prints them (FieldShape): the monthly
// maximum and mean, the hourly load and curve level, the curve energy.
using report_texts::FieldShape;
using report_texts::kEnergyField;
using report_texts::kHourLoadField;
using report_texts::kMonthLoadField;

// The decimals a report prints its loads (MW) and its energies (thousand
// MWh) with, and so every number read from it has.
constexpr int kLoadDecimals = kHourLoadField.decimals;
constexpr int kEnergyDecimals = kEnergyField.decimals;
static_assert(kMonthLoadField.decimals == kLoadDecimals);

// The three answers of a study as a planner types them: the region's code,
// the annual maximum in MW and the hours of use of the maximum, both whole
// numbers; regions/study_inputs.h has the codes and the accepted ranges.
struct StudyInputs {
  int regionCode;
  int peakLoad;
  int peakHours;

  friend bool operator==(const StudyInputs&, const StudyInputs&) = default;
};

// The two tables of one report, as the companion reads them back. Index 0 of
// every array is month 1, hour 1 or point 0 of the integral curve.
struct Study {
  std::string path;  // the report's name as given on the command line ("-": standard input)
  // How the study is named on the page and in every table, as UTF-8 text:
  // its recovered inputs, its --label, or its file's base name.
  std::string name;
  std::optional<StudyInputs> inputs;  // as recovered; none: not recovered
  // The recovered inputs as they name a study ("Центр · 60000 МВт ·
  // 6000 ч"), which a page shows after a label; empty when not recovered.
  std::string inputsName;
  // What in the study lies outside what the model holds to (loads above
  // the annual maximum, negative loads), or that its inputs were not
  // recovered: in English as the summary lists them after its table, and in
  // Russian as the page shows them under the study's name.
  std::vector<std::string> notes;
  std::vector<std::string> pageNotes;
  std::array<Reading, 12> monthlyPeak;   // MW
  std::array<Reading, 12> monthlyMean;   // MW
  std::array<Reading, 24> winterHourly;  // MW, hour h at index h - 1
  std::array<Reading, 24> summerHourly;  // MW
  // The integral curves: point 0 is the origin (level 0 MW, energy 0), then
  // the 24 points of the report's rows.
  std::array<Reading, 25> winterLevel;   // MW
  std::array<Reading, 25> winterEnergy;  // thousand MWh
  std::array<Reading, 25> summerLevel;   // MW
  std::array<Reading, 25> summerEnergy;  // thousand MWh
};

// The annual maximum the study was asked for: the recovered maximum, else
// January's printed maximum, which the model makes the annual maximum (the
// two are the same where both are known). Nothing when neither is.
inline Reading AnnualMaximum(const Study& study) {
  if (study.inputs) return study.inputs->peakLoad;
  return study.monthlyPeak[0];
}

}  // namespace loadgraph::plot
