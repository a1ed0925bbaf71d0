#pragma once

// The thermal plants of a plan as its file gives them for the screening of
// the least-cost mix and for the adequacy of the units.

#include <optional>
#include <string>
#include <vector>

#include "plan/adequacy.h"
#include "plan/screening.h"

namespace loadgraph::plan_cli {

// A [[technology]]: its fixed cost per MW-year as given, or annualised from
// its investment, life and rate (its `fixed` then the fixed O&M), and its
// variable cost per MWh.
struct TechnologyEntry {
  plan::Technology technology;
  int line = 1;  // of its name's value
  int column = 1;
};

struct UnitEntry {
  plan::Unit unit;
  int line = 1;  // of its name's value
  int column = 1;
};

// What the plan gives of the thermal mix: none of it is required.
struct MixEntry {
  std::optional<std::string> currency;  // the label of every cost
  std::vector<TechnologyEntry> technologies;
  std::optional<double> unserved;  // [screening]: the cost of a MWh not served
  std::vector<UnitEntry> units;
  std::optional<double> target;  // [adequacy]: LOLE, hours a year
  std::optional<std::string> candidate;
};

}  // namespace loadgraph::plan_cli
