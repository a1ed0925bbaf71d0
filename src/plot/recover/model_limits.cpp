#include "plot/recover/model_limits.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/load_excess.h"
#include "calc/load_study.h"
#include "plot/read/number_text.h"
#include "plot/recover/page_notes.h"
#include "plot/recover/recovery.h"

namespace loadgraph::plot {
namespace {

// A printed load and where it stands, as loadgraph's warning names it.
struct PrintedLoad {
  LoadPlace place;
  std::size_t index;  // month or hour, from 1
  double load;        // MW
};

// The load that `better` prefers over every other printed one, the first of
// equals; fields of asterisks are no loads.
template <typename Better>
std::optional<PrintedLoad> Extreme(const Study& study, Better better) {
  std::optional<PrintedLoad> best;
  const auto take = [&](const auto& loads, LoadPlace place) {
    for (std::size_t i = 0; i < loads.size(); ++i) {
      if (loads[i] && (!best || better(*loads[i], best->load))) {
        best = PrintedLoad{place, i + 1, *loads[i]};
      }
    }
  };
  take(study.monthlyPeak, LoadPlace::monthlyPeak);
  take(study.monthlyMean, LoadPlace::monthlyMean);
  take(study.winterHourly, LoadPlace::winterHour);
  take(study.summerHourly, LoadPlace::summerHour);
  return best;
}

std::string Megawatts(double load) {
  return ExactText(load).append(kMegawattWords);
}

// The words for a load below zero, as kReachesWords are for one above the
// annual maximum.
constexpr std::string_view kFallsToWords = " falls to ";

// "the summer day reaches 111856 MW at hour 4", with `verb` kReachesWords or
// kFallsToWords.
std::string Where(const PrintedLoad& load, std::string_view verb) {
  const std::string index = std::to_string(load.index);
  const std::string amount = Megawatts(load.load);
  const auto inMonth = [&](std::string_view words) {
    return std::string(words).append(index).append(verb).append(amount);
  };
  const auto onDay = [&](std::string_view words) {
    return std::string(words).append(verb).append(amount).append(kAtHourWords).append(index);
  };
  switch (load.place) {
    case LoadPlace::monthlyPeak:
      return inMonth(kMonthlyPeakWords);
    case LoadPlace::monthlyMean:
      return inMonth(kMonthlyMeanWords);
    case LoadPlace::winterHour:
      return onDay(kWinterDayWords);
    case LoadPlace::summerHour:
      break;
  }
  return onDay(kSummerDayWords);
}

const Reading& PrintedAt(const Study& study, LoadPlace place, std::size_t index) {
  switch (place) {
    case LoadPlace::monthlyPeak:
      return study.monthlyPeak[index - 1];
    case LoadPlace::monthlyMean:
      return study.monthlyMean[index - 1];
    case LoadPlace::winterHour:
      return study.winterHourly[index - 1];
    case LoadPlace::summerHour:
      break;
  }
  return study.summerHourly[index - 1];
}

// The largest load above the annual maximum. Of a recovered study (its
// calculation given), the one the program's own warning names: its stored
// loads compared, not their rounded prints (two hours that print alike may
// differ below the unit), shown as printed.
std::optional<PrintedLoad> LargestAbove(const Study& study,
                                        const std::optional<LoadStudy>& computed, double maximum) {
  if (computed) {
    const std::optional<StoredLoad> stored = LargestLoadAboveMaximum(*computed);
    if (!stored) return std::nullopt;
    const auto index = static_cast<std::size_t>(stored->index);
    const Reading& printed = PrintedAt(study, stored->place, index);
    if (!printed) return std::nullopt;
    return PrintedLoad{stored->place, index, *printed};
  }
  const auto largest = Extreme(study, [](double a, double b) { return a > b; });
  if (!largest || largest->load <= maximum) return std::nullopt;
  return largest;
}

std::optional<LimitFinding> AboveMaximum(const Study& study) {
  const Reading maximum = AnnualMaximum(study);
  if (!maximum) return std::nullopt;
  std::optional<LoadStudy> computed;
  if (study.inputs) computed = ComputedStudy(*study.inputs);
  const auto largest = LargestAbove(study, computed, *maximum);
  if (!largest) return std::nullopt;
  const std::string what =
      Where(*largest, kReachesWords).append(kAboveMaximumWords).append(Megawatts(*maximum));
  const bool extended = computed && CoefficientsExtended(*computed);
  const std::string note = AboveMaximumNote(
      largest->place, largest->index, ExactText(largest->load), ExactText(*maximum), extended);
  if (!extended) return LimitFinding{what, what, note};
  std::string warning = what;
  warning.append(kAtHoursOfUseWords)
      .append(std::to_string(study.inputs->peakHours))
      .append(kExtendedWords);
  return LimitFinding{warning, what + " (coefficients extended beyond their range)", note};
}

std::optional<LimitFinding> BelowZero(const Study& study) {
  const auto smallest = Extreme(study, [](double a, double b) { return a < b; });
  if (!smallest || smallest->load >= 0) return std::nullopt;
  const std::string what = Where(*smallest, kFallsToWords) + ", below zero";
  return LimitFinding{what + ": no load can be negative", what,
                      BelowZeroNote(smallest->place, smallest->index, ExactText(smallest->load))};
}

}  // namespace

std::vector<LimitFinding> FindModelLimits(const Study& study) {
  std::vector<LimitFinding> findings;
  for (auto finding : {AboveMaximum(study), BelowZero(study)}) {
    if (finding) findings.push_back(std::move(*finding));
  }
  return findings;
}

bool CoefficientsExtendedAt(const StudyInputs& inputs) {
  return CoefficientsExtended(ComputedStudy(inputs));
}

}  // namespace loadgraph::plot
