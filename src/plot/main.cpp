// loadgraph-plot: reads reports written by loadgraph, then draws them as one
// page (PDF, PNG, SVG) or, with plants placed in their days, a page each;
// writes one of their tables as CSV or all of them as a workbook, or prints
// their summary figures. Each study is named by the inputs that reproduce
// its report (or by its --label or its file's name). Every input is read and
// checked before anything is written; every failure ends the run with a
// message and exit status 2.
#include <iostream>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "plot/cli/command_line.h"
#include "plot/cli/output_file.h"
#include "plot/cli/run_footer.h"
#include "plot/draw/picture.h"
#include "plot/read/plot_error.h"
#include "plot/read/report_reader.h"
#include "plot/read/shown_text.h"
#include "plot/recover/model_limits.h"
#include "plot/recover/study_names.h"
#include "plot/tables/csv_table.h"
#include "plot/tables/placed_studies.h"
#include "plot/tables/placement_summary.h"
#include "plot/tables/placement_tables.h"
#include "plot/tables/study_tables.h"
#include "plot/tables/summary_text.h"
#include "plot/workbook/workbook.h"
#include "plot/workbook/workbook_sheets.h"

namespace loadgraph::plot {
namespace {

constexpr int kFailure = 2;

std::vector<Study> ReadReports(const std::vector<std::string>& paths) {
  std::vector<Study> studies;
  for (const std::string& path : paths) {
    std::vector<std::string> warnings;
    studies.push_back(ReadReport(path, warnings));
    for (const std::string& warning : warnings) std::cerr << "loadgraph-plot: " << warning << '\n';
  }
  return studies;
}

// Every study's inputs recovered, its name given, and what of its loads lies
// beyond the model's limits noted for the page and warned of.
void Recognize(std::vector<Study>& studies, const std::vector<std::string>& labels) {
  RecoverStudies(studies);
  NameStudies(studies, labels);
  for (Study& study : studies) {
    for (LimitFinding& finding : FindModelLimits(study)) {
      std::cerr << "loadgraph-plot: " << ShownText(study.name) << ": warning: " << finding.warning
                << '\n';
      study.notes.push_back(std::move(finding.note));
      study.pageNotes.push_back(std::move(finding.pageNote));
    }
  }
}

// The studies' days placed as the command line asks, with a warning for
// each day that cannot be.
std::vector<PlacedStudy> Placed(const CommandLine& line, const std::vector<Study>& studies) {
  std::vector<std::string> warnings;
  std::vector<PlacedStudy> placed = PlaceStudies(studies, line.placement, warnings);
  for (const std::string& warning : warnings) std::cerr << "loadgraph-plot: " << warning << '\n';
  return placed;
}

// The summary gains the placement's lines when the placement is asked for.
std::string Summary(const CommandLine& line, const std::vector<Study>& studies) {
  if (!plan::AnyPlacementOption(line.placement)) return SummaryText(studies);
  const std::vector<PlacedStudy> placed = Placed(line, studies);
  return SummaryText(studies, PlacementSummaryLines(placed, line.placement),
                     PumpedLoadNotes(studies, placed));
}

std::string Csv(const CommandLine& line, const std::vector<Study>& studies) {
  const Table table = line.placementTable ? PlacementTableOf(*line.placementTable, studies,
                                                             Placed(line, studies), line.placement)
                                          : MakeTable(studies, line.table);
  return CsvText(table, line.separator, line.byteOrderMark);
}

// The workbook gains the placement's sheets when the placement is asked for.
std::string Workbook(const CommandLine& line, const std::vector<Study>& studies) {
  if (!plan::AnyPlacementOption(line.placement)) return WorkbookBytes(WorkbookSheets(studies));
  return WorkbookBytes(WorkbookSheets(studies, Placed(line, studies), line.placement));
}

std::string Output(const CommandLine& line, const std::vector<Study>& studies,
                   const OutputTarget& target) {
  if (line.action == Action::summary) return Summary(line, studies);
  if (line.format == OutputFormat::csv) return Csv(line, studies);
  if (line.format == OutputFormat::xlsx) {
    try {
      return Workbook(line, studies);
    } catch (const WorkbookError& error) {
      throw PlotError(ShownText(target.name) + ": cannot make the workbook: " + error.what());
    }
  }
  try {
    // The days placed as for the tables, when the picture shows them.
    const std::vector<PlacedStudy> placed =
        plan::DrawnOnPages(line.placement) ? Placed(line, studies) : std::vector<PlacedStudy>{};
    PictureOptions picture = line.picture;
    picture.footer = RunFooter();
    picture.placement = &line.placement;
    return RenderPicture(studies, picture, placed);
  } catch (const PictureError& error) {
    throw PlotError(ShownText(target.name) + ": cannot draw: " + error.what());
  }
}

int Run(const std::vector<std::string>& args) {
  IgnoreFileSizeSignal();
  const CommandLine line = ParseCommandLine(args);
  if (line.action == Action::help || line.action == Action::version) {
    WriteStandardOutput(line.action == Action::help ? HelpText() : VersionText());
    return 0;
  }
  // A picture or a workbook is bytes that a terminal cannot show.
  const bool binary = line.action == Action::output && line.format != OutputFormat::csv;
  if (binary && !line.output && StandardOutputIsTerminal()) {
    RefuseTerminal(line.format == OutputFormat::xlsx ? "workbook" : "picture");
  }
  const OutputTarget target = ChooseOutput(line.output, line.reports);
  std::vector<Study> studies = ReadReports(line.reports);
  Recognize(studies, line.labels);
  WriteOutput(target, Output(line, studies, target));
  return 0;
}

}  // namespace
}  // namespace loadgraph::plot

int main(int argc, char** argv) {
  try {
    return loadgraph::plot::Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const loadgraph::plot::PlotError& error) {
    std::cerr << "loadgraph-plot: " << error.what() << '\n';
  } catch (const std::bad_alloc&) {
    std::cerr << "loadgraph-plot: out of memory\n";
  }
  return loadgraph::plot::kFailure;
}
