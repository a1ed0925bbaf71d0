/*
 * Builds the ordered list of named tables that a workbook is written from. Each loop follows a
 * table of names, whose order becomes the order of the sheets. Both overloads for studies start
 * from the same basic sheets, and the placement one appends its own after them. A plan's list is
 * built separately and closes with its summary.
 */
#include "plot/workbook/workbook_sheets.h"

#include "plot/tables/mix_tables.h"
#include "plot/tables/placement_summary.h"
#include "plot/tables/placement_tables.h"
#include "plot/tables/plan_tables.h"
#include "plot/tables/study_tables.h"

namespace loadgraph::plot {
namespace {

// Only the summary takes the lines of `more`; the other tables depend on the studies alone.
std::vector<Sheet> Sheets(std::span<const Study> studies, std::span<const SummaryLine> more) {
  std::vector<Sheet> sheets;
  for (const StudyTableName& named : kStudyTableNames) {
    sheets.push_back({std::string(named.name), named.table == CsvTable::summary
                                                   ? SummaryTable(studies, more)
                                                   : MakeTable(studies, named.table)});
  }
  return sheets;
}

}  // namespace

std::vector<Sheet> WorkbookSheets(std::span<const Study> studies) {
  return Sheets(studies, {});
}

std::vector<Sheet> WorkbookSheets(std::span<const Study> studies,
                                  std::span<const PlacedStudy> placed,
                                  const plan::PlacementOptions& options) {
  std::vector<Sheet> sheets = Sheets(studies, PlacementSummaryLines(placed, options));
  for (const PlacementTableName& named : kPlacementTableNames) {
    // Without a level to shave to, this sheet is left out and the later ones move up.
    if (named.table == PlacementTable::shave && !options.shave) continue;
    sheets.push_back(
        {std::string(named.name), PlacementTableOf(named.table, studies, placed, options)});
  }
  return sheets;
}

std::vector<Sheet> PlanWorkbookSheets(std::span<const PlannedStudy> planned) {
  std::vector<Sheet> sheets;
  for (const PlanTableName& named : kPlanTableNames) {
    // The mix's sheets where a study has the mix.
    if (named.table == PlanTable::screening && !AnyScreening(planned)) continue;
    // One test decides both sheets, so they appear or are absent together.
    if ((named.table == PlanTable::adequacy || named.table == PlanTable::outageTable) &&
        !AnyAdequacy(planned)) {
      continue;
    }
    sheets.push_back({std::string(named.name), PlanTableOf(named.table, planned)});
  }
  // The summary's table takes plain studies, so they are copied out in the order of `planned`.
  std::vector<Study> studies;
  for (const PlannedStudy& study : planned) studies.push_back(study.study);
  sheets.push_back({"summary", LinesTable(studies, PlanSummaryLines(planned))});
  return sheets;
}

}  // namespace loadgraph::plot
