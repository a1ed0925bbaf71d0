#include "plot/placed/placed_studies.h"

#include "plan/finite_figures.h"
#include "plot/read/plot_error.h"
#include "plot/read/report_file.h"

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

PlacedDay PlaceDay(const Study& study, StudyDay day, const plan::PlacementOptions& options,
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
  placed.placed = plan::PlaceAll(*loads, RequestsOf(options, day), options.thermalMinimum);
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
  return placed;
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
  for (const Study& study : studies) {
    PlacedStudy days;
    for (const StudyDay day : kStudyDays) {
      days.days[static_cast<std::size_t>(day)] = PlaceDay(study, day, options, warnings);
    }
    placed.push_back(std::move(days));
  }
  return placed;
}

}  // namespace loadgraph::plot
