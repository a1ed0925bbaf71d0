#include "run/load_warning.h"

#include <string_view>

#include "calc/load_excess.h"
#include "console/format/render_number.h"
#include "console/units/units.h"
#include "run/error_line.h"

namespace loadgraph {
namespace {

// Wide enough for any load or hours of an accepted study.
constexpr std::int32_t kNumberWidth = 16;

// Hours of use have four digits in front of the point: three behind it make
// the seven significant digits of a float.
constexpr std::int32_t kHoursDecimals = 3;

// The value through the report's own renderer, in a field wide enough for
// any value an accepted study holds.
void AddNumber(ErrorLine& line, float value, std::int32_t decimals) {
  char field[kMaxFieldWidth];
  PlaceFixedField(value, kNumberWidth, decimals, field);
  std::string_view digits(field, kNumberWidth);
  digits.remove_prefix(digits.find_first_not_of(' '));
  if (decimals > 0) digits.remove_suffix(digits.size() - 1 - digits.find_last_not_of('0'));
  if (digits.ends_with('.')) digits.remove_suffix(1);
  line.Add(digits);
}

// A load as the report's fields print it, rounded half away from zero to
// whole MW, without the field's blanks and its decimal point.
void AddLoad(ErrorLine& line, float load) {
  AddNumber(line, load, 0);
}

// The hours of use as answered, to the seven significant digits the
// report's renderer keeps (8760, 8190.5), trailing zeros dropped.
void AddHours(ErrorLine& line, float hours) {
  AddNumber(line, hours, kHoursDecimals);
}

void AddWhere(ErrorLine& line, const StoredLoad& load) {
  switch (load.place) {
    case LoadPlace::monthlyPeak:
    case LoadPlace::monthlyMean:
      line.Add(load.place == LoadPlace::monthlyPeak ? kMonthlyPeakWords : kMonthlyMeanWords);
      line.AddInteger(load.index);
      line.Add(kReachesWords);
      AddLoad(line, load.load);
      line.Add(kMegawattWords);
      return;
    case LoadPlace::winterHour:
    case LoadPlace::summerHour:
      line.Add(load.place == LoadPlace::winterHour ? kWinterDayWords : kSummerDayWords);
      line.Add(kReachesWords);
      AddLoad(line, load.load);
      line.Add(kMegawattWords);
      line.Add(kAtHourWords);
      line.AddInteger(load.index);
      return;
  }
}

}  // namespace

void WarnOfLoadAboveMaximum(const LoadStudy& study) {
  const std::optional<StoredLoad> load = LargestLoadAboveMaximum(study);
  if (!load) return;
  ErrorLine line;
  line.Add("loadgraph: warning: ");
  AddWhere(line, *load);
  line.Add(kAboveMaximumWords);
  AddLoad(line, study.peakLoad);
  line.Add(kMegawattWords);
  if (CoefficientsExtended(study)) {
    line.Add(kAtHoursOfUseWords);
    AddHours(line, study.peakHours);
    line.Add(kExtendedWords);
  }
  // CR LF, as the program's other lines on standard error end.
  line.Add("\r\n");
  WriteToStandardError(line.text, line.length);
}

}  // namespace loadgraph
