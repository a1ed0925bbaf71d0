#include "plot/tables/placed_studies.h"

#include <algorithm>

#include "plan/finite_figures.h"
#include "plan/rounding.h"
#include "plot/read/number_text.h"
#include "plot/read/plot_error.h"
#include "plot/read/report_file.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plot {
namespace {

// Why a day's loads take no placement, naming the first hour at fault; empty
// when they do.
std::optional<std::string> Fault(const std::array<Reading, 24>& hourly) {
  for (std::size_t hour = 0; hour < hourly.size(); ++hour) {
    const std::string which = "its load of hour " + std::to_string(hour + 1);
    if (!hourly[hour]) return which + " is missing";
    if (*hourly[hour] < 0) return which + " is negative";
  }
  return std::nullopt;
}

// The study as warnings name it: by its name, or while it has none by its
// report.
std::string WarnedName(const Study& study) {
  return study.name.empty() ? ReportName(study.path) : ShownText(study.name);
}

std::string PowerText(double megawatts) {
  return ExactText(plan::RoundedPower(megawatts)) + " MW";
}

std::string EnergyText(double thousandMWh) {
  return ExactText(plan::RoundedEnergy(thousandMWh)) + " thousand MWh";
}

// "the plant ГЭС", "the pumped-storage plant ГАЭС", with the name as
// messages show it.
std::string Named(plan::PlacementKind kind, const std::string& name) {
  return std::string(kind == plan::PlacementKind::plant ? "the plant "
                                                        : "the pumped-storage plant ") +
         ShownText(name);
}

// A capacity above the study's annual maximum is more than any day of the
// study can give work to: given in MW for other studies, or as too large a
// share.
void WarnOfCapacities(const Study& study, std::span<const plan::PlacementRequest> requests,
                      double maximum, std::vector<std::string>& warnings) {
  const auto warn = [&](const std::string& what, double capacity) {
    if (plan::RoundedPower(capacity) <= plan::RoundedPower(maximum)) return;
    warnings.push_back(WarnedName(study) + ": warning: " + what + " of " + PowerText(capacity) +
                       ", above the annual maximum of " + PowerText(maximum));
  };
  for (const plan::PlacementRequest& request : requests) {
    if (const plan::Plant* plant = std::get_if<plan::Plant>(&request)) {
      warn(Named(plan::PlacementKind::plant, plant->name) + " has a capacity", plant->capacity);
    } else {
      const plan::PumpedStorage& storage = std::get<plan::PumpedStorage>(request);
      const std::string named = Named(plan::PlacementKind::pumped, storage.name);
      warn(named + " has a generating capacity", storage.generating);
      warn(named + " has a pumping capacity", storage.pumping);
    }
  }
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  }
  return text;
}

// The hours as a list of runs: "3", "1-4 and 22-24".
std::string HoursText(const std::vector<int>& hours) {
  std::vector<std::string> runs;
  for (std::size_t i = 0; i < hours.size();) {
    std::size_t end = i;
    while (end + 1 < hours.size() && hours[end + 1] == hours[end] + 1) ++end;
    runs.push_back(std::to_string(hours[i] + 1) +
                   (end > i ? "-" + std::to_string(hours[end] + 1) : std::string()));
    i = end + 1;
  }
  return (hours.size() == 1 ? "hour " : "hours ") + Listed(runs);
}

// The hours in which a placement takes load that pumping added: its output
// there is more than the original day's columns that it takes.
std::vector<int> HoursOnPumpedLoad(const plan::Placement& later, const plan::Placement& pumping,
                                   double tolerance) {
  std::vector<double> fromColumns(later.output.size(), 0.0);
  for (const plan::Strip& strip : later.strips) {
    fromColumns[static_cast<std::size_t>(strip.hour)] += strip.upper - strip.lower;
  }
  std::vector<int> hours;
  for (std::size_t hour = 0; hour < later.output.size(); ++hour) {
    if (pumping.output[hour] < 0 && later.output[hour] - fromColumns[hour] > tolerance) {
      hours.push_back(static_cast<int>(hour));
    }
  }
  return hours;
}

