#pragma once

#include <cstdint>

#include "console/format/field_format.h"
#include "console/format/format_plan.h"
#include "console/record_sink.h"

namespace loadgraph {

// Room for the characters a writer gathers before handing them to its sink.
inline constexpr std::int32_t kWriterHeldRoom = 256;

// The state of one write statement, from BeginWrite to EndWrite. Values may
// be supplied over any number of calls in between; the walk keeps its place.
struct FormatWriter {
  RecordSink sink;
  FormatPlan plan;    // a copy: the steps themselves are constant data
  std::int32_t next;  // the next step of the plan
  // The characters of the current record not yet handed to the sink: they
  // go to it in one piece when the record ends, and whenever this space is
  // full.
  char held[kWriterHeldRoom];
  std::int32_t heldLength;
  bool noAdvance;       // the final walk passed a no-advance mark
  bool active = false;  // between BeginWrite and EndWrite
};

// Starts a statement on a record sink. Nothing is written yet. A format
// without a plan (Planned<>, format_plan.h) is an internal error.
void BeginWrite(FormatWriter& writer, const RecordSink& sink, const FieldFormat& format);

// Write everything up to the next field, which must be an integer field
// (respectively a fixed field), and place the value in it. A value of the
// wrong kind, or one too many for a format without a reversion point, is an
// internal error.
void PutInteger(FormatWriter& writer, std::int32_t value);
void PutReal(FormatWriter& writer, float value);

// The final walk: writes up to the next field or the end of the format and
// ends the last record, leaving it open when the walk passed a no-advance
// mark.
void EndWrite(FormatWriter& writer);

// A whole statement without values, as every screen of the dialogue is.
void WriteFormat(const RecordSink& sink, const FieldFormat& format);

}  // namespace loadgraph
