/*
 * Turns TOML nodes into checked values and gathers faults in a list instead of throwing, so that
 * one run can report many mistakes. Walk matches the keys of a table to the known names and hands
 * the values to a callback, which calls Number, Text, Name or DateOf. Those four return the value,
 * or add one fault and return nothing, so a caller must not report the same value again. The Given
 * that Walk returns tells afterwards which keys were there, with or without a usable value.
 */
#include "plan_cli/plan_checker.h"

#include <toml++/toml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "plan_cli/key_tables.h"
#include "plan_cli/nearest_name.h"
#include "plot/cli/output_options.h"
#include "plot/read/number_text.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plan_cli {
namespace {

using plot::ShownText;

Position PositionOf(const toml::source_region& region) {
  return {static_cast<int>(region.begin.line), static_cast<int>(region.begin.column)};
}

// The article is part of the text, as WrongType sets it between "found" and "; expected".
std::string TypeName(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::table:
      return "a table";
    case toml::node_type::array:
      return "an array";
    case toml::node_type::string:
      return "a string";
    case toml::node_type::integer:
      return "an integer";
    case toml::node_type::floating_point:
      return "a floating-point number";
    case toml::node_type::boolean:
      return "a boolean";
    case toml::node_type::date:
      return "a date";
    case toml::node_type::time:
      return "a time";
    case toml::node_type::date_time:
      return "a date-time";
    case toml::node_type::none:
      break;
  }
  return "nothing";
}

// A number of the plan as a message shows it: as written for an integer,
// else its shortest exact text (inf and nan as TOML writes them).
constexpr std::size_t kMostPlainDigits = 24;

std::string NumberText(const toml::node& node) {
  // Integers are printed from their 64 bits, since a double cannot hold every whole number beyond
  // 2^53: 9007199254740993 would show as 9007199254740992.
  if (const auto integer = node.value_exact<std::int64_t>()) return std::to_string(*integer);
  const double value = node.value_or(0.0);
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // Plain decimals, unless they run to hundreds of digits (1e308, 5e-324):
  // then the shortest text with an exponent.
  std::string plain = plot::ExactText(value);
  // 0.25 is returned as it is, while 1e308 would take 309 digits and goes on to become 1e+308.
  if (plain.size() <= kMostPlainDigits) return plain;
  char text[32];
  const std::to_chars_result shortest = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating null, so the end of the text comes from its result.
  return std::string(text, shortest.ptr);
}

}  // namespace

Position PositionOf(const toml::node& node) {
  return PositionOf(node.source());
}

void Checker::Add(Position at, const std::string& key, std::string what) {
  faults.push_back({at, key, std::move(what)});
}

void Checker::Add(const toml::node& node, const std::string& key, std::string what) {
  Add(PositionOf(node.source()), key, std::move(what));
}

void Checker::WrongType(const Entry& entry, std::string_view expected) {
  Add(entry.node, entry.path,
      "found " + TypeName(entry.node) + "; expected " + std::string(expected));
}

std::optional<double> Checker::Number(const Entry& entry, const NumberRule& rule) {
  const toml::node& node = entry.node;
  const std::string expected(rule.expected);
  if (!node.is_number()) {
    WrongType(entry, expected);
    return std::nullopt;
  }
  const double value = node.value_or(0.0) + 0.0;  // -0 as 0
  const char* fault = nullptr;
  // Comes before the range test because nan compares false with both bounds and would pass as in
  // range.
  if (!std::isfinite(value)) {
    fault = " is not finite";
  } else if (rule.whole && value != std::floor(value)) {
    // Judged by value and not by TOML type: 500.0 passes as whole, 2.5 does not.
    fault = " is not a whole number";
  } else if (value < rule.least || (rule.aboveLeast && value == rule.least) || value > rule.most ||
             (rule.belowMost && value == rule.most)) {
    fault = " is out of range";
  }
  if (fault == nullptr) return value;
  Add(node, entry.path, NumberText(node) + fault + "; expected " + expected);
  return std::nullopt;
}

std::optional<std::string> Checker::Text(const Entry& entry, std::string_view expected) {
  // value_exact converts nothing, so an unquoted 5 is refused here and not taken as the text "5".
  const auto text = entry.node.value_exact<std::string>();
  if (!text) {
    WrongType(entry, expected);
    return std::nullopt;
  }
  return text;
}

std::optional<std::string> Checker::Name(const Entry& entry, std::string_view expected) {
  auto text = Text(entry, expected);
  if (!text) return std::nullopt;
  // A name heads columns and rows of every output and shows in messages:
  // plain text with a visible character.
  if (text->find_first_not_of(' ') == std::string::npos) {
    Add(entry.node, entry.path, Quote(*text) + " is empty; expected " + std::string(expected));
    return std::nullopt;
  }
  // ShownText is used as the test: a name that it would have to change for display is refused, so
  // accepted names can be shown as they are.
  if (ShownText(*text) != *text) {
    Add(entry.node, entry.path,
        Quote(*text) + " holds a control character or a direction mark; expected " +
            std::string(expected));
    return std::nullopt;
  }
  return text;
}

