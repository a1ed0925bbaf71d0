#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plan/calendar.h"
#include "plan/placement.h"
#include "plan/year.h"

namespace loadgraph::plan {

enum class PlantKind { hydro, pumped };

// "hydro", "pumped".
std::string_view PlantKindName(PlantKind kind);

// A capacity in MW, or a share of each study's annual maximum.
struct Capacity {
  double value = 0.0;
  bool share = false;
};

double Megawatts(const Capacity& capacity, double annualMaximum);

// A plant of a plan, placed in every day of the year. A hydro plant has a
// capacity and a daily energy by month, the same on every day of a month;
// a pumped-storage plant generates and pumps at most its capacities, with
// its cycle efficiency, and generates at most its daily limit.
struct PlanPlant {
  std::string name;
  PlantKind kind = PlantKind::hydro;
  Capacity capacity;                     // hydro: N
  std::array<double, kMonths> energy{};  // hydro: thousand MWh a day, month j at j - 1
  Capacity generating;                   // pumped: NG
  Capacity pumping;                      // pumped: NP
  double efficiency = 1.0;               // pumped: 0 < eta <= 1
  std::optional<double> limit;           // pumped: thousand MWh a day
};

// A daily energy given for winter and summer, month by month:
// E_j = (1 - b_j) winter + b_j summer.
std::array<double, kMonths> MonthlyEnergies(double winter, double summer);

// The request the day's placement takes for the plant in month j.
PlacementRequest RequestOf(const PlanPlant& plant, int month, double annualMaximum);

// The plants placed in order on both days of a month.
struct PlacedMonth {
  DayPlacements working;
  DayPlacements nonWorking;
};

const DayPlacements& PlacedOn(const PlacedMonth& month, DayType type);

// The plants in every day of the year: the 24 distinct days placed once
// each, and what is left for thermal plants in every hour.
struct PlacedYear {
  std::array<PlacedMonth, kMonths> months{};
  std::vector<double> thermal;       // MW, every hour of the year as StudyYear::hourly
  std::vector<double> thermalCurve;  // `thermal` from the highest down
};

PlacedYear PlacePlants(const StudyYear& year, std::span<const PlanPlant> plants,
                       double annualMaximum);

}  // namespace loadgraph::plan
