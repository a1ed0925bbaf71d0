#include "run/run_load_study.h"

#include <cstring>

#include "calc/load_study.h"
#include "console/read_status.h"
#include "console/units/units.h"
#include "run/load_warning.h"
#include "run/report/report_tables.h"

namespace loadgraph {
namespace {

// The run's record: static, so every field is zero when the program starts.
LoadStudy theStudy;

// The words of the line for an unfinished dialogue, by question.
constexpr const char* kQuestionWords[] = {"", "the region", "the annual maximum load",
                                          "the hours of use"};

char* Append(char* out, const char* text) {
  const std::size_t length = std::strlen(text);
  std::memcpy(out, text, length);
  return out + length;
}

// "loadgraph: the input ended at the question of the region; no report was
// written", CR LF like the program's other lines on standard error, in one
// write.
void NoteUnfinishedDialogue(const DialogueEnd& dialogue) {
  char line[160];
  char* out = Append(line, "loadgraph: ");
  out = Append(
      out, dialogue.status == kKeyboardReadFailed ? "reading the input failed" : "the input ended");
  out = Append(out, " at the question of ");
  out = Append(out, kQuestionWords[static_cast<int>(dialogue.stoppedAt)]);
  out = Append(out, "; no report was written\r\n");
  WriteToStandardError(line, static_cast<std::size_t>(out - line));
}

}  // namespace

DialogueEnd RunLoadStudy(LoadStudy& study) {
  const DialogueEnd dialogue = AskInputs(BeginOutput(ConsoleUnit), KeyboardFor(KeyboardUnit),
                                         study.regionCode, study.peakLoad, study.peakHours);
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

DialogueEnd RunLoadStudy() {
  return RunLoadStudy(theStudy);
}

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

int EndLoadStudy(const DialogueEnd& dialogue) {
  return EndLoadStudy(dialogue, theStudy);
}

}  // namespace loadgraph
