#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plan/placement.h"
#include "plan/placement_options.h"
#include "plan/zones.h"
#include "plot/read/study.h"

namespace loadgraph::plot {

// The two days of a study, in the order every table shows them.
enum class StudyDay { winter, summer };
constexpr std::array<StudyDay, 2> kStudyDays{StudyDay::winter, StudyDay::summer};

// "winter", "summer".
std::string_view DayName(StudyDay day);
const std::array<Reading, 24>& HourlyLoads(const Study& study, StudyDay day);

// The placements asked for on a day, and how each is named.
const std::vector<plan::PlacementRequest>& RequestsOf(const plan::PlacementOptions& options,
                                                      StudyDay day);
const std::string& RequestName(const plan::PlacementRequest& request);

// One day of a study with what was asked of it done. A day with a load
// missing or negative is not placed: it has neither placements nor a
// shaving.
struct PlacedDay {
  std::optional<plan::DayPlacements> placed;
  std::optional<plan::Shaving> shaving;  // with --shave
};

struct PlacedStudy {
  std::array<PlacedDay, 2> days;  // in the order of kStudyDays

  const PlacedDay& Of(StudyDay day) const { return days[static_cast<std::size_t>(day)]; }
};

// A level to shave to at or above the day's maximum leaves the store nothing
// to do.
inline bool NothingToShave(const plan::Shaving& shaving) {
  return shaving.power <= 0;
}

// What the tables and the summary's lines say of a day that is not placed,
// and of a level that leaves nothing to shave.
inline constexpr const char* kNotPlaced = "not placed";
inline constexpr const char* kNothingToShave = "nothing to shave";

// Every day of every study placed as the options ask. A day that cannot be
// placed adds a warning "NAME: warning: ..." naming the report, the day and
// the first hour at fault. Throws PlotError naming the report and the day
// when a figure of a day placed is not finite.
std::vector<PlacedStudy> PlaceStudies(std::span<const Study> studies,
                                      const plan::PlacementOptions& options,
                                      std::vector<std::string>& warnings);

}  // namespace loadgraph::plot
