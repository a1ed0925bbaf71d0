#include "run/load_warning.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "calc/load_excess.h"
#include "console/format/render_number.h"
#include "console/units/units.h"

namespace loadgraph {
namespace {

// Wide enough for any load or hours of an accepted study.
constexpr std::int32_t kNumberWidth = 16;

// Hours of use have four digits in front of the point: three behind it make
// the seven significant digits of a float.
constexpr std::int32_t kHoursDecimals = 3;

// Room for the longest line: its fixed words and four numbers.
constexpr std::size_t kLineRoom = 320;

struct Line {
  char text[kLineRoom];
  std::size_t length = 0;

  void Add(std::string_view words) {
    std::memcpy(text + length, words.data(), words.size());
    length += words.size();
  }
  void AddInteger(std::int32_t value) {
    length =
        static_cast<std::size_t>(std::to_chars(text + length, text + kLineRoom, value).ptr - text);
  }
  // A load as the report's fields print it, rounded half away from zero to
  // whole MW, without the field's blanks and its decimal point.
  void AddLoad(float load) { AddNumber(load, 0); }
  // The hours of use as answered, to the seven significant digits the
  // report's renderer keeps (8760, 8190.5), trailing zeros dropped.
  void AddHours(float hours) { AddNumber(hours, kHoursDecimals); }

  // The value through the report's own renderer, in a field wide enough for
  // any value an accepted study holds.
  void AddNumber(float value, std::int32_t decimals) {
    char field[kMaxFieldWidth];
    PlaceFixedField(value, kNumberWidth, decimals, field);
    std::string_view digits(field, kNumberWidth);
    digits.remove_prefix(digits.find_first_not_of(' '));
    if (decimals > 0) digits.remove_suffix(digits.size() - 1 - digits.find_last_not_of('0'));
    if (digits.ends_with('.')) digits.remove_suffix(1);
    Add(digits);
  }
};

void AddWhere(Line& line, const StoredLoad& load) {
  switch (load.place) {
    case LoadPlace::monthlyPeak:
    case LoadPlace::monthlyMean:
      line.Add(load.place == LoadPlace::monthlyPeak ? "the maximum of month "
                                                    : "the mean load of month ");
      line.AddInteger(load.index);
      line.Add(" reaches ");
      line.AddLoad(load.load);
      line.Add(" MW");
      return;
    case LoadPlace::winterHour:
    case LoadPlace::summerHour:
      line.Add(load.place == LoadPlace::winterHour ? "the winter day reaches "
                                                   : "the summer day reaches ");
      line.AddLoad(load.load);
      line.Add(" MW at hour ");
      line.AddInteger(load.index);
      return;
  }
}

}  // namespace

void WarnOfLoadAboveMaximum(const LoadStudy& study) {
  const std::optional<StoredLoad> load = LargestLoadAboveMaximum(study);
  if (!load) return;
  Line line;
  line.Add("loadgraph: warning: ");
  AddWhere(line, *load);
  line.Add(", above the annual maximum of ");
  line.AddLoad(study.peakLoad);
  line.Add(" MW");
  if (CoefficientsExtended(study)) {
    line.Add("; at ");
    line.AddHours(study.peakHours);
    line.Add(
        " hours of use the built-in coefficients are extended beyond the range they were set "
        "for");
  }
  // CR LF, as the program's other lines on standard error end.
  line.Add("\r\n");
  WriteToStandardError(line.text, line.length);
}

}  // namespace loadgraph
