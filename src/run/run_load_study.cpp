#include "run/run_load_study.h"

#include <string_view>

#include "calc/load_study.h"
#include "console/read_status.h"
#include "console/units/end_of_run.h"
#include "console/units/units.h"
#include "run/error_line.h"
#include "run/load_warning.h"
#include "run/report/report_tables.h"

namespace loadgraph {
namespace {

// The run's record: static, so every field is zero when the program starts.
LoadStudy theStudy;

// The words of the line for an unfinished dialogue, by question.
constexpr std::string_view kQuestionWords[] = {"", "the region", "the annual maximum load",
                                               "the hours of use"};

// "loadgraph: the input ended at the question of the region; no report was
// written", CR LF like the program's other lines on standard error, in one
// write.
void NoteUnfinishedDialogue(const DialogueEnd& dialogue) {
  ErrorLine line;
  line.Add("loadgraph: ");
  line.Add(dialogue.status == kKeyboardReadFailed ? "reading the input failed" : "the input ended");
  line.Add(" at the question of ");
  line.Add(kQuestionWords[static_cast<int>(dialogue.stoppedAt)]);
  line.Add("; no report was written\r\n");
  WriteToStandardError(line.text, line.length);
}

// The stages of a run on a given study record, which must be zero at the
// start.
DialogueEnd RunLoadStudy(LoadStudy& study, const GivenAnswers& given) {
  const DialogueEnd dialogue = AskInputs(BeginOutput(ConsoleUnit), KeyboardFor(KeyboardUnit),
                                         study.regionCode, study.peakLoad, study.peakHours, given);
  // Without all three answers there is no study to report: the report unit
  // is never connected, so no file is created or emptied and no device is
  // opened.
  if (!Completed(dialogue)) return dialogue;
  // The calculation writes nothing, so the whole study is computed before
  // the report unit is connected by the annual table's first record.
  ComputeLoadStudy(study);
  WriteAnnualTable(BeginOutput(ReportUnit), study);
  WriteDailyTable(BeginOutput(ReportUnit), study);
  return dialogue;
}

// The end of a run on a given study record.
int EndLoadStudy(const DialogueEnd& dialogue, const LoadStudy& study) {
  // The screen's open line is ended first, so that on a terminal the line
  // on standard error begins a line of its own; and the report is closed,
  // so that a report on ERR ends before the warning.
  const int closed = EndOfRun();
  if (Completed(dialogue)) {
    if (closed == 0) WarnOfLoadAboveMaximum(study);
    return closed;
  }
  NoteUnfinishedDialogue(dialogue);
  return closed != 0 ? closed : kUnfinishedDialogueStatus;
}

}  // namespace

DialogueEnd RunLoadStudy(const GivenAnswers& given) {
  return RunLoadStudy(theStudy, given);
}

int EndLoadStudy(const DialogueEnd& dialogue) {
  return EndLoadStudy(dialogue, theStudy);
}

}  // namespace loadgraph
