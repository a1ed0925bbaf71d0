#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plan_cli/plan_file.h"
#include "plot/cli/option_value.h"

namespace toml {
inline namespace v3 {
class node;
class table;
}  // namespace v3
}  // namespace toml

namespace loadgraph::plan_cli {

// A value of the plan and the path of its key in messages ("study[2].hours").
struct Entry {
  const toml::node& node;
  std::string path;
};

// What a number must be: its description for messages, its range (each end
// included unless it is marked excluded) and whether it must be whole.
struct NumberRule {
  std::string_view expected;
  double least;
  double most;
  bool aboveLeast = false;
  bool belowMost = false;
  bool whole = false;
};

// The known keys found in a table, with the places of their values, and the
// place of the table itself (its header), where a missing key is reported.
struct Given {
  std::vector<std::pair<std::string_view, Position>> keys;
  Position at;

  bool Has(std::string_view key) const;
  Position At(std::string_view key) const;
};

// Collects the faults of a plan while its tables are walked. Each reading
// function gives the value, or adds a fault and gives nothing.
class Checker {
 public:
  std::vector<Fault> faults;

  void Add(Position at, const std::string& key, std::string what);
  void Add(const toml::node& node, const std::string& key, std::string what);
  void WrongType(const Entry& entry, std::string_view expected);

  std::optional<double> Number(const Entry& entry, const NumberRule& rule);
  std::optional<std::string> Text(const Entry& entry, std::string_view expected);
  // A text that names something in every output: not blank, and without a
  // control character or a mark that turns the direction of text.
  std::optional<std::string> Name(const Entry& entry, std::string_view expected);
  // A date as "YYYY-MM-DD" or as a TOML date, in `year` when it is above 0.
  std::optional<Date> DateOf(const Entry& entry, int year);

  // Every key of the table: an unknown one is a fault (with the nearest of
  // the `known` keys), a known one is given to `take` with its index in
  // `known`.
  Given Walk(const toml::table& table, const std::string& path,
             std::span<const std::string_view> known,
             const std::function<void(std::size_t, const Entry&)>& take);
};

// "study" and "hours": "study.hours"; "study" and 1: "study[2]".
std::string Joined(const std::string& path, const std::string& key);
std::string Indexed(const std::string& path, std::size_t index);

// A name or a value in double quotes, as loadgraph-plot's messages quote it.
using plot::Quote;
Position PositionOf(const toml::node& node);

}  // namespace loadgraph::plan_cli
