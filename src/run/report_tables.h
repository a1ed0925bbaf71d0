#pragma once

#include "console/record_sink.h"
#include "run/load_study.h"

namespace loadgraph {

// The annual table in one write statement: each month's number, maximum and
// average load, three values a month.
void WriteAnnualTable(const RecordSink& sink, const LoadStudy& study);

// The daily table: its heading, 24 rows and the closing rule, one statement
// each. The integral curves are stepped while the rows are written: each row
// prints the current points, then both running energies move on, so the
// study's winterEnergy and summerEnergy end at the days' totals.
void WriteDailyTable(const RecordSink& sink, LoadStudy& study);

}  // namespace loadgraph
