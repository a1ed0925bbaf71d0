#pragma once

#include <array>
#include <optional>

#include "plan/calendar.h"
#include "plan/year.h"
#include "plan/year_plants.h"

namespace loadgraph::plan {

// The thermal plants of a plan: what is installed, and what is out for
// repairs month by month.
struct ThermalPlan {
  std::optional<double> installed;            // MW
  std::array<double, kMonths> maintenance{};  // MW, month j at j - 1
};

// The balance of capacity of month j on its day of the larger maximum.
struct MonthBalance {
  int month = 0;  // 1..12
  DayType day = DayType::working;
  double maximum = 0.0;         // MW
  double reserve = 0.0;         // the plan's reserve share x maximum
  double plantsWorking = 0.0;   // the plants' working capacities (pumped: generating)
  double plantsSpare = 0.0;     // installed less working
  double thermalWorking = 0.0;  // the highest load left for thermal plants
  double maintenance = 0.0;
  // thermal working + maintenance + max(0, reserve - plants' spare)
  double thermalNeeded = 0.0;
  std::optional<double> thermalInstalled;
  std::optional<double> surplus;  // installed - needed
};

struct YearBalance {
  std::array<MonthBalance, kMonths> months{};
  int neededMonth = 1;  // the largest need, the earliest of equal ones
  double thermalNeeded = 0.0;
  std::optional<int> smallestSurplusMonth;  // with thermal installed: the earliest of equal ones
};

YearBalance BalanceYear(const StudyYear& year, const PlacedYear& placed, double reserveShare,
                        const ThermalPlan& thermal);

}  // namespace loadgraph::plan
