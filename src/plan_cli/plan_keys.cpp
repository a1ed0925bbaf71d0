/*
 * Walks the parsed TOML tables and fills a Plan, adding faults to the Checker and carrying on, so
 * that one run can report many of them. Each table has an array that pairs its keys with readers,
 * and a reader stores the value of its key in a draft. Rules that join several keys, such as
 * missing or conflicting ones, are checked after the walk, from the Given that it returns.
 * ReadRoot drives this from the top table and leaves the holidays, the repeated names and the
 * checks of the mix until its own walk is done.
 */
#include "plan_cli/plan_keys.h"

#include <toml++/toml.h>

#include <algorithm>
#include <array>

#include "plan_cli/key_tables.h"
#include "plan_cli/mix_keys.h"
#include "plot/cli/placement_arguments.h"
#include "plot/recover/recovery.h"
#include "regions/study_inputs.h"

namespace loadgraph::plan_cli {
namespace {

// The numbers of an array of exactly `count`, each by `rule`; none when
// the array is not that or a number is refused.
template <std::size_t Count>
std::optional<std::array<double, Count>> Numbers(Checker& checker, const Entry& entry,
                                                 std::string_view expected,
                                                 const NumberRule& rule) {
  const toml::array* array = entry.node.as_array();
  if (array == nullptr) {
    checker.WrongType(entry, expected);
    return std::nullopt;
  }
  if (array->size() != Count) {
    checker.Add(entry.node, entry.path,
                std::to_string(array->size()) + " numbers; expected " + std::string(expected));
    return std::nullopt;
  }
  std::array<double, Count> values{};
  bool all = true;
  // The loop goes on after a refused number, so that each bad one gets its own message: index 2 of
  // "plant[1].energy" is reported as "plant[1].energy[3]".
  for (std::size_t i = 0; i < Count; ++i) {
    const auto value = checker.Number({(*array)[i], Indexed(entry.path, i)}, rule);
    // Tests whether a number was given, not whether it is above 0: an accepted 0 keeps `all` true.
    all = all && value;
    if (value) values[i] = *value;
  }
  if (!all) return std::nullopt;
  return values;
}

// ---- the values' rules, as their messages give them

constexpr NumberRule kReserve{"a share of each month's maximum, at least 0 and below 1", 0, 1,
                              false, true};
// The plants' figures take the ranges of loadgraph-plot's placement
// options (kNumberRanges), which keep every figure of every output finite
// and short enough to print.
constexpr NumberRule kMegawatts{"MW, from 0 to 10000000", 0, plot::kMostPower};
// A plan gives the share as a fraction of the maximum, so the option's limit of 1000 is divided by
// 100 and becomes 10.
constexpr NumberRule kShare{"a share of the study's annual maximum, from 0 to 10", 0,
                            plot::kMostShare / 100};
constexpr NumberRule kDailyEnergy{"thousand MWh a day, from 0 to 1000000", 0, plot::kMostEnergy};
constexpr NumberRule kEfficiency{"the cycle efficiency, from 0.000001 to 1", plot::kLeastAboveZero,
                                 1};
// The texts above spell these limits out as digits. A changed constant stops the build here until
// its text is changed as well.
static_assert(plot::kMostPower == 1e7 && plot::kMostShare == 1000 && plot::kMostEnergy == 1e6 &&
              plot::kLeastAboveZero == 1e-6);
constexpr std::string_view kEnergyForms =
    "thousand MWh a day: a number, { winter = A, summer = B } or 12 numbers, one a month";
constexpr std::string_view kMaintenanceForm = "12 numbers of MW, one a month";

// Built on the first call and then reused. The figures come from the same constants that bound the
// reading of `maximum`, so the message and the check cannot drift apart.
const std::string& MaximumExpected() {
  static const std::string text = "the annual maximum, a whole number of MW from " +
                                  std::to_string(kLeastPeakLoad) + " to " +
                                  std::to_string(kMostPeakLoad);
  return text;
}

const std::string& HoursExpected() {
  static const std::string text = "the hours of use of the maximum, a whole number from " +
                                  std::to_string(kLeastPeakHours) + " to " +
                                  std::to_string(kMostPeakHours);
  return text;
}

constexpr int kRegions = static_cast<int>(std::size(kRegionNames));

// Years whose dates the Gregorian calendar and the four digits of an ISO
// date both hold.
constexpr int kFirstYear = 1583;
constexpr int kLastYear = 9999;

const std::string& YearExpected() {
  static const std::string text = "the year of the plan's calendar, a whole number from " +
                                  std::to_string(kFirstYear) + " to " + std::to_string(kLastYear);
  return text;
}

// A text is looked up among the region names and has to match letter for letter; anything else
// goes to Number, which takes a code within the range or adds the fault. Either way the result is
// the region's code.
std::optional<int> RegionCode(Checker& checker, const Entry& entry) {
  constexpr std::string_view kExpected =
      "north, centre, south or far south, or its number from 1 to 4";
  // The text above lists four names and the numbers 1 to 4, so a change in the count of regions
  // has to stop the build here.
  static_assert(kRegions == 4);
  if (const auto text = entry.node.value_exact<std::string>()) {
    // A region's name in a plan is its name in words.
    const auto found = std::find_if(std::begin(kRegionNames), std::end(kRegionNames),
                                    [&](const RegionNames& names) { return names.words == *text; });
    if (found != std::end(kRegionNames)) return found->code;
    checker.Add(entry.node, entry.path,
                Quote(*text) + " is no region; expected " + std::string(kExpected));
    return std::nullopt;
  }
  const auto code =
      checker.Number(entry, {kExpected, kFirstRegionCode, kLastRegionCode, false, false, true});
  if (!code) return std::nullopt;
  return static_cast<int>(*code);
}

// Reads the number as a double, which holds an int exactly. The rule's range and its `whole` flag,
// the last `true`, are what let the cast back to int lose nothing.
std::optional<int> WholeNumber(Checker& checker, const Entry& entry, const std::string& expected,
                               int least, int most) {
  const auto value = checker.Number(
      entry, {expected, static_cast<double>(least), static_cast<double>(most), false, false, true});
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

// ---- [[study]]

struct StudyDraft {
  StudyEntry entry;
  std::string_view folder;
  // The three inputs wait here one by one, because StudyInputs is made only when all of them were
  // accepted.
  std::optional<int> region;
  std::optional<int> maximum;
  std::optional<int> hours;
};

// A reader runs only for a key that is present, so an absent key leaves its field empty. Which
// keys may stand together is not judged here but in CheckStudyForm, once they are all known.
const Key<StudyDraft> kStudyKeys[] = {
    {"label",
     [](Checker& c, const Entry& e, StudyDraft& d) {
       d.entry.label = c.Name(e, "the study's name, a text");
       d.entry.labelAt = PositionOf(e.node);
     }},
    {"region", [](Checker& c, const Entry& e, StudyDraft& d) { d.region = RegionCode(c, e); }},
    {"maximum",
     [](Checker& c, const Entry& e, StudyDraft& d) {
       d.maximum = WholeNumber(c, e, MaximumExpected(), kLeastPeakLoad, kMostPeakLoad);
     }},
    {"hours",
     [](Checker& c, const Entry& e, StudyDraft& d) {
       d.hours = WholeNumber(c, e, HoursExpected(), kLeastPeakHours, kMostPeakHours);
     }},
    {"report",
     [](Checker& c, const Entry& e, StudyDraft& d) {
       d.entry.report = c.Name(e, "the path of a report of loadgraph, relative to the plan");
       d.entry.reportAt = PositionOf(e.node);
     }},
};

constexpr std::string_view kInputKeys[] = {"region", "maximum", "hours"};

// A study is given by its three inputs or by its report, not by both.
void CheckStudyForm(Checker& checker, const Given& given, const std::string& path) {
  // Asks which keys were given, not which values were accepted: a refused `hours` has its fault
  // already and must not be reported as missing too.
  const bool report = given.Has("report");
  const bool any = std::any_of(std::begin(kInputKeys), std::end(kInputKeys),
                               [&](std::string_view key) { return given.Has(key); });
  // With nothing given, one fault on the study itself stands for the three that the loop below
  // would add.
  if (!report && !any) {
    return checker.Add(given.at, path,
                       "missing region, maximum and hours; expected them, or report");
  }
  // Beside a report, each input given is a fault at its own place; without one, each absent input
  // is a fault at the header. A study with only region and hours thus gets one fault, on maximum.
  for (const std::string_view key : kInputKeys) {
    if (report && given.Has(key)) {
      checker.Add(given.At(key), Joined(path, std::string(key)),
                  "report is given as well; expected region, maximum and hours, or report");
    } else if (!report && !given.Has(key)) {
      checker.Add(given.at, Joined(path, std::string(key)),
                  "missing; expected region, maximum and hours, or report");
    }
  }
}

StudyEntry ReadStudy(Checker& checker, const toml::table& table, const std::string& path,
                     std::string_view folder) {
  StudyDraft draft;
  draft.folder = folder;
  const Given given = WalkKeys(checker, table, path, kStudyKeys, draft);
  draft.entry.at = given.at;
  CheckStudyForm(checker, given, path);
  // This also happens when a report is given beside the inputs, but CheckStudyForm has then added
  // a fault, and ParsePlan throws instead of returning the plan.
  if (draft.region && draft.maximum && draft.hours) {
    draft.entry.inputs = plot::StudyInputs{*draft.region, *draft.maximum, *draft.hours};
  }
  if (draft.entry.report) {
    const std::string& report = *draft.entry.report;
    // Folder "plans" and report "may/a.txt" give "plans/may/a.txt". An empty folder must add
    // nothing, because the slash alone would turn a relative path into an absolute one.
    draft.entry.reportPath =
        report.starts_with('/') || folder.empty() ? report : std::string(folder) + "/" + report;
  }
  return draft.entry;
}

// ---- [[plant]]

struct PlantDraft {
  // Fields whose keys are absent keep the defaults of PlantEntry, such as the hydro kind and an
  // efficiency of 1.
  PlantEntry entry;
};

std::optional<double> Take(Checker& c, const Entry& e, const NumberRule& rule) {
  return c.Number(e, rule);
}

// Both are optional, so that a season left out or refused is not taken for a figure of 0.
struct WinterSummerDraft {
  std::optional<double> winter;
  std::optional<double> summer;
};

const Key<WinterSummerDraft> kWinterSummerKeys[] = {
    {"winter",
     [](Checker& c, const Entry& e, WinterSummerDraft& d) { d.winter = Take(c, e, kDailyEnergy); }},
    {"summer",
     [](Checker& c, const Entry& e, WinterSummerDraft& d) { d.summer = Take(c, e, kDailyEnergy); }},
};

// The type of the TOML value picks the form: 12.5 is stored as one number, { winter = 14, summer =
// 9 } as a WinterSummer and an array as twelve months. When the value is refused, the energy stays
// at 0 and a fault has been added.
void TakeEnergy(Checker& checker, const Entry& entry, PlantDraft& draft) {
  if (entry.node.is_number()) {
    if (const auto energy = checker.Number(entry, kDailyEnergy)) draft.entry.energy = *energy;
  } else if (const toml::table* table = entry.node.as_table()) {
    WinterSummerDraft seasons;
    const Given given = WalkKeys(checker, *table, entry.path, kWinterSummerKeys, seasons);
    // `given` tells a season that is absent from one that was refused, which has its fault
    // already.
    for (const std::string_view key : {"winter", "summer"}) {
      if (!given.Has(key)) {
        checker.Add(given.at, Joined(entry.path, std::string(key)),
                    "missing; expected thousand MWh a day in winter and in summer");
      }
    }
    if (seasons.winter && seasons.summer) {
      draft.entry.energy = WinterSummer{*seasons.winter, *seasons.summer};
    }
  } else if (entry.node.is_array()) {
    if (const auto months = Numbers<12>(checker, entry, kEnergyForms, kDailyEnergy)) {
      draft.entry.energy = *months;
    }
  } else {
    checker.WrongType(entry, kEnergyForms);
  }
}

// A refused kind leaves hydro in place, so CheckPlantForm then judges the other keys of the plant
// as those of a hydro plant.
void TakeKind(Checker& checker, const Entry& entry, PlantDraft& draft) {
  constexpr std::string_view kExpected = "hydro or pumped";
  const auto text = checker.Text(entry, kExpected);
  if (!text) return;
  if (*text == "hydro" || *text == "pumped") {
    draft.entry.kind = *text == "hydro" ? PlantKind::hydro : PlantKind::pumped;
    return;
  }
  checker.Add(entry.node, entry.path,
              Quote(*text) + " is no kind of plant; expected " + std::string(kExpected));
}

// Checks only that the names are texts. Each is kept with its place, so that a name that fits no
// study can still be reported where it stands.
void TakeStudies(Checker& checker, const Entry& entry, PlantDraft& draft) {
  constexpr std::string_view kExpected = "an array of the studies' names";
  const toml::array* array = entry.node.as_array();
  if (array == nullptr) return checker.WrongType(entry, kExpected);
  std::vector<Located> names;
  for (std::size_t i = 0; i < array->size(); ++i) {
    const Entry item{(*array)[i], Indexed(entry.path, i)};
    if (auto name = checker.Text(item, "the name of a study, a text")) {
      names.push_back({std::move(*name), PositionOf(item.node)});
    }
  }
  // Set for an empty array as well, so that an empty list can be told from an absent key, which
  // means every study.
  draft.entry.studies = std::move(names);
}

const Key<PlantDraft> kPlantKeys[] = {
    {"name",
     [](Checker& c, const Entry& e, PlantDraft& d) {
       // Empty marks a missing or refused name. It cannot be mistaken for a real one, since Name
       // refuses a blank text.
       d.entry.name = c.Name(e, "the plant's name, a text").value_or("");
       d.entry.nameAt = PositionOf(e.node);
     }},
    {"kind", TakeKind},
    {"capacity",
     [](Checker& c, const Entry& e, PlantDraft& d) { d.entry.capacity = Take(c, e, kMegawatts); }},
    {"share",
     [](Checker& c, const Entry& e, PlantDraft& d) { d.entry.share = Take(c, e, kShare); }},
    {"energy", TakeEnergy},
    {"studies", TakeStudies},
    {"generating",
     [](Checker& c, const Entry& e, PlantDraft& d) {
       // The 0 only fills the field after a refusal, as the fault keeps the plan from being
       // returned. CheckPlantForm finds an absent key through Given, not through this value.
       d.entry.generating = Take(c, e, kMegawatts).value_or(0.0);
     }},
    {"pumping", [](Checker& c, const Entry& e,
                   PlantDraft& d) { d.entry.pumping = Take(c, e, kMegawatts).value_or(0.0); }},
    {"efficiency",
     [](Checker& c, const Entry& e, PlantDraft& d) {
       d.entry.efficiency = Take(c, e, kEfficiency).value_or(1.0);
     }},
    {"limit",
     [](Checker& c, const Entry& e, PlantDraft& d) { d.entry.limit = Take(c, e, kDailyEnergy); }},
};

// The keys of one kind of plant, refused on the other kind.
constexpr std::string_view kHydroKeys[] = {"capacity", "share", "energy"};
constexpr std::string_view kPumpedKeys[] = {"generating", "pumping", "efficiency", "limit"};

// Has to run after the walk, because the keys it judges depend on `kind`, which may be read after
// them.
void CheckPlantForm(Checker& checker, const Given& given, const std::string& path, PlantKind kind) {
  const auto missing = [&](std::string_view key, const char* expected) {
    if (!given.Has(key)) {
      checker.Add(given.at, Joined(path, std::string(key)),
                  std::string("missing; expected ") + expected);
    }
  };
  missing("name", "the plant's name, a text");
  const bool hydro = kind == PlantKind::hydro;
  // The keys to refuse are those of the other kind. A plant without `kind` counts as hydro, so
  // `pumping` in it brings the message that asks for kind = "pumped".
  const std::span<const std::string_view> others =
      hydro ? std::span<const std::string_view>(kPumpedKeys)
            : std::span<const std::string_view>(kHydroKeys);
  for (const std::string_view key : others) {
    if (given.Has(key)) {
      checker.Add(given.At(key), Joined(path, std::string(key)),
                  hydro ? "applies to pumped storage only; expected kind = \"pumped\" with it"
                        : "applies to hydro plants only; expected it without kind = \"pumped\"");
    }
  }
  // `limit` is not asked for below: a pumped plant may go without one.
  if (!hydro) {
    missing("generating", "the generating capacity in MW");
    missing("pumping", "the pumping capacity in MW");
    missing("efficiency", "the cycle efficiency, above 0 and at most 1");
    return;
  }
  // Exactly one of the two is wanted. Both together give a fault at share; neither gives one for
  // capacity, whose text names share as the other choice.
  if (given.Has("capacity") && given.Has("share")) {
    checker.Add(given.At("share"), Joined(path, "share"),
                "capacity is given as well; expected one of capacity and share");
  } else if (!given.Has("share")) {
    missing("capacity", "the capacity in MW, or share of the study's annual maximum");
  }
  // `missing` takes a const char*, and data() serves here only because kEnergyForms views a whole
  // string literal, which ends in a null character.
  missing("energy", kEnergyForms.data());
}

PlantEntry ReadPlant(Checker& checker, const toml::table& table, const std::string& path) {
  PlantDraft draft;
  const Given given = WalkKeys(checker, table, path, kPlantKeys, draft);
  draft.entry.at = given.at;
  CheckPlantForm(checker, given, path, draft.entry.kind);
  return draft.entry;
}

// ---- [thermal]

const Key<ThermalEntry> kThermalKeys[] = {
    {"installed",
     [](Checker& c, const Entry& e, ThermalEntry& t) { t.installed = Take(c, e, kMegawatts); }},
    {"maintenance",
     [](Checker& c, const Entry& e, ThermalEntry& t) {
       // Replaced only when all twelve numbers were accepted; otherwise the months stay at 0 MW.
       if (auto months = Numbers<12>(c, e, kMaintenanceForm, kMegawatts)) t.maintenance = *months;
     }},
};

// ---- the plan itself

struct RootDraft {
  Plan plan;
  std::string_view folder;
  // Tells whether the key stood in the plan, whatever its value, so that a refused year is not
  // reported as missing too.
  bool yearGiven = false;
  bool studyGiven = false;
  // Checked once the year is known, which sorts after them.
  std::optional<Entry> holidays;
  MixDraft mix;
};

// A key of the thermal mix, read by its reader of mix_keys.h.
template <void (*Read)(Checker&, const Entry&, MixDraft&)>
void TakeMix(Checker& c, const Entry& e, RootDraft& d) {
  // Hands the reader only the mix part of the draft. As the reader is a template argument, each
  // instance is a plain function that captures nothing and can stand in a row of kRootKeys.
  Read(c, e, d.mix);
}

const Key<RootDraft> kRootKeys[] = {
    {"year",
     [](Checker& c, const Entry& e, RootDraft& d) {
       d.yearGiven = true;
       d.plan.year = WholeNumber(c, e, YearExpected(), kFirstYear, kLastYear).value_or(0);
     }},
    {"holidays", [](Checker&, const Entry& e, RootDraft& d) { d.holidays.emplace(e); }},
    {"reserve", [](Checker& c, const Entry& e,
                   RootDraft& d) { d.plan.reserve = Take(c, e, kReserve).value_or(0.0); }},
    {"study",
     [](Checker& c, const Entry& e, RootDraft& d) {
       d.studyGiven = true;
       constexpr std::string_view kExpected = "one or more [[study]] tables";
       // `study = []` does give the key, so the check for a missing study in ReadRoot would let it
       // pass; it needs a fault of its own.
       if (const toml::array* array = e.node.as_array(); array != nullptr && array->empty()) {
         c.Add(e.node, e.path, "no study; expected " + std::string(kExpected));
       }
       EachTable(c, e, kExpected, [&](const toml::table& table, const Entry& item, std::size_t) {
         d.plan.studies.push_back(ReadStudy(c, table, item.path, d.folder));
       });
     }},
    {"plant",
     [](Checker& c, const Entry& e, RootDraft& d) {
       EachTable(c, e, "[[plant]] tables",
                 [&](const toml::table& table, const Entry& item, std::size_t) {
                   d.plan.plants.push_back(ReadPlant(c, table, item.path));
                 });
     }},
    {"thermal",
     [](Checker& c, const Entry& e, RootDraft& d) {
       const toml::table* table = e.node.as_table();
       if (table == nullptr) return c.WrongType(e, "a [thermal] table");
       ThermalEntry thermal;
       WalkKeys(c, *table, e.path, kThermalKeys, thermal);
       // Set even when the table is empty, which tells a plan with a bare [thermal] from one
       // without it.
       d.plan.thermal = thermal;
     }},
    {"currency", TakeMix<ReadCurrency>},
    {"technology", TakeMix<ReadTechnologies>},
    {"screening", TakeMix<ReadScreening>},
    {"unit", TakeMix<ReadUnits>},
    {"adequacy", TakeMix<ReadAdequacy>},
};

void ReadHolidays(Checker& checker, const Entry& entry, Plan& plan) {
  const toml::array* array = entry.node.as_array();
  if (array == nullptr) return checker.WrongType(entry, "an array of dates");
  for (std::size_t i = 0; i < array->size(); ++i) {
    // In a plan for 2030, a first holiday of 2031-01-01 is a fault at "holidays[1]". A refused
    // date is left out and the later ones are still read.
    if (const auto date = checker.DateOf({(*array)[i], Indexed(entry.path, i)}, plan.year)) {
      plan.holidays.push_back(*date);
    }
  }
}

}  // namespace

// Gives a Plan even when faults were added, with defaults in place of refused values, so the
// caller has to look at the checker's faults before using it. The nodes of `root` must stay alive
// during the call, as the draft keeps a reference to the one of the holidays.
Plan ReadRoot(Checker& checker, const toml::table& root, std::string_view folder) {
  RootDraft draft;
  draft.folder = folder;
  WalkKeys(checker, root, "", kRootKeys, draft);
  // A key missing from the top table has no header to point at, so its fault is placed at the
  // start of the file.
  const Position top{1, 1};
  if (!draft.yearGiven) checker.Add(top, "year", "missing; expected " + YearExpected());
  if (!draft.studyGiven)
    checker.Add(top, "study", "missing; expected one or more [[study]] tables");
  // A missing or refused year is 0 by now, and DateOf then accepts dates of any year, so that one
  // bad year does not bring a fault for every holiday.
  if (draft.holidays) ReadHolidays(checker, *draft.holidays, draft.plan);
  std::vector<NamedAt> labels;
  // Every study gets an entry, with a label or without, so that an index in this list is also the
  // index of the study.
  for (const StudyEntry& study : draft.plan.studies) labels.push_back({study.label, study.labelAt});
  CheckRepeats(checker, labels, "study", "label", "a label of its own");
  std::vector<NamedAt> names;
  for (const PlantEntry& plant : draft.plan.plants) {
    // Turns the empty mark of a missing or refused name back into no name, the form that an absent
    // label has above.
    names.push_back({plant.name.empty() ? std::nullopt : std::optional(plant.name), plant.nameAt});
  }
  CheckRepeats(checker, names, "plant", "name", "a name of its own");
  // Comes after the walk, when the keys of the mix have been read in whatever order, and before
  // its entry is moved out of the draft.
  CheckMix(checker, draft.mix);
  draft.plan.mix = std::move(draft.mix.entry);
  return draft.plan;
}

// The way back from RegionCode: the words that are searched by name there are found by code here.
// A code that NamesOfRegion does not know gives "?", so the caller gets a printable text in either
// case.
std::string_view RegionKey(int regionCode) {
  const RegionNames* names = NamesOfRegion(regionCode);
  return names == nullptr ? "?" : names->words;
}

}  // namespace loadgraph::plan_cli
