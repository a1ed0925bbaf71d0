#pragma once

#include "run/load_study.h"

namespace loadgraph {

// One run: the dialogue, the region, the annual graph and its table, the
// daily graphs, their ranking and the daily table with the integral curves.
// The caller ends the run with EndOfRun.
void RunLoadStudy();

// The same stages on a given study record, which must be zero at the start.
void RunLoadStudy(LoadStudy& study);

}  // namespace loadgraph
