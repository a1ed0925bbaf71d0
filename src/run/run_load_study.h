#pragma once

#include "run/ask_inputs.h"

namespace loadgraph {

// The exit status of a run whose dialogue stopped before its last answer.
inline constexpr int kUnfinishedDialogueStatus = 3;

// One run on the run's own study record, zero at the start: the dialogue
// (which does not ask the given answers), the calculation of the study, then
// the annual table and the daily table. A dialogue that stops before its
// last answer ends the run there, before the report unit is connected. The
// caller ends the run with EndLoadStudy.
DialogueEnd RunLoadStudy(const GivenAnswers& given);

// Closes the channels (EndOfRun) and gives the exit status. After an
// unfinished dialogue, one line on standard error says at which question
// the input stopped and that no report was written, and the status is
// kUnfinishedDialogueStatus (1 when closing failed with its diagnostic).
// After a complete run that closed cleanly, a line on standard error warns
// of loads above the annual maximum of the run's study
// (WarnOfLoadAboveMaximum).
int EndLoadStudy(const DialogueEnd& dialogue);

}  // namespace loadgraph