// Takes a TOML date or the same date in quotes. A year of 0 or less sets no year to match: dates
// of other years then pass, and 2027 serves only as the example in the message.
std::optional<Date> Checker::DateOf(const Entry& entry, int year) {
  const std::string expected =
      "a date of the plan's year, as \"" + std::to_string(year > 0 ? year : 2027) + "-01-07\"";
  Date date;
  if (const auto given = entry.node.value_exact<toml::date>()) {
    date = {given->year, given->month, given->day};
  } else if (const auto text = entry.node.value_exact<std::string>()) {
    const std::string& t = *text;
    // The form is checked in full first, so that std::stoi below gets digits alone and cannot
    // throw. "2027-1-7" fails by its length of 8; "2027-02-30" has the form and is left to IsDate.
    bool form = t.size() == 10;
    for (std::size_t at = 0; form && at < t.size(); ++at) {
      form = at == 4 || at == 7 ? t[at] == '-' : t[at] >= '0' && t[at] <= '9';
    }
    if (form) date = {std::stoi(t.substr(0, 4)), std::stoi(t.substr(5, 2)), std::stoi(t.substr(8))};
    if (!form || !plan::IsDate(date)) {
      Add(entry.node, entry.path, Quote(t) + " is no date; expected " + expected);
      return std::nullopt;
    }
  } else {
    WrongType(entry, expected);
    return std::nullopt;
  }
  if (year > 0 && date.year != year) {
    Add(entry.node, entry.path,
        std::to_string(date.year) + "-" + (date.month < 10 ? "0" : "") +
            std::to_string(date.month) + "-" + (date.day < 10 ? "0" : "") +
            std::to_string(date.day) + " is not in the year " + std::to_string(year) +
            "; expected " + expected);
    return std::nullopt;
  }
  return date;
}

// True for a refused value as well, because Walk records the key before the value is taken.
bool Given::Has(std::string_view key) const {
  return std::any_of(keys.begin(), keys.end(), [&](const auto& k) { return k.first == key; });
}

Position Given::At(std::string_view key) const {
  for (const auto& [name, at] : keys) {
    if (name == key) return at;
  }
  // An absent key gives a default Position, so ask Has first where the place matters.
  return {};
}

Given Checker::Walk(const toml::table& table, const std::string& path,
                    std::span<const std::string_view> known,
                    const std::function<void(std::size_t, const Entry&)>& take) {
  Given given;
  given.at = PositionOf(table.source());
  for (auto&& [key, node] : table) {
    const std::string full = Joined(path, ShownText(key.str()));
    const auto rule = std::find(known.begin(), known.end(), key.str());
    // An unknown key is reported at the key itself and does not enter Given. For "capcity" the
    // nearest name, capacity, is one letter away and is suggested; with no name near enough the
    // known ones are listed.
    if (rule == known.end()) {
      std::string what = "unknown key; ";
      if (const auto nearest = NearestName(key.str(), known)) {
        what += "did you mean " + std::string(*nearest) + "?";
      } else {
        what += "expected one of " +
                plot::Listed(std::vector<std::string_view>(known.begin(), known.end()));
      }
      Add(PositionOf(key.source()), full, what);
      continue;
    }
    // Recorded before `take` runs, so that a value refused there still counts as given.
    given.keys.emplace_back(*rule, PositionOf(node.source()));
    // The index is the name's place in `known`, by which WalkKeys finds the function for the key.
    take(static_cast<std::size_t>(rule - known.begin()), Entry{node, full});
  }
  return given;
}

std::string Joined(const std::string& path, const std::string& key) {
  // The root table has an empty path, so its keys show without a leading dot.
  return path.empty() ? key : path + "." + key;
}

std::string Indexed(const std::string& path, std::size_t index) {
  // Messages count from 1: index 0 of technology is technology[1].
  return path + "[" + std::to_string(index + 1) + "]";
}

void CheckRepeats(Checker& checker, const std::vector<NamedAt>& names, const char* table,
                  const char* key, const char* expected) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    // An entry without a name skips the loop, and a nameless earlier one never equals a name.
    for (std::size_t j = 0; j < i && names[i].name; ++j) {
      if (names[j].name != names[i].name) continue;
      checker.Add(names[i].at, Indexed(table, i) + "." + key,
                  Quote(*names[i].name) + " names " + table + " " + std::to_string(j + 1) +
                      " as well; expected " + expected);
      // A repeat is reported once, against the first bearer: of three entries named A, the second
      // and the third both point to entry 1.
      break;
    }
  }
}

}  // namespace loadgraph::plan_cli