// What of a day's placements works against what was asked: a plant that
// places none of its energy, and a placement that generates into the load
// that a pumped-storage plant before it adds by pumping, which serves no
// consumer: placed before that plant, it would take the day's own load.
void WarnOfDay(const Study& study, StudyDay day, const plan::DayPlacements& placed,
               std::vector<std::string>& warnings) {
  const std::string where =
      WarnedName(study) + ": warning: the " + std::string(DayName(day)) + " day: ";
  const double tolerance = 1e-9 * std::max(1.0, placed.zones.maximum);
  for (std::size_t i = 0; i < placed.placements.size(); ++i) {
    const plan::Placement& placement = placed.placements[i];
    if (placement.spill && plan::RoundedEnergy(*placement.spill) > 0 &&
        plan::RoundedEnergy(placement.energy) == 0) {
      warnings.push_back(where + Named(placement.kind, placement.name) + " spills all its " +
                         EnergyText(*placement.spill));
    }
    if (plan::RoundedEnergy(placement.zones.pumpedLoad) <= 0) continue;
    std::vector<int> hours;
    std::vector<std::string> pumping;
    for (std::size_t before = 0; before < i; ++before) {
      const plan::Placement& earlier = placed.placements[before];
      if (earlier.kind != plan::PlacementKind::pumped) continue;
      const std::vector<int> fed = HoursOnPumpedLoad(placement, earlier, tolerance);
      if (fed.empty()) continue;
      hours.insert(hours.end(), fed.begin(), fed.end());
      pumping.push_back(ShownText(earlier.name));
    }
    if (pumping.empty()) continue;
    std::sort(hours.begin(), hours.end());
    hours.erase(std::unique(hours.begin(), hours.end()), hours.end());
    const bool one = pumping.size() == 1;
    warnings.push_back(
        where + Named(placement.kind, placement.name) + " generates in " + HoursText(hours) +
        ", in which " + (one ? "the pumped-storage plant " : "the pumped-storage plants ") +
        Listed(pumping) + (one ? " pumps" : " pump") + ", and so serves load that pumping added (" +
        EnergyText(placement.zones.pumpedLoad) + " of its energy): place " +
        ShownText(placement.name) + " before " + Listed(pumping));
  }
}

PlacedDay PlaceDay(const Study& study, StudyDay day, const plan::PlacementOptions& options,
                   std::span<const plan::PlacementRequest> requests,
                   std::vector<std::string>& warnings) {
  PlacedDay placed;
  const auto loads = plan::PlaceableLoads(HourlyLoads(study, day));
  if (!loads) {
    // A report holds finite numbers only, so a day refused is one with a
    // field of asterisks or a negative load.
    warnings.push_back(
        ReportName(study.path) + ": warning: the " + std::string(DayName(day)) +
        " day is not placed: " + Fault(HourlyLoads(study, day)).value_or("a load is not finite"));
    return placed;
  }
  placed.placed = plan::PlaceAll(*loads, requests, options.thermalMinimum);
  if (options.shave) {
    placed.shaving = plan::Shave(*loads, options.shave->level, options.shave->efficiency);
  }
  // Every output takes the placement's figures from here, and a figure that
  // is not finite has no text a table or a picture could give it. The
  // options' ranges keep them finite; should one not be, nothing is written.
  if (!plan::AllFinite(*placed.placed) || (placed.shaving && !plan::AllFinite(*placed.shaving))) {
    throw PlotError(ReportName(study.path) + ": the " + std::string(DayName(day)) +
                    " day: the placement gives a figure that is not finite");
  }
  WarnOfDay(study, day, *placed.placed, warnings);
  return placed;
}

// The study's days placed, their capacities given as shares sized by its
// annual maximum. Without a maximum such a study has no day placed.
PlacedStudy PlaceStudy(const Study& study, const plan::PlacementOptions& options,
                       std::vector<std::string>& warnings) {
  PlacedStudy days;
  const Reading maximum = AnnualMaximum(study);
  if (!maximum && plan::AnyShare(options.capacities)) {
    for (const StudyDay day : kStudyDays) {
      warnings.push_back(ReportName(study.path) + ": warning: the " + std::string(DayName(day)) +
                         " day is not placed: a capacity is a share of the annual maximum, "
                         "and January's maximum is missing");
    }
    return days;
  }
  for (const StudyDay day : kStudyDays) {
    const std::vector<plan::PlacementRequest> requests =
        plan::SizedRequests(RequestsOf(options, day), options.capacities, maximum.value_or(0));
    if (day == StudyDay::winter && maximum) WarnOfCapacities(study, requests, *maximum, warnings);
    days.days[static_cast<std::size_t>(day)] = PlaceDay(study, day, options, requests, warnings);
  }
  return days;
}

}  // namespace

std::string_view DayName(StudyDay day) {
  return day == StudyDay::winter ? "winter" : "summer";
}

const std::vector<plan::PlacementRequest>& RequestsOf(const plan::PlacementOptions& options,
                                                      StudyDay day) {
  return day == StudyDay::winter ? options.winter : options.summer;
}

const std::string& RequestName(const plan::PlacementRequest& request) {
  return std::visit([](const auto& asked) -> const std::string& { return asked.name; }, request);
}

const std::array<Reading, 24>& HourlyLoads(const Study& study, StudyDay day) {
  return day == StudyDay::winter ? study.winterHourly : study.summerHourly;
}

std::vector<PlacedStudy> PlaceStudies(std::span<const Study> studies,
                                      const plan::PlacementOptions& options,
                                      std::vector<std::string>& warnings) {
  std::vector<PlacedStudy> placed;
  placed.reserve(studies.size());
  for (const Study& study : studies) placed.push_back(PlaceStudy(study, options, warnings));
  return placed;
}

TableNumber PlacedPower(double megawatts) {
  return {plan::RoundedPower(megawatts), 1};
}

TableNumber PlacedEnergy(double thousandMWh) {
  return {plan::RoundedEnergy(thousandMWh), 3};
}

TableNumber PlacedRatio(double ratio) {
  return {ratio, 3};
}

}  // namespace loadgraph::plot
