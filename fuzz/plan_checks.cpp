/*
 * Runs arbitrary bytes through the plan's whole path and stops the process at the first broken
 * rule. A plan that is refused has its messages checked for form; one that is taken has its
 * studies made, their years planned and the resulting tables compared with row counts and sums
 * worked out here. Reports named by a plan come from a callback that makes them in memory, so no
 * report file is opened.
 */
#include "plan_checks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "console/utf8.h"
#include "plan_cli/plan_file.h"
#include "plan_cli/plan_studies.h"
#include "plot/read/plot_error.h"
#include "plot/recover/recovery.h"
#include "plot/tables/csv_table.h"
#include "plot/tables/plan_tables.h"
#include "plot/tables/summary_text.h"
#include "plot_checks.h"

namespace fuzzing {
namespace {

using namespace loadgraph;

// Given to the parser as the plan's name and expected back at the head of each message.
constexpr std::string_view kName = "plan.toml";

// "plan.toml:LINE:COLUMN: ", the line and the column whole numbers from 1.
bool Placed(std::string_view message) {
  // The size test also refuses a message that is nothing but the name.
  if (!message.starts_with(kName) || message.size() <= kName.size()) return false;
  std::size_t at = kName.size();
  for (int part = 0; part < 2; ++part) {
    if (at >= message.size() || message[at] != ':') return false;
    const std::size_t digits = ++at;
    while (at < message.size() && message[at] >= '0' && message[at] <= '9') ++at;
    // No digits or a leading zero fails, which also rules out zero itself: "plan.toml:3:14: "
    // passes, "plan.toml:3:0: " does not.
    if (at == digits || message[digits] == '0') return false;
  }
  return message.substr(at).starts_with(": ");
}

void CheckMessages(const plan_cli::PlanErrors& errors) {
  if (errors.messages.empty()) Broken("a plan refused without a message");
  for (const std::string& message : errors.messages) {
    if (!IsUtf8(message)) Broken("a message is not UTF-8", message);
    if (message.find('\n') != std::string::npos) Broken("a message of two lines", message);
    if (!Placed(message)) Broken("a message that names no place of the plan", message);
  }
}

plot::Study Report(const std::string& path, std::vector<std::string>&) {
  // CheckPlan catches only PlanErrors, so this error has to reach it as one for the plan to count
  // as refused.
  if (path.ends_with(".missing")) throw plot::PlotError(path + ": cannot open: missing");
  plot::Study study = plot::PrintedStudy({2, 60000, 6000});
  study.inputs.reset();
  study.path = path;
  return study;
}

void CheckTables(const std::vector<plot::PlannedStudy>& planned) {
  const std::size_t studies = planned.size();
  std::size_t hours = 0;
  for (const plot::PlannedStudy& study : planned) hours += study.year.hourly.size();
  // Three studies must give 36 rows of months and 36 of balance; the hourly tables follow the
  // hours actually built, so years of either length fit.
  const std::pair<plot::PlanTable, std::size_t> rows[] = {
      {plot::PlanTable::months, 12 * studies},
      {plot::PlanTable::balance, 12 * studies},
      {plot::PlanTable::year, hours},
      {plot::PlanTable::ldc, hours},
  };
  for (const auto& [table, count] : rows) {
    if (plot::PlanTableOf(table, planned).rows.size() != count) Broken("a table lost rows");
  }
  const std::string csv =
      plot::CsvText(plot::PlanTableOf(plot::PlanTable::energy, planned), plot::CsvSeparator::comma);
  if (!IsUtf8(csv)) Broken("the energy table is not UTF-8", csv);
  std::vector<plot::Study> named;
  for (const plot::PlannedStudy& study : planned) named.push_back(study.study);
  // The screening's options make up each study's thermal curve.
  for (const plot::PlannedStudy& study : planned) {
    if (!study.mix.screening) continue;
    const loadgraph::plan::Screening& screening = *study.mix.screening;
    double capacity = screening.unserved ? screening.unserved->capacity : 0;
    for (const auto& row : screening.rows) capacity += row.capacity;
    // The first value is taken as the peak, so the curve must not be empty; a negative one counts
    // as zero capacity.
    const double peak = std::max(study.placed.thermalCurve.front(), 0.0);
    // The tolerance is relative with a floor: 0.05 at a peak of 50000, 1e-6 at zero. Written as a
    // negated comparison, it also catches a NaN.
    if (!(std::fabs(capacity - peak) <= 1e-6 * std::max(peak, 1.0))) {
      Broken("the screening's capacities are not the curve's peak");
    }
  }
  for (const plot::PlanTable table :
       {plot::PlanTable::screening, plot::PlanTable::adequacy, plot::PlanTable::outageTable}) {
    const std::string text =
        plot::CsvText(plot::PlanTableOf(table, planned), plot::CsvSeparator::comma);
    if (!IsUtf8(text)) Broken("a table of the mix is not UTF-8", text);
  }
  const std::string summary = plot::LinesText(named, plot::PlanSummaryLines(planned));
  if (!IsUtf8(summary)) Broken("the summary is not UTF-8", summary);
}

}  // namespace

void CheckPlan(std::string_view bytes) {
  try {
    const plan_cli::Plan plan = plan_cli::ParsePlan(bytes, kName, "");
    std::vector<std::string> warnings;
    // Studies are made before the limit on their number applies, so errors raised here are checked
    // for large plans too.
    const std::vector<plot::Study> studies = plan_cli::PlanStudies(plan, kName, Report, warnings);
    // A plan of many studies is as good as one of a few, and slower.
    if (studies.size() > 4) return;
    CheckTables(plan_cli::PlannedStudies(plan, studies, warnings));
  } catch (const plan_cli::PlanErrors& errors) {
    CheckMessages(errors);
  }
}

}  // namespace fuzzing
