/*
 * Sets the thermal capacity each month needs against what is installed and picks out the year's
 * tightest months. BalanceYear fills the months in order through BalanceMonth, which reads a
 * single placed day, that of the month's peak, and keeps the largest need and the smallest surplus
 * as it goes.
 */
#include "plan/balance.h"

#include <algorithm>

namespace loadgraph::plan {
namespace {

MonthBalance BalanceMonth(const MonthOfYear& month, const PlacedMonth& placed, double reserveShare,
                          const ThermalPlan& thermal) {
  MonthBalance balance;
  balance.month = month.month;
  balance.day = month.peakDay;
  const DayPlacements& day = PlacedOn(placed, month.peakDay);
  balance.maximum = month.maximum;
  balance.reserve = reserveShare * month.maximum;
  for (const Placement& placement : day.placements) {
    balance.plantsWorking += placement.working;
    balance.plantsSpare += placement.reserve;
  }
  balance.thermalWorking = day.thermal.maximum;
  balance.maintenance = thermal.maintenance[month.month - 1];
  // The plants' spare capacity covers the reserve first and the thermal units carry only the rest:
  // a reserve of 50 MW against 30 MW spare adds 20, while 80 MW spare adds 0 rather than lowering
  // the need.
  balance.thermalNeeded = balance.thermalWorking + balance.maintenance +
                          std::max(0.0, balance.reserve - balance.plantsSpare);
  // Without an installed figure both optionals stay empty, and the year then names no month of
  // smallest surplus.
  if (thermal.installed) {
    balance.thermalInstalled = *thermal.installed;
    balance.surplus = *thermal.installed - balance.thermalNeeded;
  }
  return balance;
}

}  // namespace

YearBalance BalanceYear(const StudyYear& year, const PlacedYear& placed, double reserveShare,
                        const ThermalPlan& thermal) {
  YearBalance result;
  for (int number = 1; number <= kMonths; ++number) {
    const int j = number - 1;
    const MonthBalance& balance = result.months[j] =
        BalanceMonth(year.months[j], placed.months[j], reserveShare, thermal);
    // Strictly beyond, so that of equal months the earliest stays.
    if (number == 1 || balance.thermalNeeded > result.thermalNeeded) {
      result.neededMonth = number;
      result.thermalNeeded = balance.thermalNeeded;
    }
    if (balance.surplus &&
        (!result.smallestSurplusMonth ||
         *balance.surplus < *result.months[*result.smallestSurplusMonth - 1].surplus))
      result.smallestSurplusMonth = number;
  }
  return result;
}

}  // namespace loadgraph::plan
