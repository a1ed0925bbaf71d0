/*
 * Turns the text of the placement's options into plan::PlacementOptions in two stages.
 * TakePlacementArgument only collects raw values while the caller scans the arguments;
 * PlacementOptionsOf later splits them into fields and checks each number against kNumberRanges. A
 * Refusal carries the option, its expected form and the whole value down to the helpers, so that
 * their messages have one shape. The winter, summer and capacity lists grow in step with the
 * placements given, and CheckNamesDiffer relies on the shared index.
 */
#include "plot/cli/placement_arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "plot/cli/option_value.h"
#include "plot/cli/plain_name.h"
#include "plot/read/number_text.h"
#include "plot/read/plot_error.h"

namespace loadgraph::plot {
namespace {

constexpr std::string_view kPlant = kPlantOption;
constexpr std::string_view kPumped = kPumpedOption;
constexpr std::string_view kZones = kZonesOption;
constexpr std::string_view kThermalMinimum = kThermalMinimumOption;
constexpr std::string_view kShave = kShaveOption;

// The form of each option's value, as its messages give it; a number out of
// its range is refused with the range (kNumberRanges).
constexpr std::string_view kPlantForm =
    "NAME:N:A or NAME:N:AWINTER/ASUMMER (capacity N in MW or N% of the annual maximum, daily "
    "energy A in thousand MWh)";
constexpr std::string_view kPumpedForm =
    "NAME:NG:NP:η or NAME:NG:NP:η:AMAX (generating and pumping capacities NG and NP in MW or "
    "as % of the annual maximum, cycle efficiency η, daily generation AMAX in thousand MWh)";
constexpr std::string_view kThermalMinimumForm =
    "K, the share of their maximum that thermal units run down to";
constexpr std::string_view kShaveForm =
    "L or L:η (the level L in MW, the store's cycle efficiency η)";

// What a value is refused for: its option, the value and why.
struct Refusal {
  std::string_view option;
  std::string_view form;
  // Held by reference, so the string must outlive the Refusal. It is the option's whole value,
  // which the message shows even when a single field is at fault.
  const std::string& value;

  [[noreturn]] void Because(const std::string& reason) const {
    throw PlotError(std::string(option) + ": expected " + std::string(form) + ", found " +
                    Quote(value) + ": " + reason);
  }
};

// Keeps empty fields, so that a missing number is reported by name rather than shifting the fields
// after it: "A::5" gives "A", "" and "5". Even an empty text gives one field, so the first always
// exists. The views point into `text` and last no longer than it does.
std::vector<std::string_view> Fields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t end = text.find(separator);
    fields.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return fields;
    text.remove_prefix(end + 1);
  }
}

// The name must match a row exactly, "%" included. A field newly passed to Number needs its row in
// kNumberRanges, or a well-formed value ends in this internal error.
const NumberRange& RangeOf(std::string_view field) {
  for (const NumberRange& range : kNumberRanges) {
    if (range.field == field) return range;
  }
  throw PlotError("internal error: no range for the field " + std::string(field));
}

// A number of the field, in the field's range (kNumberRanges).
double Number(std::string_view text, std::string_view field, const Refusal& refusal) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const std::string name(field);
  // The number must fill the whole field: from_chars stops at the first character it cannot use,
  // so "12x" leaves `end` short, and a leading space or "+" is not accepted. A number too large
  // for a double, such as 1e999, is still a number in form and is left to the next check.
  if (text.empty() || end != text.data() + text.size() ||
      (error != std::errc{} && error != std::errc::result_out_of_range)) {
    refusal.Because(name + " is not a number");
  }
  // from_chars leaves `value` untouched on this error, so without the check 1e999 would go on as
  // 0, which a capacity accepts.
  if (error != std::errc{}) refusal.Because(name + " is out of the range of numbers");
  // from_chars also reads "inf" and "nan", which get a message of their own here.
  if (!std::isfinite(value)) refusal.Because(name + " is not finite");
  if (value < 0) refusal.Because(name + " is negative");
  const NumberRange& range = RangeOf(field);
  if (!InRange(range, value)) refusal.Because(name + " must be " + RangeText(range));
  return value + 0.0;  // -0 as 0
}

