/*
 * Reads the tables of the thermal mix into a MixDraft, then checks what no single table can tell.
 * The readers walk a table against an array of Key entries, whose functions pass one value through
 * the Checker and store it. A refused value leaves a fault in the checker and an empty or zero
 * value in the draft, so reading goes on and later faults are found in the same run. Presence is
 * judged from Given or from the recorded places, not from the values, so that a refused value is
 * not reported as missing too. CheckMix needs the finished draft and so comes after the readers.
 */
#include "plan_cli/mix_keys.h"

#include <algorithm>
#include <string>

#include "plan_cli/key_tables.h"

namespace loadgraph::plan_cli {
namespace {

// A cost of the plan: far beyond any, and small enough that a year's cost
// of the largest system stays a finite number.
constexpr double kMostCost = 1e12;
constexpr NumberRule kFixed{"the fixed cost per MW of capacity a year, a number from 0 to 1e12", 0,
                            kMostCost};
constexpr NumberRule kInvestment{"the investment per MW of capacity, a number from 0 to 1e12", 0,
                                 kMostCost};
// Whole years are not required: 12.5 passes, 0.5 is out of range.
constexpr NumberRule kLife{"the years the investment is paid back over, a number from 1 to 1000", 1,
                           1000};
// A fraction, not a percentage: 8 % a year is written 0.08, and 8 is refused.
constexpr NumberRule kRate{"the discount rate a year, a number from 0 to 1", 0, 1};
constexpr NumberRule kVariable{"the variable cost per MWh, a number from 0 to 1e12", 0, kMostCost};
constexpr NumberRule kUnserved{"the cost of a MWh not served, a number from 0 to 1e12", 0,
                               kMostCost};
// The two flags are aboveLeast and belowMost: an outage of 0 passes, while exactly 1 is refused.
constexpr NumberRule kOutage{"the forced outage rate, at least 0 and below 1", 0, 1, false, true};
// 8784 is 366 days of 24 hours, the longest year; the bound is the same whatever year the plan is
// for.
constexpr NumberRule kTarget{"the loss-of-load expectation to reach, hours a year from 0 to 8784",
                             0, 8784};
constexpr std::string_view kTechnologies = "two or more [[technology]] tables";

// A function and not a constant like the rules above, since the text is put together at run time
// from the bound. The static string stays alive for the NumberRule that refers to it.
const std::string& CapacityExpected() {
  static const std::string text =
      "the unit's capacity, a whole number of MW from 1 to " + std::to_string(kMostUnitCapacity);
  return text;
}

const std::string& CountExpected() {
  static const std::string text =
      "how many units, a whole number from 1 to " + std::to_string(kMostUnitCount);
  return text;
}

// ---- [[technology]]

struct TechnologyDraft {
  TechnologyEntry entry;
  // Held apart from the entry until the whole table is walked, because `fixed` is the full fixed
  // cost when alone but only the O&M beside an investment. Empty when not given or refused.
  std::optional<double> fixed, investment, life, rate;
};

// WalkKeys pairs a name with its function by the index in this array, and the message for an
// unknown key lists the names in this order.
const Key<TechnologyDraft> kTechnologyKeys[] = {
    {"name",
     [](Checker& c, const Entry& e, TechnologyDraft& d) {
       // A refused name becomes the empty text, which CheckTechnologies takes as no name at all.
       d.entry.technology.name = c.Name(e, "the technology's name, a text").value_or("");
       const Position at = PositionOf(e.node);
       d.entry.line = at.line;
       d.entry.column = at.column;
     }},
    {"fixed",
     [](Checker& c, const Entry& e, TechnologyDraft& d) { d.fixed = c.Number(e, kFixed); }},
    {"investment", [](Checker& c, const Entry& e,
                      TechnologyDraft& d) { d.investment = c.Number(e, kInvestment); }},
    {"life", [](Checker& c, const Entry& e, TechnologyDraft& d) { d.life = c.Number(e, kLife); }},
    {"rate", [](Checker& c, const Entry& e, TechnologyDraft& d) { d.rate = c.Number(e, kRate); }},
    {"variable",
     [](Checker& c, const Entry& e, TechnologyDraft& d) {
       d.entry.technology.variable = c.Number(e, kVariable).value_or(0.0);
     }},
};

// Reports an absent key at the place of its table, as the key has none of its own. A key whose
// value was refused counts as given and gets no second message. For path technology[2] and key
// name the fault is on technology[2].name.
void Missing(Checker& checker, const Given& given, const std::string& path, std::string_view key,
             std::string_view expected) {
  if (given.Has(key)) return;
  checker.Add(given.at, Joined(path, std::string(key)),
              "missing; expected " + std::string(expected));
}

// The fixed cost given, or annualised from the investment over its life at
// its rate, with `fixed` the fixed O&M then.
void CheckTechnologyForm(Checker& checker, const Given& given, const std::string& path,
                         TechnologyDraft& draft) {
  Missing(checker, given, path, "name", "the technology's name, a text");
  Missing(checker, given, path, "variable", kVariable.expected);
  // The presence of `investment` alone picks the form, even if its value was refused; life and
  // rate are then required and `fixed` is optional.
  if (given.Has("investment")) {
    Missing(checker, given, path, "life", kLife.expected);
    Missing(checker, given, path, "rate", kRate.expected);
  } else {
    Missing(checker, given, path, "fixed",
            "the fixed cost per MW of capacity a year, or investment, life and rate");
    // Without an investment these two would have no effect, so they are reported at their own
    // values. A table with only a life gets both this fault and the one for the missing `fixed`.
    for (const std::string_view key : {"life", "rate"}) {
      if (!given.Has(key)) continue;
      checker.Add(given.At(key), Joined(path, std::string(key)),
                  "applies to an investment only; expected investment with it");
    }
  }
  // Tests the values, not the presence, since annualising needs all three numbers. If an
  // investment was given but one of the three is absent or refused, a fault is already recorded
  // and the fixed cost merely falls back to `fixed` or 0.
  if (draft.investment && draft.life && draft.rate) {
    draft.entry.technology.fixed =
        plan::AnnualisedFixed(*draft.investment, *draft.life, *draft.rate, draft.fixed.value_or(0));
  } else {
    draft.entry.technology.fixed = draft.fixed.value_or(0);
  }
}

// ---- [[unit]]

struct UnitDraft {
  UnitEntry entry;
};

const Key<UnitDraft> kUnitKeys[] = {
    {"name",
     [](Checker& c, const Entry& e, UnitDraft& d) {
       d.entry.unit.name = c.Name(e, "the unit's name, a text").value_or("");
       const Position at = PositionOf(e.node);
       d.entry.line = at.line;
       d.entry.column = at.column;
     }},
    {"capacity",
     [](Checker& c, const Entry& e, UnitDraft& d) {
       // The last flag asks for a whole number; both bounds are themselves allowed.
       const auto value = c.Number(
           e, {CapacityExpected(), 1, static_cast<double>(kMostUnitCapacity), false, false, true});
       // The cast loses nothing, as the rule has let through only whole numbers up to
       // kMostUnitCapacity. A refused capacity becomes 0 and adds nothing to the sum in
       // CheckUnits.
       d.entry.unit.capacity = static_cast<int>(value.value_or(0));
     }},
    {"count",
     [](Checker& c, const Entry& e, UnitDraft& d) {
       const auto value = c.Number(
           e, {CountExpected(), 1, static_cast<double>(kMostUnitCount), false, false, true});
       // ReadUnits does not ask for this key: without it the count stays as plan::Unit starts it.
       // A refused count becomes 0, so the entry drops out of both sums in CheckUnits.
       d.entry.unit.count = static_cast<int>(value.value_or(0));
     }},
    {"outage", [](Checker& c, const Entry& e,
                  UnitDraft& d) { d.entry.unit.outage = c.Number(e, kOutage).value_or(0.0); }},
};

// ---- [screening] and [adequacy]

const Key<MixDraft> kScreeningKeys[] = {
    {"unserved",
     [](Checker& c, const Entry& e, MixDraft& d) { d.entry.unserved = c.Number(e, kUnserved); }},
};

const Key<MixDraft> kAdequacyKeys[] = {
    {"target",
     [](Checker& c, const Entry& e, MixDraft& d) {
       d.entry.target = c.Number(e, kTarget);
       // Set even when the value is refused, so that CheckAdequacy sees the key as given and does
       // not call it missing.
       d.targetAt = PositionOf(e.node);
     }},
    {"candidate",
     [](Checker& c, const Entry& e, MixDraft& d) {
       // Only the form of the name is checked here; whether a unit bears it waits for
       // CheckAdequacy, when the units have been read.
       d.entry.candidate = c.Name(e, "the name of a [[unit]], a text");
       d.candidateAt = PositionOf(e.node);
     }},
};

// Null means that the fault is already recorded. The callers then return before they set the
// table's place, which keeps the later checks off it.
const toml::table* TableOf(Checker& checker, const Entry& entry, std::string_view expected) {
  const toml::table* table = entry.node.as_table();
  if (table == nullptr) checker.WrongType(entry, expected);
  return table;
}

// The names of the screening table's own rows, which no technology may take.
constexpr std::string_view kRowNames[] = {plan::kUnservedName, "total"};

void CheckTechnologies(Checker& checker, const MixDraft& draft) {
  const MixEntry& mix = draft.entry;
  // The place is set only for an array, so `technology = 5` gets the wrong-type message alone. An
  // array of one gives "1 technology; expected two or more [[technology]] tables".
  if (draft.technologyAt && draft.technologiesGiven < 2) {
    checker.Add(*draft.technologyAt, "technology",
                std::to_string(draft.technologiesGiven) +
                    (draft.technologiesGiven == 1 ? " technology" : " technologies") +
                    "; expected " + std::string(kTechnologies));
  }
  // Asks for the key and not the array: a technology key of the wrong type is already refused and
  // must not be called absent as well.
  if (draft.screeningAt && !draft.technologyKey) {
    checker.Add(*draft.screeningAt, "screening",
                "no technology to screen; expected " + std::string(kTechnologies) + " with it");
  }
  std::vector<NamedAt> names;
  for (std::size_t i = 0; i < mix.technologies.size(); ++i) {
    const TechnologyEntry& t = mix.technologies[i];
    const Position at{t.line, t.column};
    const std::string& name = t.technology.name;
    // Nameless entries stay in the list without a name, so that two refused names do not count as
    // a repeat while the indices still match the entries.
    names.push_back({name.empty() ? std::nullopt : std::optional(name), at});
    // The comparison is exact: "total" is refused, "Total" is not.
    if (std::find(std::begin(kRowNames), std::end(kRowNames), name) != std::end(kRowNames)) {
      checker.Add(at, Indexed("technology", i) + ".name",
                  Quote(name) + " names a row of the screening table; expected a name of its own");
    }
  }
  CheckRepeats(checker, names, "technology", "name", "a name of its own");
}

void CheckUnits(Checker& checker, const MixDraft& draft) {
  const MixEntry& mix = draft.entry;
  std::vector<NamedAt> names;
  // Summed as doubles, because the sums of faulty plans can exceed an int: eleven tables of 2000
  // units of 100000 MW come to 2.2e9 MW, past 2147483647.
  double installed = 0;
  double count = 0;
  for (const UnitEntry& u : mix.units) {
    names.push_back({u.unit.name.empty() ? std::nullopt : std::optional(u.unit.name),
                     Position{u.line, u.column}});
    installed += static_cast<double>(u.unit.capacity) * u.unit.count;
    count += u.unit.count;
  }
  CheckRepeats(checker, names, "unit", "name", "a name of its own");
  // A table's own count is bounded already, but the total is not: two tables of 1500 units pass
  // singly and are refused here as 3000. Exactly 2000 passes.
  if (draft.unitAt && count > kMostUnitCount) {
    checker.Add(*draft.unitAt, "unit",
                std::to_string(static_cast<long long>(count)) +
                    " units together; expected at most " + std::to_string(kMostUnitCount));
  }
  // Tested apart from the count, so a plan beyond both bounds gets both messages. Six units of
  // 100000 MW make 600000 MW and are refused; 500000 MW passes.
  if (draft.unitAt && installed > kMostInstalledUnits) {
    checker.Add(*draft.unitAt, "unit",
                "the units' capacities sum to " +
                    std::to_string(static_cast<long long>(installed)) + " MW; expected at most " +
                    std::to_string(static_cast<long long>(kMostInstalledUnits)) + " MW");
  }
}

void CheckAdequacy(Checker& checker, const MixDraft& draft) {
  const MixEntry& mix = draft.entry;
  if (!draft.adequacyAt) return;
  // Target and candidate go together or not at all: an [adequacy] table with neither raises no
  // fault here.
  if (draft.targetAt && !draft.candidateAt) {
    checker.Add(*draft.adequacyAt, "adequacy.candidate",
                "missing; expected the name of the [[unit]] added until the target is met");
  }
  if (draft.candidateAt && !draft.targetAt) {
    checker.Add(*draft.adequacyAt, "adequacy.target",
                "missing; expected " + std::string(kTarget.expected) + " with the candidate");
  }
  // Empty when the candidate was not given or was refused. Where it holds a name, candidateAt is
  // set too, as the same key function fills both.
  if (!mix.candidate) return;
  std::string names;
  for (const UnitEntry& u : mix.units) {
    if (u.unit.name == *mix.candidate) return;
    const std::string quoted = Quote(u.unit.name);
    // Units without a usable name are left out of the list, and a name already in it is not added
    // again.
    if (!u.unit.name.empty() && names.find(quoted) == std::string::npos) {
      names += (names.empty() ? "" : ", ") + quoted;
    }
  }
  checker.Add(*draft.candidateAt, "adequacy.candidate",
              Quote(*mix.candidate) + " names no unit; expected " +
                  (names.empty() ? std::string("a [[unit]] table of that name")
                                 : "the name of a unit: " + names));
}

}  // namespace

void ReadCurrency(Checker& checker, const Entry& entry, MixDraft& draft) {
  draft.entry.currency = checker.Name(entry, "the label of the costs, a text");
}

void ReadTechnologies(Checker& checker, const Entry& entry, MixDraft& draft) {
  // Set before the type is looked at, which lets CheckTechnologies tell a key of the wrong type
  // from no key.
  draft.technologyKey = true;
  // Counted where they are an array: anything else is refused as it is.
  const toml::array* array = entry.node.as_array();
  if (array != nullptr) {
    draft.technologyAt = PositionOf(entry.node);
    draft.technologiesGiven = array->size();
  }
  EachTable(checker, entry, kTechnologies,
            [&](const toml::table& table, const Entry& item, std::size_t) {
              TechnologyDraft technology;
              const Given given = WalkKeys(checker, table, item.path, kTechnologyKeys, technology);
              CheckTechnologyForm(checker, given, item.path, technology);
              // Kept even if the table has faults, so that its name still takes part in the check
              // for repeats.
              draft.entry.technologies.push_back(std::move(technology.entry));
            });
}

void ReadScreening(Checker& checker, const Entry& entry, MixDraft& draft) {
  const toml::table* table = TableOf(checker, entry, "a [screening] table");
  if (table == nullptr) return;
  draft.screeningAt = PositionOf(entry.node);
  WalkKeys(checker, *table, entry.path, kScreeningKeys, draft);
}

void ReadUnits(Checker& checker, const Entry& entry, MixDraft& draft) {
  // Set whatever the type: a value that is no array leaves no units, so both sums are 0 and
  // CheckUnits adds nothing to the wrong-type fault.
  draft.unitAt = PositionOf(entry.node);
  EachTable(checker, entry, "one or more [[unit]] tables",
            [&](const toml::table& table, const Entry& item, std::size_t) {
              UnitDraft unit;
              const Given given = WalkKeys(checker, table, item.path, kUnitKeys, unit);
              Missing(checker, given, item.path, "name", "the unit's name, a text");
              Missing(checker, given, item.path, "capacity", CapacityExpected());
              Missing(checker, given, item.path, "outage", kOutage.expected);
              draft.entry.units.push_back(std::move(unit.entry));
            });
}

void ReadAdequacy(Checker& checker, const Entry& entry, MixDraft& draft) {
  const toml::table* table = TableOf(checker, entry, "an [adequacy] table");
  if (table == nullptr) return;
  draft.adequacyAt = PositionOf(entry.node);
  WalkKeys(checker, *table, entry.path, kAdequacyKeys, draft);
}

// Call it once the root's keys have all been read, since the tables refer to one another. The
// order of the three calls sets only the order in which faults are added.
void CheckMix(Checker& checker, const MixDraft& draft) {
  CheckTechnologies(checker, draft);
  CheckUnits(checker, draft);
  CheckAdequacy(checker, draft);
}

}  // namespace loadgraph::plan_cli
