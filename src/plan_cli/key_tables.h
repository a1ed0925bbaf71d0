#pragma once

// The tables of keys that the plan's tables are walked against, shared by
// the readers of the plan's parts.

#include <toml++/toml.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan_cli/plan_checker.h"

namespace loadgraph::plan_cli {

// A key that a table of the plan may hold and how its value is taken into
// the record of the table (`Draft`). Each table's keys are one array of
// these: a new key is one more entry, a new table one more array.
template <typename Draft>
struct Key {
  std::string_view name;
  void (*take)(Checker&, const Entry&, Draft&);
};

template <typename Draft, std::size_t N>
Given WalkKeys(Checker& checker, const toml::table& table, const std::string& path,
               const Key<Draft> (&keys)[N], Draft& draft) {
  std::array<std::string_view, N> names;
  for (std::size_t i = 0; i < N; ++i) names[i] = keys[i].name;
  return checker.Walk(table, path, names, [&](std::size_t i, const Entry& entry) {
    keys[i].take(checker, entry, draft);
  });
}

// The tables of an array of tables ([[study]], [[plant]]), each read by
// `read` with its index; none when the value is anything else.
template <typename Read>
void EachTable(Checker& checker, const Entry& entry, std::string_view expected, Read read) {
  const toml::array* array = entry.node.as_array();
  if (array == nullptr) return checker.WrongType(entry, expected);
  for (std::size_t i = 0; i < array->size(); ++i) {
    const toml::node& element = (*array)[i];
    const Entry item{element, Indexed(entry.path, i)};
    if (const toml::table* table = element.as_table()) {
      read(*table, item, i);
    } else {
      checker.WrongType(item, expected);
    }
  }
}

// No two entries of one name in an array of tables: each name with the
// place of its value, none where it was not given or refused.
struct NamedAt {
  std::optional<std::string> name;
  Position at;
};

void CheckRepeats(Checker& checker, const std::vector<NamedAt>& names, const char* table,
                  const char* key, const char* expected);

}  // namespace loadgraph::plan_cli
