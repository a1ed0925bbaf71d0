/*
 * Takes the lines of a printed table apart into cells and judges what a cell holds. SplitRow finds
 * the bars and uses Trimmed on each field; PrintedNumber and IsAsterisks then work on a cell's
 * text. Trimmed and SplitRow return views into the caller's line, which must outlive them.
 */
#include "plot/read/report_cells.h"

#include <algorithm>
#include <charconv>

#include "console/format/report_texts.h"

namespace loadgraph::plot {
namespace {

constexpr auto kBar = report_texts::Utf8(report_texts::kBar);
constexpr std::string_view kSeparator = kBar.View();

bool Blank(char c) {
  return c == ' ' || c == '\t';
}

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && Blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && Blank(line.back())) line.remove_suffix(1);
  return line;
}

bool IsRule(std::string_view line, std::string_view rule) {
  std::string_view rest = Trimmed(line);
  // A blank line would otherwise pass as a rule, since the loop leaves it empty too.
  if (rest.empty()) return false;
  while (rest.starts_with(rule)) rest.remove_prefix(rule.size());
  return rest.empty();
}

std::optional<std::vector<Cell>> SplitRow(std::string_view line) {
  std::size_t at = line.find(kSeparator);
  if (at == std::string_view::npos || !Trimmed(line.substr(0, at)).empty()) return std::nullopt;
  std::vector<Cell> cells;
  for (;;) {
    const std::size_t start = at + kSeparator.size();
    at = line.find(kSeparator, start);
    if (at == std::string_view::npos) break;
    const std::string_view field = line.substr(start, at - start);
    const std::string_view text = Trimmed(field);
    // For "│ 12 │" the bar takes 3 bytes, so the field starts at 3, lead is 1 and the cell's
    // offset is 4.
    const std::size_t lead = text.empty() ? 0 : field.find_first_not_of(" \t");
    cells.push_back({text, start + lead});
  }
  const std::size_t afterLast = line.rfind(kSeparator) + kSeparator.size();
  if (!Trimmed(line.substr(afterLast)).empty()) return std::nullopt;
  return cells;
}

std::optional<double> PrintedNumber(std::string_view text) {
  std::string_view digits = text;
  if (digits.starts_with('-')) digits.remove_prefix(1);
  const std::size_t point = digits.find('.');
  // A lone point, with or without a minus, has no digit to read.
  if (point == std::string_view::npos || digits.size() == 1) return std::nullopt;
  const auto notDigit = [](char c) { return !Digit(c); };
  if (std::any_of(digits.begin(), digits.begin() + point, notDigit) ||
      std::any_of(digits.begin() + point + 1, digits.end(), notDigit)) {
    return std::nullopt;
  }
  double value = 0;
  // The shape is already checked, so what can still fail here is a value out of a double's range.
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsAsterisks(std::string_view text) {
  return !text.empty() && text.find_first_not_of('*') == std::string_view::npos;
}

}  // namespace loadgraph::plot
