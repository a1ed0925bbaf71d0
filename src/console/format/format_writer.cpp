#include "console/format/format_writer.h"

#include <cstring>

#include "console/format/overwrite_block.h"
#include "console/format/render_number.h"
#include "console/internal_error.h"

namespace loadgraph {

namespace {

static_assert(kMaxPlanRun + kMaxFieldWidth <= kWriterHeldRoom,
              "a step's text and its field fit the gathering space");
static_assert(kPlanBlock == kOverwriteBlock && kMaxFieldWidth >= kOverwriteBlock,
              "a short step's text is set as one block where a field has room");

// Hands the characters gathered so far to the sink.
void Release(FormatWriter& writer) {
  if (writer.heldLength == 0) return;
  AppendText(writer.sink, {writer.held, static_cast<std::size_t>(writer.heldLength)});
  writer.heldLength = 0;
}

std::int32_t Room(const FormatWriter& writer) {
  return kWriterHeldRoom - writer.heldLength;
}

// Places a step's text, handing the record so far to the sink first when
// the text and a field behind it would not fit, so that there is always
// room for a field behind it. A short text goes as one block: the plan's
// characters are padded for it, and what the block sets behind the text is
// overwritten by what follows.
void PlaceStepText(FormatWriter& writer, const char* text, std::int32_t length) {
  if (length > Room(writer) - kMaxFieldWidth) Release(writer);
  char* to = writer.held + writer.heldLength;
  if (length <= kPlanBlock) {
    OverwriteBlock(to, static_cast<std::size_t>(Room(writer)), text);
  } else {
    std::memcpy(to, text, static_cast<std::size_t>(length));
  }
  writer.heldLength += length;
}

// Ends the current record: the characters gathered go to the sink first.
void FinishRecord(FormatWriter& writer, bool advance) {
  Release(writer);
  EndRecord(writer.sink, advance);
}

void RequireActive(const FormatWriter& writer) {
  if (!writer.active) StopAtInternalError("a value or an end of write outside a write statement");
}

// A step that ends a field, and the space behind its text where the
// renderer places the field: the value is not handed to the sink yet, the
// record goes whole at its end (or in pieces when it fills the gathering
// space).
struct FieldPlace {
  const PlanStep* field;
  char* space;
};

// Places the steps' texts up to the next field, of the kind a value needs,
// and moves past it. A walk past the end goes on at the reversion step, or
// has no field left for its value.
FieldPlace TakeField(FormatWriter& writer, ElementKind kind) {
  RequireActive(writer);
  std::int32_t next = writer.next;
  for (;;) {
    const PlanStep& step = writer.plan.steps[next];
    PlaceStepText(writer, writer.plan.text + step.textStart, step.textLength);
    switch (step.end) {
      case StepEnd::Field:
        if (step.field != kind) {
          StopAtInternalError(kind == ElementKind::IntegerField
                                  ? "an integer value for a fixed field"
                                  : "a real value for an integer field");
        }
        writer.next = next + 1;
        return {&step, writer.held + writer.heldLength};
      case StepEnd::Text:
        ++next;
        break;
      case StepEnd::Record:
        FinishRecord(writer, true);
        ++next;
        break;
      case StepEnd::Format:
        if (writer.plan.reversionStep == kNoReversion)
          StopAtInternalError("a value beyond the last field");
        FinishRecord(writer, true);
        next = writer.plan.reversionStep;
        break;
    }
  }
}

// The final walk: up to the next field, whose blanks are dropped, or to the
// end of the list, noting the no-advance marks it passes.
void FinishWalk(FormatWriter& writer) {
  for (std::int32_t next = writer.next;; ++next) {
    const PlanStep& step = writer.plan.steps[next];
    if (step.noAdvance) writer.noAdvance = true;
    if (step.end == StepEnd::Field) {
      PlaceStepText(writer, writer.plan.text + step.textStart, step.textLength - step.blanksOwed);
      return;
    }
    PlaceStepText(writer, writer.plan.text + step.textStart, step.textLength);
    if (step.end == StepEnd::Format) return;
    if (step.end == StepEnd::Record) FinishRecord(writer, true);
  }
}

}  // namespace

void BeginWrite(FormatWriter& writer, const RecordSink& sink, const FieldFormat& format) {
  // The plan is where the list was checked (IsWellFormed) and flattened; a
  // list without one is never walked.
  if (format.plan == nullptr) StopAtInternalError("a format without a plan");
  writer.sink = sink;
  writer.plan = *format.plan;
  writer.next = 0;
  writer.heldLength = 0;
  writer.noAdvance = false;
  writer.active = true;
}

void PutInteger(FormatWriter& writer, std::int32_t value) {
  const FieldPlace place = TakeField(writer, ElementKind::IntegerField);
  PlaceIntegerField(value, place.field->width, place.space);
  writer.heldLength += place.field->width;
}

void PutReal(FormatWriter& writer, float value) {
  const FieldPlace place = TakeField(writer, ElementKind::FixedField);
  PlaceFixedField(value, place.field->width, place.field->decimals, place.space);
  writer.heldLength += place.field->width;
}

void EndWrite(FormatWriter& writer) {
  RequireActive(writer);
  FinishWalk(writer);
  FinishRecord(writer, !writer.noAdvance);
  writer.active = false;
}

void WriteFormat(const RecordSink& sink, const FieldFormat& format) {
  FormatWriter writer;
  BeginWrite(writer, sink, format);
  EndWrite(writer);
}

}  // namespace loadgraph
