#pragma once

#include "calc/load_study.h"
#include "console/record_sink.h"

namespace loadgraph {

// The annual table in one write statement: each month's number, maximum and
// average load, three values a month.
void WriteAnnualTable(const RecordSink& sink, const LoadStudy& study);

// The daily table: its heading, 24 rows and the closing rule, one statement
// each. Row k holds hour k of both daily graphs and point k of both integral
// curves, as the study holds them.
void WriteDailyTable(const RecordSink& sink, const LoadStudy& study);

}  // namespace loadgraph
