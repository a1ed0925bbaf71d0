#include "plot/cli/placement_arguments.h"

#include <charconv>
#include <cmath>

#include "plot/cli/option_value.h"
#include "plot/cli/plain_name.h"
#include "plot/read/plot_error.h"

namespace loadgraph::plot {
namespace {

constexpr std::string_view kPlant = "--plant";
constexpr std::string_view kPumped = "--pumped";
constexpr std::string_view kZones = "--zones";
constexpr std::string_view kThermalMinimum = "--thermal-minimum";
constexpr std::string_view kShave = "--shave";

// The form of each option's value, as its messages give it.
constexpr std::string_view kPlantForm =
    "NAME:N:A or NAME:N:AWINTER/ASUMMER (capacity N in MW, daily energy A in thousand MWh, "
    "neither negative)";
constexpr std::string_view kPumpedForm =
    "NAME:NG:NP:η or NAME:NG:NP:η:AMAX (generating and pumping capacities NG and NP in MW, "
    "cycle efficiency η above 0 and at most 1, daily generation AMAX in thousand MWh; "
    "none negative)";
constexpr std::string_view kThermalMinimumForm =
    "K, the share of their maximum that thermal units run down to, above 0 and below 1";
constexpr std::string_view kShaveForm =
    "L or L:η (the level L in MW above 0, the store's cycle efficiency η above 0 and at most 1)";

// What a value is refused for: its option, the value and why.
struct Refusal {
  std::string_view option;
  std::string_view form;
  const std::string& value;

  [[noreturn]] void Because(const std::string& reason) const {
    throw PlotError(std::string(option) + ": expected " + std::string(form) + ", found " +
                    Quote(value) + ": " + reason);
  }
};

std::vector<std::string_view> Fields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t end = text.find(separator);
    fields.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return fields;
    text.remove_prefix(end + 1);
  }
}

double Number(std::string_view text, std::string_view field, const Refusal& refusal) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const std::string name(field);
  if (text.empty() || end != text.data() + text.size() ||
      (error != std::errc{} && error != std::errc::result_out_of_range)) {
    refusal.Because(name + " is not a number");
  }
  if (error != std::errc{}) refusal.Because(name + " is out of the range of numbers");
  if (!std::isfinite(value)) refusal.Because(name + " is not finite");
  if (value < 0) refusal.Because(name + " is negative");
  return value + 0.0;  // -0 as 0
}

double Efficiency(std::string_view text, const Refusal& refusal) {
  const double value = Number(text, "η", refusal);
  if (!(value > 0 && value <= 1)) refusal.Because("η is not above 0 and at most 1");
  return value;
}

// A placement's name follows the rule of a label (PlainNameFault).
std::string Name(std::string_view text, const Refusal& refusal) {
  if (text.empty()) refusal.Because("the name is empty");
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

void CheckFieldCount(const std::vector<std::string_view>& fields, std::size_t least,
                     std::size_t most, const Refusal& refusal) {
  if (fields.size() < least) refusal.Because("a field is missing");
  if (fields.size() > most) refusal.Because("it has too many fields");
}

void AddPlant(const std::string& value, plan::PlacementOptions& options) {
  const Refusal refusal{kPlant, kPlantForm, value};
  const auto fields = Fields(value, ':');
  CheckFieldCount(fields, 3, 3, refusal);
  plan::Plant plant{Name(fields[0], refusal), Number(fields[1], "N", refusal), 0.0};
  const auto energies = Fields(fields[2], '/');
  CheckFieldCount(energies, 1, 2, refusal);
  const bool apart = energies.size() == 2;
  plant.energy = Number(energies[0], apart ? "AWINTER" : "A", refusal);
  options.winter.push_back(plant);
  if (apart) plant.energy = Number(energies[1], "ASUMMER", refusal);
  options.summer.push_back(std::move(plant));
}

void AddPumped(const std::string& value, plan::PlacementOptions& options) {
  const Refusal refusal{kPumped, kPumpedForm, value};
  const auto fields = Fields(value, ':');
  CheckFieldCount(fields, 4, 5, refusal);
  plan::PumpedStorage storage{Name(fields[0], refusal), Number(fields[1], "NG", refusal),
                              Number(fields[2], "NP", refusal), Efficiency(fields[3], refusal),
                              std::nullopt};
  if (fields.size() == 5) storage.generationLimit = Number(fields[4], "AMAX", refusal);
  options.winter.push_back(storage);
  options.summer.push_back(std::move(storage));
}

double ThermalMinimum(const std::string& value) {
  const Refusal refusal{kThermalMinimum, kThermalMinimumForm, value};
  const double share = Number(value, "K", refusal);
  if (!(share > 0 && share < 1)) refusal.Because("K is not above 0 and below 1");
  return share;
}

plan::ShaveRequest ShaveLevel(const std::string& value) {
  const Refusal refusal{kShave, kShaveForm, value};
  const auto fields = Fields(value, ':');
  CheckFieldCount(fields, 1, 2, refusal);
  plan::ShaveRequest shave{Number(fields[0], "L", refusal), 1.0};
  if (!(shave.level > 0)) refusal.Because("L is not above 0");
  if (fields.size() == 2) shave.efficiency = Efficiency(fields[1], refusal);
  return shave;
}

}  // namespace

bool TakePlacementArgument(std::span<const std::string> args, std::size_t& i,
                           PlacementArguments& given) {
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

plan::PlacementOptions PlacementOptionsOf(const PlacementArguments& given) {
  plan::PlacementOptions options;
  for (const auto& [option, value] : given.placements) {
    if (option == kPlant) {
      AddPlant(value, options);
    } else {
      AddPumped(value, options);
    }
  }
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
