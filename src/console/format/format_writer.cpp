#include "console/format/format_writer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/format/render_number.h"
#include "console/small_copy.h"

namespace loadgraph {

void FormatFault(const char* what) {
  std::fprintf(stderr, "loadgraph: internal error: %s\n", what);
  std::fflush(stderr);
  // Nothing of the run's half-written state is flushed or closed: the
  // statement in hand is wrong, so its records must not reach a file.
  std::_Exit(2);
}

namespace {

// Hands the characters gathered so far to the sink.
void Release(FormatWriter& writer) {
  if (writer.heldLength == 0) return;
  AppendText(writer.sink, {writer.held, static_cast<std::size_t>(writer.heldLength)});
  writer.heldLength = 0;
}

std::int32_t Room(const FormatWriter& writer) {
  return kWriterHeldRoom - writer.heldLength;
}

// Sets count copies of one character into the record, as many at a time as
// there is room.
void PlaceRun(FormatWriter& writer, char c, std::int32_t count) {
  while (count > 0) {
    if (Room(writer) == 0) Release(writer);
    const std::int32_t piece = count < Room(writer) ? count : Room(writer);
    std::memset(writer.held + writer.heldLength, c, static_cast<std::size_t>(piece));
    writer.heldLength += piece;
    count -= piece;
  }
}

// Blanks owed are set behind the record as a fixed block of kBlankBlock
// when they are that few and there is that much room (what lies behind them
// is overwritten by the next text), else as a run.
constexpr std::int32_t kBlankBlock = 32;

void PlaceBlanks(FormatWriter& writer) {
  if (writer.pendingBlanks <= kBlankBlock && Room(writer) >= kBlankBlock) {
    std::memset(writer.held + writer.heldLength, ' ', kBlankBlock);
    writer.heldLength += writer.pendingBlanks;
  } else {
    PlaceRun(writer, ' ', writer.pendingBlanks);
  }
  writer.pendingBlanks = 0;
}

// Appends text to the record behind the blanks owed. A text longer than the
// whole gathering space goes to the sink as it stands.
void AppendAfterBlanks(FormatWriter& writer, std::string_view text) {
  if (writer.pendingBlanks > 0) PlaceBlanks(writer);
  const std::size_t length = text.size();
  if (length > static_cast<std::size_t>(Room(writer))) {
    Release(writer);
    if (length > static_cast<std::size_t>(kWriterHeldRoom)) {
      AppendText(writer.sink, text);
      return;
    }
  }
  CopyBytes(writer.held + writer.heldLength, text.data(), length);
  writer.heldLength += static_cast<std::int32_t>(length);
}

// The common case first: no blanks owed and room for the text.
inline void Append(FormatWriter& writer, std::string_view text) {
  if (writer.pendingBlanks == 0 && text.size() <= static_cast<std::size_t>(Room(writer))) {
    CopyBytes(writer.held + writer.heldLength, text.data(), text.size());
    writer.heldLength += static_cast<std::int32_t>(text.size());
    return;
  }
  AppendAfterBlanks(writer, text);
}

// A group whose only element is a literal (a rule across a table) is the
// literal repeated: written at once, without walking the group pass by pass.
bool RepeatsOneLiteral(std::span<const FormatElement> elements, std::int32_t start) {
  const std::size_t at = static_cast<std::size_t>(start);
  return at + 2 < elements.size() && elements[at + 1].kind == ElementKind::Literal &&
         elements[at + 2].kind == ElementKind::GroupEnd;
}

void AppendRepeated(FormatWriter& writer, std::string_view text, std::int32_t repeats) {
  if (text.size() == 1) {
    if (writer.pendingBlanks > 0) PlaceBlanks(writer);
    PlaceRun(writer, text[0], repeats);
    return;
  }
  for (std::int32_t i = 0; i < repeats; ++i) Append(writer, text);
}

// The space for a field of up to kMaxFieldWidth characters behind the
// blanks owed; the renderer places the field there.
char* FieldSpace(FormatWriter& writer) {
  if (writer.pendingBlanks > 0) PlaceBlanks(writer);
  if (Room(writer) < kMaxFieldWidth) Release(writer);
  return writer.held + writer.heldLength;
}

// Blanks still owed at the end of a record are dropped, never written.
void FinishRecord(FormatWriter& writer, bool advance) {
  writer.pendingBlanks = 0;
  Release(writer);
  EndRecord(writer.sink, advance);
}

void RequireActive(const FormatWriter& writer) {
  if (!writer.active) FormatFault("a value or an end of write outside a write statement");
}

// Walks from the current element, writing what it meets, up to the next
// field, whose index it returns. The final walk also stops at the end of the
// list (-1) and notes a no-advance mark; a walk for a value goes on at the
// reversion point instead, or has no field left for its value.
std::int32_t WalkToField(FormatWriter& writer, bool finalWalk) {
  // The element list and the place in it are kept at hand: nothing the walk
  // calls changes the format, and the place is stored back when it stops.
  const std::span<const FormatElement> elements = writer.format.elements;
  const auto size = static_cast<std::int32_t>(elements.size());
  std::int32_t next = writer.next;
  for (;;) {
    if (next >= size) {
      if (finalWalk) break;
      const std::int32_t reversion = writer.format.reversionPoint;
      if (reversion == kNoReversion) FormatFault("a value beyond the last field");
      FinishRecord(writer, true);
      next = reversion;
      continue;
    }
    const FormatElement& element = elements[static_cast<std::size_t>(next)];
    switch (element.kind) {
      case ElementKind::Literal:
        Append(writer, element.text);
        break;
      case ElementKind::Skip:
        writer.pendingBlanks += element.count;
        break;
      case ElementKind::RecordEnd:
        FinishRecord(writer, true);
        break;
      case ElementKind::GroupStart:
        if (RepeatsOneLiteral(elements, next)) {
          AppendRepeated(writer, elements[static_cast<std::size_t>(next) + 1].text, element.count);
          next += 3;
          continue;
        }
        writer.groups[writer.depth++] = {next + 1, element.count - 1};
        break;
      case ElementKind::GroupEnd: {
        OpenGroup& group = writer.groups[writer.depth - 1];
        if (group.remaining > 0) {
          --group.remaining;
          next = group.first;
          continue;
        }
        --writer.depth;
        break;
      }
      case ElementKind::NoAdvance:
        if (finalWalk) writer.noAdvance = true;
        break;
      case ElementKind::IntegerField:
      case ElementKind::FixedField:
        writer.next = next;
        return next;
    }
    ++next;
  }
  writer.next = next;
  return -1;
}

// The field a value goes in: its kind, width and decimals.
struct FieldSlot {
  ElementKind kind;
  std::int32_t width;
  std::int32_t decimals;
};

// Walks the element list to the next field and moves past it.
FieldSlot TakeElementField(FormatWriter& writer) {
  const std::int32_t index = WalkToField(writer, false);
  const FormatElement& field = writer.format.elements[index];
  writer.next = index + 1;
  return {field.kind, field.count, field.decimals};
}

// ---- The walk of a plan: one run of text per step ------------------------

static_assert(kMaxPlanRun + kMaxFieldWidth <= kWriterHeldRoom,
              "a step's text and its field fit the gathering space");

// Places a step's text, handing the record so far to the sink first when
// the text and a field behind it would not fit. A short text goes as one
// block of kPlanBlock bytes: the plan's characters are padded for it, and
// what the block sets behind the text is overwritten by what follows.
inline void PlaceStepText(FormatWriter& writer, const char* text, std::int32_t length) {
  if (length > Room(writer) - kMaxFieldWidth) Release(writer);
  char* to = writer.held + writer.heldLength;
  if (length <= kPlanBlock) {
    std::memcpy(to, text, kPlanBlock);
  } else {
    CopyBytes(to, text, static_cast<std::size_t>(length));
  }
  writer.heldLength += length;
}

// Places the steps' texts up to the next field, moves past it and gives it.
FieldSlot TakePlannedField(FormatWriter& writer) {
  const FormatPlan& plan = writer.format.plan;
  std::int32_t next = writer.next;
  for (;;) {
    const PlanStep& step = plan.steps[next];
    PlaceStepText(writer, plan.text + step.textStart, step.textLength);
    switch (step.end) {
      case StepEnd::Field:
        writer.next = next + 1;
        return {step.field, step.width, step.decimals};
      case StepEnd::Record:
        FinishRecord(writer, true);
        ++next;
        break;
      case StepEnd::Text:
        ++next;
        break;
      case StepEnd::Format:
        if (plan.reversionStep == kNoReversion) FormatFault("a value beyond the last field");
        FinishRecord(writer, true);
        next = plan.reversionStep;
        break;
    }
  }
}

// The final walk of a plan: up to the next field, whose blanks are dropped,
// or to the end of the list, noting the no-advance marks it passes.
void FinishPlannedWalk(FormatWriter& writer) {
  const FormatPlan& plan = writer.format.plan;
  for (std::int32_t next = writer.next;; ++next) {
    const PlanStep& step = plan.steps[next];
    if (step.noAdvance) writer.noAdvance = true;
    if (step.end == StepEnd::Field) {
      PlaceStepText(writer, plan.text + step.textStart, step.textLength - step.blanksOwed);
      return;
    }
    PlaceStepText(writer, plan.text + step.textStart, step.textLength);
    if (step.end == StepEnd::Format) return;
    if (step.end == StepEnd::Record) FinishRecord(writer, true);
  }
}

// The common case of a plan: the next step is a short text in front of a
// field and there is room for both. Its text is copied as one block (what
// lies behind the text is overwritten by the field). Null otherwise.
inline const PlanStep* QuickPlannedField(FormatWriter& writer) {
  const FormatPlan& plan = writer.format.plan;
  if (plan.steps == nullptr) return nullptr;
  const PlanStep& step = plan.steps[writer.next];
  if (step.end != StepEnd::Field || step.textLength > kPlanBlock ||
      Room(writer) < kPlanBlock + kMaxFieldWidth) {
    return nullptr;
  }
  std::memcpy(writer.held + writer.heldLength, plan.text + step.textStart, kPlanBlock);
  writer.heldLength += step.textLength;
  ++writer.next;
  return &step;
}

[[gnu::noinline]] FieldSlot TakeFieldByWalking(FormatWriter& writer) {
  return writer.format.plan.steps != nullptr ? TakePlannedField(writer) : TakeElementField(writer);
}

// The next field, of the kind a value needs, and the space to place it in.
// The value is not handed to the sink yet: the record goes whole at its end
// (or in pieces when it fills the gathering space).
struct FieldPlace {
  FieldSlot field;
  char* space;
};

inline FieldPlace TakeField(FormatWriter& writer, ElementKind kind) {
  RequireActive(writer);
  FieldPlace place;
  if (const PlanStep* step = QuickPlannedField(writer)) {
    // No blanks are owed on a plan's walk, and the quick step left room.
    place = {{step->field, step->width, step->decimals}, writer.held + writer.heldLength};
  } else {
    place.field = TakeFieldByWalking(writer);
    place.space = FieldSpace(writer);
  }
  if (place.field.kind != kind) {
    FormatFault(kind == ElementKind::IntegerField ? "an integer value for a fixed field"
                                                  : "a real value for an integer field");
  }
  return place;
}

}  // namespace

void BeginWrite(FormatWriter& writer, const RecordSink& sink, const FieldFormat& format) {
  // The walk relies on a well-formed list (balanced, shallow groups; a
  // reversion point with a field behind it), so a faulty one never starts.
  if (!format.wellFormed) FormatFault("a malformed format");
  writer.sink = sink;
  writer.format = format;
  writer.next = 0;
  writer.pendingBlanks = 0;
  writer.heldLength = 0;
  writer.depth = 0;
  writer.noAdvance = false;
  writer.active = true;
}

void PutInteger(FormatWriter& writer, std::int32_t value) {
  const FieldPlace place = TakeField(writer, ElementKind::IntegerField);
  PlaceIntegerField(value, place.field.width, place.space);
  writer.heldLength += place.field.width;
}

void PutReal(FormatWriter& writer, float value) {
  const FieldPlace place = TakeField(writer, ElementKind::FixedField);
  PlaceFixedField(value, place.field.width, place.field.decimals, place.space);
  writer.heldLength += place.field.width;
}

void EndWrite(FormatWriter& writer) {
  RequireActive(writer);
  if (writer.format.plan.steps != nullptr) {
    FinishPlannedWalk(writer);
  } else {
    WalkToField(writer, true);
  }
  FinishRecord(writer, !writer.noAdvance);
  writer.active = false;
}

void WriteFormat(const RecordSink& sink, const FieldFormat& format) {
  FormatWriter writer;
  BeginWrite(writer, sink, format);
  EndWrite(writer);
}

}  // namespace loadgraph
