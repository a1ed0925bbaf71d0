#include "plot/recover/recovery.h"

#include <cmath>
#include <cstddef>

#include "calc/load_study.h"
#include "console/format/render_number.h"
#include "plot/read/report_cells.h"
#include "regions/study_inputs.h"

namespace loadgraph::plot {
namespace {

// The value a field shows for a computed float, read back as the report's
// reader reads it: the program's own rendering, then the reader's parse.
Reading Shown(float value, FieldShape shape) {
  const FieldText field = RenderFixed(value, shape.width, shape.decimals);
  const std::string_view text = Trimmed(View(field));
  if (IsAsterisks(text)) return std::nullopt;
  return PrintedNumber(text);
}

bool Shows(const Reading& reading, float value, FieldShape shape) {
  return reading == Shown(value, shape);
}

// The number the search is narrowed by: the winter day's energy, the last
// point of its integral curve. It follows the winter day factor, a straight
// line in the hours of use, with the finest step the report prints.
const Reading& KeyReading(const Study& study) {
  return study.winterEnergy[24];
}
float KeyValue(const LoadStudy& computed) {
  return computed.winterCurve(24).energy;
}

bool SameAnnualTable(const Study& study, const LoadStudy& computed) {
  for (int m = 1; m <= 12; ++m) {
    if (!Shows(study.monthlyPeak[m - 1], computed.monthlyPeak(m), kMonthLoadField) ||
        !Shows(study.monthlyMean[m - 1], computed.monthlyMean(m), kMonthLoadField)) {
      return false;
    }
  }
  return true;
}

// The origin row is fixed text, level 0 and energy 0.
bool SameOrigin(const Study& study) {
  return study.winterLevel[0] == 0.0 && study.winterEnergy[0] == 0.0 &&
         study.summerLevel[0] == 0.0 && study.summerEnergy[0] == 0.0;
}

bool SameDailyTable(const Study& study, const LoadStudy& computed) {
  if (!SameOrigin(study)) return false;
  for (int k = 1; k <= 24; ++k) {
    const auto index = static_cast<std::size_t>(k);
    if (!Shows(study.winterHourly[index - 1], computed.winterHourly(k), kHourLoadField) ||
        !Shows(study.summerHourly[index - 1], computed.summerHourly(k), kHourLoadField) ||
        !Shows(study.winterLevel[index], computed.winterCurve(k).level, kHourLoadField) ||
        !Shows(study.winterEnergy[index], computed.winterCurve(k).energy, kEnergyField) ||
        !Shows(study.summerLevel[index], computed.summerCurve(k).level, kHourLoadField) ||
        !Shows(study.summerEnergy[index], computed.summerCurve(k).energy, kEnergyField)) {
      return false;
    }
  }
  return true;
}

bool SameReport(const Study& study, const LoadStudy& computed) {
  // The key first: most wrong candidates differ there.
  return Shows(KeyReading(study), KeyValue(computed), kEnergyField) &&
         SameAnnualTable(study, computed) && SameDailyTable(study, computed);
}

// The key as printed for these inputs is below the report's.
bool KeyBelow(const Reading& key, const StudyInputs& inputs) {
  const Reading shown = Shown(KeyValue(ComputedStudy(inputs)), kEnergyField);
  return shown && *shown < *key;
}

// The fewest hours of use that reproduce the report in this region and at
// this maximum. In every region and at every whole maximum in the range the
// winter day's energy never falls as the hours of use rise (tried for all of
// them once; a test keeps a sample), nor then does the value its field
// shows, so the hours that print the report's key are one run: bisection
// finds its start, and the run is tried hour by hour until the key changes.
std::optional<int> RecoverHours(const Study& study, int regionCode, int peakLoad) {
  const Reading& key = KeyReading(study);
  int first = kLeastPeakHours;
  int end = kMostPeakHours + 1;
  while (first < end) {
    const int middle = first + (end - first) / 2;
    if (KeyBelow(key, {regionCode, peakLoad, middle})) {
      first = middle + 1;
    } else {
      end = middle;
    }
  }
  for (int hours = first; hours <= kMostPeakHours; ++hours) {
    const LoadStudy computed = ComputedStudy({regionCode, peakLoad, hours});
    if (!Shows(key, KeyValue(computed), kEnergyField)) break;
    if (SameAnnualTable(study, computed) && SameDailyTable(study, computed)) return hours;
  }
  return std::nullopt;
}

// January's maximum as a whole number of MW in the accepted range.
std::optional<int> PeakLoad(const Study& study) {
  const Reading& january = study.monthlyPeak[0];
  if (!january || *january != std::floor(*january) || *january < kLeastPeakLoad ||
      *january > kMostPeakLoad) {
    return std::nullopt;
  }
  return static_cast<int>(*january);
}

}  // namespace

LoadStudy ComputedStudy(const StudyInputs& inputs) {
  return ComputedLoadStudy(inputs.regionCode, static_cast<float>(inputs.peakLoad),
                           static_cast<float>(inputs.peakHours));
}

std::optional<StudyInputs> RecoverInputs(const Study& study) {
  const std::optional<int> peakLoad = PeakLoad(study);
  // Every study in the ranges prints its winter energy: it stays far below
  // the 10^5 thousand MWh that would not fit its field.
  if (!peakLoad || !KeyReading(study)) return std::nullopt;
  for (int regionCode = kFirstRegionCode; regionCode <= kLastRegionCode; ++regionCode) {
    if (const auto hours = RecoverHours(study, regionCode, *peakLoad)) {
      return StudyInputs{regionCode, *peakLoad, *hours};
    }
  }
  return std::nullopt;
}

Study PrintedStudy(const StudyInputs& inputs) {
  const LoadStudy computed = ComputedStudy(inputs);
  Study study;
  study.inputs = inputs;
  for (int m = 1; m <= 12; ++m) {
    const auto i = static_cast<std::size_t>(m - 1);
    study.monthlyPeak[i] = Shown(computed.monthlyPeak(m), kMonthLoadField);
    study.monthlyMean[i] = Shown(computed.monthlyMean(m), kMonthLoadField);
  }
  // The origin of each curve is fixed text, level 0 and energy 0.
  study.winterLevel[0] = study.winterEnergy[0] = study.summerLevel[0] = study.summerEnergy[0] = 0.0;
  for (int k = 1; k <= 24; ++k) {
    const auto i = static_cast<std::size_t>(k);
    study.winterHourly[i - 1] = Shown(computed.winterHourly(k), kHourLoadField);
    study.summerHourly[i - 1] = Shown(computed.summerHourly(k), kHourLoadField);
    study.winterLevel[i] = Shown(computed.winterCurve(k).level, kHourLoadField);
    study.winterEnergy[i] = Shown(computed.winterCurve(k).energy, kEnergyField);
    study.summerLevel[i] = Shown(computed.summerCurve(k).level, kHourLoadField);
    study.summerEnergy[i] = Shown(computed.summerCurve(k).energy, kEnergyField);
  }
  return study;
}

bool Reproduces(const Study& study, const StudyInputs& inputs) {
  return SameReport(study, ComputedStudy(inputs));
}

}  // namespace loadgraph::plot