// A placement's name follows the rule of a label (PlainNameFault).
std::string Name(std::string_view text, const Refusal& refusal) {
  if (text.empty()) refusal.Because("the name is empty");
  // Because never returns, so the cases after `none` need no break.
  switch (PlainNameFault(text)) {
    case NameFault::none:
      break;
    case NameFault::notUtf8:
      refusal.Because("the name is not UTF-8");
    case NameFault::control:
      refusal.Because("the name holds a control character");
    case NameFault::directionMark:
      refusal.Because("the name holds a mark that turns the direction of text");
    case NameFault::blank:
      refusal.Because("the name is blank");
  }
  return std::string(text);
}

// A capacity in MW, or with a "%" after it a share of each study's annual
// maximum (the field's range then that of "N%").
plan::Capacity CapacityOf(std::string_view text, std::string_view field, const Refusal& refusal) {
  // The "%" picks the row of the range as well as the meaning: "50%" for N is checked as "N%", up
  // to 1000, and returned as the share 0.5, while "50" is checked as "N" and stays 50 MW.
  if (!text.ends_with('%')) return {Number(text, field, refusal), false};
  text.remove_suffix(1);
  const std::string share = std::string(field) + "%";
  return {Number(text, share, refusal) / 100, true};
}

// The capacity a request holds: in MW as given, and for a share 0 until a
// study's maximum sizes it (plan::SizedRequests).
double RequestCapacity(const plan::Capacity& capacity) {
  return capacity.share ? 0.0 : capacity.value;
}

void CheckFieldCount(const std::vector<std::string_view>& fields, std::size_t least,
                     std::size_t most, const Refusal& refusal) {
  if (fields.size() < least) refusal.Because("a field is missing");
  if (fields.size() > most) refusal.Because("it has too many fields");
}

void AddPlant(const std::string& value, plan::PlacementOptions& options) {
  const Refusal refusal{kPlant, kPlantForm, value};
  const auto fields = Fields(value, ':');
  CheckFieldCount(fields, 3, 3, refusal);
  const plan::Capacity capacity = CapacityOf(fields[1], "N", refusal);
  plan::Plant plant{Name(fields[0], refusal), RequestCapacity(capacity), 0.0};
  const auto energies = Fields(fields[2], '/');
  CheckFieldCount(energies, 1, 2, refusal);
  // One energy serves both seasons: "A:300:5" places 5 in winter and in summer, "A:300:5/4" places
  // 5 in winter and 4 in summer. It also picks the field's name for the message, A or AWINTER.
  const bool apart = energies.size() == 2;
  plant.energy = Number(energies[0], apart ? "AWINTER" : "A", refusal);
  // Winter takes a copy before the energy is overwritten for summer; the name and capacity are the
  // same in both.
  options.winter.push_back(plant);
  if (apart) plant.energy = Number(energies[1], "ASUMMER", refusal);
  options.summer.push_back(std::move(plant));
  // One entry for each placement, at the same index as in `winter` and `summer`; a plant has no
  // pumping capacity, so the second part stays empty.
  options.capacities.push_back({capacity, {}});
}

void AddPumped(const std::string& value, plan::PlacementOptions& options) {
  const Refusal refusal{kPumped, kPumpedForm, value};
  const auto fields = Fields(value, ':');
  CheckFieldCount(fields, 4, 5, refusal);
  std::string name = Name(fields[0], refusal);
  const plan::Capacity generating = CapacityOf(fields[1], "NG", refusal);
  const plan::Capacity pumping = CapacityOf(fields[2], "NP", refusal);
  plan::PumpedStorage storage{std::move(name), RequestCapacity(generating),
                              RequestCapacity(pumping), Number(fields[3], "η", refusal),
                              std::nullopt};
  // Without the fifth field the limit stays unset, which differs from an AMAX of 0, a value the
  // range accepts.
  if (fields.size() == 5) storage.generationLimit = Number(fields[4], "AMAX", refusal);
  // The copy has to come before the move, which leaves `storage` without its contents.
  options.winter.push_back(storage);
  options.summer.push_back(std::move(storage));
  options.capacities.push_back({generating, pumping});
}

// Each placement has a name of its own: the tables, the schedule's columns
// and the key of a page tell the placements apart by their names alone.
void CheckNamesDiffer(const PlacementArguments& given, const plan::PlacementOptions& options) {
  // Looking at winter is enough, since summer gets the same names in the same order. Plants and
  // pumped storage share the list, so a name may not be used once for each. The later of the two
  // placements is the one reported, and index i finds its option in `given.placements`.
  for (std::size_t i = 0; i < options.winter.size(); ++i) {
    const std::string& name = RequestName(options.winter[i]);
    for (std::size_t before = 0; before < i; ++before) {
      if (RequestName(options.winter[before]) != name) continue;
      throw PlotError(given.placements[i].first + ": the name " + Quote(name) +
                      " is given to an earlier placement: each plant and pumped-storage plant "
                      "needs a name of its own");
    }
  }
}

