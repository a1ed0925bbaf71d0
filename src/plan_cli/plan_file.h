#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plan/calendar.h"
#include "plan_cli/mix_entries.h"
#include "plot/read/study.h"

namespace loadgraph::plan_cli {

// Where a key or a value stands in the plan, as toml++ counts: lines and
// columns from 1.
struct Position {
  int line = 1;
  int column = 1;

  friend auto operator<=>(const Position&, const Position&) = default;
};

using plan::Date;

// A [[study]]: its three inputs, or the report of loadgraph it is read from.
struct StudyEntry {
  std::optional<std::string> label;
  std::optional<plot::StudyInputs> inputs;
  // The report as written in the plan, and the path it is read from: as
  // written when absolute, else taken from the plan's folder.
  std::optional<std::string> report;
  std::string reportPath;
  Position at;        // the [[study]] header
  Position labelAt;   // the label's value, where one is given
  Position reportAt;  // the report's value, where one is given
};

enum class PlantKind { hydro, pumped };

// A plant's daily energy, in thousand MWh: one number for every month, a
// winter and a summer figure that the months are blended from, or one
// figure a month.
struct WinterSummer {
  double winter = 0.0;
  double summer = 0.0;

  friend bool operator==(const WinterSummer&, const WinterSummer&) = default;
};
using DailyEnergy = std::variant<double, WinterSummer, std::array<double, 12>>;

// A name in the plan with the place of its value, for the messages of what
// is checked once the studies are known.
struct Located {
  std::string text;
  Position at;
};

// A [[plant]], placed in this order in every day.
struct PlantEntry {
  std::string name;
  PlantKind kind = PlantKind::hydro;
  // Hydro: a capacity in MW, or a share of each study's annual maximum,
  // and its daily energy.
  std::optional<double> capacity;
  std::optional<double> share;
  DailyEnergy energy = 0.0;
  // Pumped storage: the capacities in MW, the cycle efficiency and the most
  // it generates in a day (thousand MWh).
  double generating = 0.0;
  double pumping = 0.0;
  double efficiency = 1.0;
  std::optional<double> limit;
  // The studies it is placed in, by name; none given: in every study.
  std::optional<std::vector<Located>> studies;
  Position at;      // the [[plant]] header
  Position nameAt;  // the name's value
};

struct ThermalEntry {
  std::optional<double> installed;          // MW
  std::array<double, 12> maintenance = {};  // MW out for repairs, by month
};

// A plan as its file gives it, checked key by key.
struct Plan {
  int year = 0;
  std::vector<Date> holidays;
  double reserve = 0.0;  // a share of each month's maximum
  std::vector<StudyEntry> studies;
  std::vector<PlantEntry> plants;
  std::optional<ThermalEntry> thermal;
  MixEntry mix;  // technologies, units and their terms
};

// What is wrong with a plan: one message a fault, in the order of the
// file, each "PLAN:LINE:COLUMN: KEY: what is wrong and what is expected".
struct PlanErrors : std::runtime_error {
  explicit PlanErrors(std::vector<std::string> all)
      : std::runtime_error(all.empty() ? std::string() : all.front()), messages(std::move(all)) {}
  std::vector<std::string> messages;
};

// A fault found at a place of the plan, before it is put into words with
// the plan's name.
struct Fault {
  Position at;
  std::string key;
  std::string what;
};

// Throws PlanErrors with every fault, sorted by their places in the file.
[[noreturn]] void ThrowFaults(std::vector<Fault> faults, std::string_view planName);

// A plan is a short text; anything longer is refused unread.
inline constexpr std::size_t kMostPlanBytes = 1 << 20;

// The plan of the text `bytes`, named `planName` in messages, whose reports
// are found from `folder` ("" for the working folder). Throws PlanErrors:
// for a syntax error alone (toml++'s message and place), else for every
// unknown key (with the nearest known key), value of a wrong type, out of
// range or not finite, missing key, date outside the year and repeated
// label or plant name.
Plan ParsePlan(std::string_view bytes, std::string_view planName, std::string_view folder);

// The folder that the reports of the plan at `path` are found from.
std::string PlanFolder(std::string_view path);

// The plan read from the file at `path` ("-": standard input) and parsed.
// A file that cannot be read throws plot::PlotError.
Plan ReadPlan(const std::string& path);

// "north", "centre", "south", "far south": the names of the regions in a
// plan, by code from 1.
std::string_view RegionKey(int regionCode);

}  // namespace loadgraph::plan_cli
