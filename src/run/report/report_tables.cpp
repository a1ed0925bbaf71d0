/*
 * Prints a finished study as two tables, passing its values one at a time to a FormatWriter
 * between BeginWrite and EndWrite. The study is only read, so it must be computed beforehand.
 */
#include "run/report/report_tables.h"

#include "console/format/format_writer.h"
#include "console/format/report_formats.h"

namespace loadgraph {

void WriteAnnualTable(const RecordSink& sink, const LoadStudy& study) {
  FormatWriter writer;
  BeginWrite(writer, sink, AnnualTableFormat);
  // One writer spans the whole loop, so 12 x 3 = 36 values go out before the single EndWrite.
  for (int month = 1; month <= 12; ++month) {
    PutInteger(writer, month);
    PutReal(writer, study.monthlyPeak(month));
    PutReal(writer, study.monthlyMean(month));
  }
  EndWrite(writer);
}

namespace {

// Row k: hour k of both daily graphs, then the k-th point of both integral
// curves in ascending order of level.
void WriteDailyRow(const RecordSink& sink, const LoadStudy& study, int k) {
  // Curve points run by level, not by hour: row 1 sets hour 1's load beside the day's lowest
  // level.
  const IntegralCurvePoint& winter = study.winterCurve(k);
  const IntegralCurvePoint& summer = study.summerCurve(k);
  FormatWriter writer;
  BeginWrite(writer, sink, DailyRowFormat);
  PutInteger(writer, k);
  PutReal(writer, study.winterHourly(k));
  PutReal(writer, study.summerHourly(k));
  PutReal(writer, winter.level);
  PutReal(writer, winter.energy);
  PutReal(writer, summer.level);
  PutReal(writer, summer.energy);
  EndWrite(writer);
}

}  // namespace

void WriteDailyTable(const RecordSink& sink, const LoadStudy& study) {
  WriteFormat(sink, DailyHeadingFormat);
  // Hours and curve points both count from 1.
  for (int k = 1; k <= 24; ++k) WriteDailyRow(sink, study, k);
  WriteFormat(sink, DailyClosingFormat);
}

}  // namespace loadgraph