double ThermalMinimum(const std::string& value) {
  const Refusal refusal{kThermalMinimum, kThermalMinimumForm, value};
  return Number(value, "K", refusal);
}

plan::ShaveRequest ShaveLevel(const std::string& value) {
  const Refusal refusal{kShave, kShaveForm, value};
  const auto fields = Fields(value, ':');
  CheckFieldCount(fields, 1, 2, refusal);
  // "5000" shaves to 5000 MW with an efficiency of 1, "5000:0.75" with 0.75.
  plan::ShaveRequest shave{Number(fields[0], "L", refusal), 1.0};
  if (fields.size() == 2) shave.efficiency = Number(fields[1], "η", refusal);
  return shave;
}

}  // namespace

bool InRange(const NumberRange& range, double value) {
  // Zero is settled first because `least` lies above it and would rule it out: 0 passes for N but
  // not for L. At the upper end 1 passes for η and fails for K, whose range has `belowMost`.
  if (value == 0) return range.zero;
  return value >= range.least && (range.belowMost ? value < range.most : value <= range.most);
}

std::string RangeText(const NumberRange& range) {
  const std::string least = ExactText(range.least);
  const std::string most = ExactText(range.most);
  std::string text = range.belowMost ? "at least " + least + " and below " + most
                                     : "from " + least + " to " + most;
  if (!range.unit.empty()) text += " " + std::string(range.unit);
  return range.zero ? "0 or " + text : text;
}

// On return i stands on the last argument used, so the caller still steps on by one. A value is
// stored unread here; a malformed one is refused only in PlacementOptionsOf.
bool TakePlacementArgument(std::span<const std::string> args, std::size_t& i,
                           PlacementArguments& given) {
  // Compared whole, since the option takes no value: "--zones=1" is not taken and returns false.
  if (args[i] == kZones) {
    given.zones = true;
    return true;
  }
  for (const std::string_view name : {kPlant, kPumped}) {
    if (auto value = OptionValue(name, args, i)) {
      given.placements.emplace_back(name, std::move(*value));
      return true;
    }
  }
  if (auto value = OptionValue(kThermalMinimum, args, i)) {
    given.thermalMinimum = std::move(value);
    return true;
  }
  if (auto value = OptionValue(kShave, args, i)) {
    given.shave = std::move(value);
    return true;
  }
  return false;
}

std::vector<std::string_view> GivenOptionNames(const PlacementArguments& given) {
  std::vector<std::string_view> names;
  // The order is fixed here and does not follow the command line; a --plant given three times is
  // listed once.
  for (const std::string_view name : {kPlant, kPumped}) {
    const bool present =
        std::any_of(given.placements.begin(), given.placements.end(),
                    [name](const auto& placement) { return placement.first == name; });
    if (present) names.push_back(name);
  }
  if (given.zones) names.push_back(kZones);
  if (given.thermalMinimum) names.push_back(kThermalMinimum);
  if (given.shave) names.push_back(kShave);
  return names;
}

plan::PlacementOptions PlacementOptionsOf(const PlacementArguments& given) {
  plan::PlacementOptions options;
  for (const auto& [option, value] : given.placements) {
    // TakePlacementArgument stores no names but --plant and --pumped, so the other branch can only
    // be --pumped.
    if (option == kPlant) {
      AddPlant(value, options);
    } else {
      AddPumped(value, options);
    }
  }
  // Runs once all placements are read, when the lists are complete and their indices match
  // `given.placements`. A malformed placement is therefore reported before a repeated name.
  CheckNamesDiffer(given, options);
  options.zones = given.zones;
  if (given.thermalMinimum) options.thermalMinimum = ThermalMinimum(*given.thermalMinimum);
  if (given.shave) options.shave = ShaveLevel(*given.shave);
  return options;
}

void CheckPlacementTable(PlacementTable table, const plan::PlacementOptions& options) {
  if (table == PlacementTable::shave && !options.shave) {
    throw PlotError("--table shave needs the level to shave to: --shave L or L:η");
  }
}

}  // namespace loadgraph::plot
