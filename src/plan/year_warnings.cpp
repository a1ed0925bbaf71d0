#include "plan/year_warnings.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "calc/load_excess.h"
#include "plan/calendar.h"

namespace loadgraph::plan {
namespace {

constexpr int kFactorDecimals = 2;
constexpr int kMostDecimals = 9;

std::string Fixed(double value, int decimals) {
  char text[64];
  const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return std::string(text, static_cast<std::size_t>(length));
}

// The value with `decimals` decimals, or more where those would show it on
// the boundary it lies beyond (a factor of 1.004 shown as 1.00, a load of
// -0.2 MW as -0).
std::string Beyond(double value, int decimals, double boundary) {
  std::string text = Fixed(value, decimals);
  while (decimals < kMostDecimals && value != boundary &&
         std::strtod(text.c_str(), nullptr) == boundary)
    text = Fixed(value, ++decimals);
  return text;
}

// The hours of use as asked, shortest: 8760, 8190.5.
std::string Hours(double hours) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, hours).ptr;
  return std::string(text, end);
}

std::string Factor(double factor) {
  return Beyond(factor, kFactorDecimals, factor > 1.0 ? 1.0 : 0.0);
}

}  // namespace

std::string WarningWhat(const YearWarning& warning) {
  std::string what = "in ";
  what.append(MonthName(warning.month));
  if (warning.what == YearWarningKind::nonWorkingFactor) {
    what.append(" the month's mean needs non-working days at ")
        .append(Factor(warning.nonWorkingFactor))
        .append(" of a working day");
  } else {
    what.append(" the working day falls to ")
        .append(Beyond(warning.lowest, 0, 0.0))
        .append(kMegawattWords)
        .append(kAtHourWords)
        .append(std::to_string(warning.hour))
        .append(", below zero");
  }
  if (warning.extendedHours)
    what.append(kAtHoursOfUseWords).append(Hours(*warning.extendedHours)).append(kExtendedWords);
  return what;
}

std::string WarningText(const YearWarning& warning) {
  return "warning: " + WarningWhat(warning);
}

}  // namespace loadgraph::plan
