/*
 * Sets a page's foot line and settles how its two texts share the width. The signature, program
 * and date, is measured first and keeps its room at the right; the files get what is left, and
 * FooterFiles adds names while the count of the others still fits beside them. FooterHeight and
 * AddFooter both test Empty, so that room is kept just when the signature is drawn. DrawingDate
 * stands apart and only makes a date string.
 */
#include "plot/layout/footer.h"

#include <charconv>
#include <cstring>

#include "console/utf8.h"
#include "plot/layout/page_parts.h"

namespace loadgraph::plot {
namespace {

// Distances of the design page: the footer's line, and the least room
// between the files and the program's name.
constexpr double kFooterRow = 22;
constexpr double kFooterGap = 24;

constexpr const char* kFileSeparator = ", ";
constexpr const char* kDateSeparator = " · ";

std::string MoreFiles(std::size_t count) {
  return " и ещё " + std::to_string(count);
}

}  // namespace

std::optional<std::string> DrawingDate(const char* sourceDateEpoch, std::time_t now) {
  std::time_t when = now;
  if (sourceDateEpoch != nullptr) {
    const char* end = sourceDateEpoch + std::strlen(sourceDateEpoch);
    long long seconds = -1;
    const auto [stop, error] = std::from_chars(sourceDateEpoch, end, seconds);
    // A value that is set but empty has no digits and is refused here rather than replaced by
    // `now`; "12x" stops short of the end, and a number too large for long long sets the error.
    if (error != std::errc() || stop != end || stop == sourceDateEpoch || seconds < 0) {
      return std::nullopt;
    }
    when = static_cast<std::time_t>(seconds);
  }
  std::tm utc{};
  if (gmtime_r(&when, &utc) == nullptr || utc.tm_year + 1900 > 9999) return std::nullopt;
  char text[16];
  // YYYY-MM-DD is ten characters, so a year that prints shorter is refused too; 86400 seconds give
  // 1970-01-02.
  if (std::strftime(text, sizeof text, "%Y-%m-%d", &utc) != 10) return std::nullopt;
  return std::string(text);
}

std::string FooterFileName(std::string_view path) {
  return path == "-" ? kStandardInputName : AsUtf8(path);
}

std::string FooterFiles(std::span<const std::string> files, double room, const PageUnits& units) {
  std::string line;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string name = FooterFileName(files[i]);
    const std::string joined = line.empty() ? name : line + kFileSeparator + name;
    const std::size_t after = files.size() - i - 1;
    const std::string more = after > 0 ? MoreFiles(after) : "";
    // A name is taken only if the count of those after it fits as well, so the text returned below
    // was already measured one step earlier. With three files, where "a, b и ещё 1" is too wide,
    // the result is "a и ещё 2".
    if (line.empty() || units.TextWidth(joined + more) <= room) {
      line = joined;
      continue;
    }
    return line + MoreFiles(after + 1);
  }
  return line;
}

double FooterHeight(const PageFooter& footer, const PageUnits& units) {
  return Empty(footer) ? 0 : units(kFooterRow);
}

void AddFooter(const PageFooter& footer, std::span<const std::string> files, double width,
               double height, const PageUnits& units, std::vector<Text>& texts) {
  if (Empty(footer)) return;
  using page_parts::kMargin;
  // The line's middle a little below its row's, nearer the foot than the
  // legend above it.
  const double y = height - units(kMargin) - units(kFooterRow) / 2 + units(kFooterRow) / 4;
  const double left = units(kMargin), right = width - units(kMargin);
  std::string signature = footer.program;
  if (!signature.empty() && !footer.date.empty()) signature += kDateSeparator;
  signature += footer.date;
  // Capped at the line's width: a signature that fills the line makes `room` below negative, and
  // the files are left out.
  const double signatureWidth = std::min(units.TextWidth(signature), right - left);
  texts.push_back(
      {signature, {right, y}, TextRole::axisName, Align::end, true, right - left, false});
  const double room = right - left - signatureWidth - units(kFooterGap);
  if (files.empty() || room <= 0) return;
  texts.push_back({FooterFiles(files, room, units),
                   {left, y},
                   TextRole::axisName,
                   Align::start,
                   true,
                   room,
                   false,
                   Cut::middle});
}

}  // namespace loadgraph::plot
