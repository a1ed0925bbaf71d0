// loadgraph-plan: reads a plan of studies and plants, builds every day of
// the year of each study from its report's figures, places the plants in
// every day and writes the monthly balance of capacity and energy, the year
// hour by hour and its load-duration curve as CSV, a workbook or the pages
// of the year and the balance of each study, or prints
// the summary. Every input is read and checked before anything is written;
// every failure ends the run with a message and exit status 2.
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "plan_cli/command_line.h"
#include "plan_cli/example_plan.h"
#include "plan_cli/help_text.h"
#include "plan_cli/plan_file.h"
#include "plan_cli/plan_studies.h"
#include "plot/draw/plan_picture.h"
#include "plot/files/output_file.h"
#include "plot/read/plot_error.h"
#include "plot/read/report_file.h"
#include "plot/read/report_reader.h"
#include "plot/read/shown_text.h"
#include "plot/tables/csv_table.h"
#include "plot/tables/plan_tables.h"
#include "plot/tables/summary_text.h"
#include "plot/workbook/workbook.h"
#include "plot/workbook/workbook_sheets.h"

namespace loadgraph::plan_cli {
namespace {

constexpr int kFailure = 2;
constexpr const char* kProgram = "loadgraph-plan: ";

void Warn(const std::vector<std::string>& warnings) {
  for (const std::string& warning : warnings) std::cerr << kProgram << warning << '\n';
}

// The page of a PNG or an SVG is one its study has: the screening needs
// the plan's technologies, the adequacy its units.
void CheckPage(const CommandLine& line, const std::vector<plot::PlannedStudy>& planned) {
  if (line.format == plot::OutputFormat::pdf || planned.size() != 1) return;
  const plot::PlannedStudy& study = planned.front();
  if (line.page == plot::PlanPage::screening && !study.mix.screening) {
    throw plot::PlotError(
        "--page screening: the plan has no [[technology]] tables; expected two or more, or "
        "another page");
  }
  if (line.page == plot::PlanPage::adequacy && !study.mix.adequacy) {
    throw plot::PlotError(
        "--page adequacy: the plan has no [[unit]] tables; expected one or more, or another "
        "page");
  }
}

std::string Output(const CommandLine& line, const std::vector<plot::PlannedStudy>& planned,
                   const plot::OutputTarget& target) {
  if (line.action == Action::summary) {
    std::vector<plot::Study> studies;
    for (const plot::PlannedStudy& study : planned) studies.push_back(study.study);
    return plot::LinesText(studies, plot::PlanSummaryLines(planned));
  }
  if (line.format == plot::OutputFormat::pdf || line.format == plot::OutputFormat::png ||
      line.format == plot::OutputFormat::svg) {
    CheckPage(line, planned);
    try {
      return plot::RenderPlanPictures(planned, {plot::ReportName(line.plan), line.page},
                                      line.picture);
    } catch (const plot::PictureError& error) {
      throw plot::PlotError(plot::ShownText(target.name) + ": cannot draw: " + error.what());
    }
  }
  if (line.format == plot::OutputFormat::csv) {
    return plot::CsvText(plot::PlanTableOf(line.table, planned), line.separator,
                         line.byteOrderMark);
  }
  try {
    return plot::WorkbookBytes(plot::PlanWorkbookSheets(planned));
  } catch (const plot::WorkbookError& error) {
    throw plot::PlotError(plot::ShownText(target.name) +
                          ": cannot make the workbook: " + error.what());
  }
}

int Run(const std::vector<std::string>& args) {
  plot::IgnoreFileSizeSignal();
  const CommandLine line = ParseCommandLine(args);
  if (line.action == Action::help || line.action == Action::version ||
      line.action == Action::example) {
    plot::WriteStandardOutput(line.action == Action::help      ? HelpText()
                              : line.action == Action::version ? VersionText()
                                                               : std::string(kExamplePlan));
    return 0;
  }
  // A picture or a workbook is bytes that a terminal cannot show.
  const bool binary = line.action == Action::output && line.format != plot::OutputFormat::csv;
  if (binary && !line.output && plot::StandardOutputIsTerminal()) {
    plot::RefuseTerminal(line.format == plot::OutputFormat::xlsx ? "workbook" : "picture");
  }
  // Settled before anything is read, so that a descriptor named is the
  // caller's; then neither the plan nor a report may be the output.
  const plot::OutputTarget target = plot::ChooseOutput(line.output, {});
  plot::RefuseAnInput(target, {line.plan}, "plan");
  const Plan plan = ReadPlan(line.plan);
  std::vector<std::string> reports;
  for (const StudyEntry& study : plan.studies) {
    if (study.report) reports.push_back(study.reportPath);
  }
  plot::RefuseAnInput(target, reports, "report");
  std::vector<std::string> warnings;
  const std::vector<plot::Study> studies = PlanStudies(
      plan, plot::ReportName(line.plan),
      [](const std::string& path, std::vector<std::string>& found) {
        return plot::ReadReport(path, found);
      },
      warnings);
  const std::vector<plot::PlannedStudy> planned = PlannedStudies(plan, studies, warnings);
  Warn(warnings);
  plot::WriteOutput(target, Output(line, planned, target));
  return 0;
}

}  // namespace
}  // namespace loadgraph::plan_cli

int main(int argc, char** argv) {
  try {
    return loadgraph::plan_cli::Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const loadgraph::plan_cli::PlanErrors& errors) {
    for (const std::string& message : errors.messages) {
      std::cerr << loadgraph::plan_cli::kProgram << message << '\n';
    }
  } catch (const loadgraph::plot::PlotError& error) {
    std::cerr << loadgraph::plan_cli::kProgram << error.what() << '\n';
  } catch (const std::bad_alloc&) {
    std::cerr << loadgraph::plan_cli::kProgram << "out of memory\n";
  }
  return loadgraph::plan_cli::kFailure;
}
