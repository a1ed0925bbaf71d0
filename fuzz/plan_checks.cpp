#include "plan_checks.h"

#include <cmath>
#include <string>
#include <vector>

#include "console/utf8.h"
#include "plan_cli/plan_file.h"
#include "plan_cli/plan_studies.h"
#include "plot/layout/plan_page.h"
#include "plot/read/plot_error.h"
#include "plot/recover/recovery.h"
#include "plot/tables/csv_table.h"
#include "plot/tables/plan_tables.h"
#include "plot/tables/summary_text.h"
#include "plot_checks.h"

namespace fuzzing {
namespace {

using namespace loadgraph;

constexpr std::string_view kName = "plan.toml";

// "plan.toml:LINE:COLUMN: ", the line and the column whole numbers from 1.
bool Placed(std::string_view message) {
  if (!message.starts_with(kName) || message.size() <= kName.size()) return false;
  std::size_t at = kName.size();
  for (int part = 0; part < 2; ++part) {
    if (at >= message.size() || message[at] != ':') return false;
    const std::size_t digits = ++at;
    while (at < message.size() && message[at] >= '0' && message[at] <= '9') ++at;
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
  // Each study's page laid out (not drawn), every coordinate finite.
  for (const plot::PlannedStudy& study : planned) {
    const plot::PageLayout page =
        plot::LayOutPlanPage(study, kName, 1600, 1000, plot::FixedAdvance(0.6));
    for (const plot::Panel& panel : page.panels) {
      for (const plot::Line& line : panel.lines) {
        for (const plot::Point& p : line.points) {
          if (!std::isfinite(p.x) || !std::isfinite(p.y)) Broken("a line of a page not finite");
        }
      }
      for (const plot::Area& area : panel.areas) {
        for (const auto& polygon : area.polygons) {
          for (const plot::Point& p : polygon) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) Broken("an area of a page not finite");
          }
        }
      }
    }
  }
  std::vector<plot::Study> named;
  for (const plot::PlannedStudy& study : planned) named.push_back(study.study);
  const std::string summary = plot::LinesText(named, plot::PlanSummaryLines(planned));
  if (!IsUtf8(summary)) Broken("the summary is not UTF-8", summary);
}

}  // namespace

void CheckPlan(std::string_view bytes) {
  try {
    const plan_cli::Plan plan = plan_cli::ParsePlan(bytes, kName, "");
    std::vector<std::string> warnings;
    const std::vector<plot::Study> studies = plan_cli::PlanStudies(plan, kName, Report, warnings);
    // A plan of many studies is as good as one of a few, and slower.
    if (studies.size() > 4) return;
    CheckTables(plan_cli::PlannedStudies(plan, studies, warnings));
  } catch (const plan_cli::PlanErrors& errors) {
    CheckMessages(errors);
  }
}

}  // namespace fuzzing
