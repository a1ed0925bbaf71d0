#pragma once

#include <cstdint>

#include "console/format/field_format.h"

namespace loadgraph {

// The plan of a constant format is derived from its element table by the
// compiler, so the table stays what a person checks against the picture
// while the writer, instead of walking element by element for every value,
// copies one run of text and stops at one field.
//
// The flattening is the writer's element walk done once, in full: literals
// are copied, the blanks owed by skips are set only when text or a field
// follows them (blanks in front of a record end or the end of the list are
// dropped, as the walk drops them), every group is unrolled, and each field,
// record end and the end of the list closes a step. A format with a
// reversion point other than its first element gets a second run of steps
// from that element, which the walk past the end goes on with.

// How a step of a plan ends once its text is placed.
enum class StepEnd : std::uint8_t {
  Text,    // the walk goes on with the next step
  Field,   // a field that takes the next value
  Record,  // the record ends and a new, empty one begins
  Format,  // the end of the element list
};

// One step of a plan: a run of text (literals, and the blanks of skips that
// something follows) and what comes behind it.
struct PlanStep {
  std::int32_t textStart;   // offset of the text in the plan's characters
  std::int32_t textLength;  // at most kMaxPlanRun
  std::int32_t blanksOwed;  // Field: blanks at the end of the text, owed to the field
  StepEnd end;
  ElementKind field;      // Field: IntegerField or FixedField
  bool noAdvance;         // a no-advance mark lies inside the run
  std::int32_t width;     // Field
  std::int32_t decimals;  // Field
};

// The longest text of one step, so that a step and a field always fit the
// writer's gathering space.
inline constexpr std::int32_t kMaxPlanRun = 128;
// A plan's characters are followed by this many more, so that the text of
// a short step can be copied as one block of this size.
inline constexpr std::int32_t kPlanBlock = 32;

// A format flattened, groups unrolled, into steps that stop only at fields
// and record ends.
struct FormatPlan {
  const PlanStep* steps;
  const char* text;
  std::int32_t reversionStep;  // where a walk past the end goes on, or kNoReversion
};

namespace plan_detail {

// Where the flattening puts its steps and characters; with no storage it
// only counts them, to size the storage of the real build.
struct PlanOutput {
  PlanStep* steps = nullptr;
  char* text = nullptr;
  std::int32_t stepCount = 0;
  std::int32_t charCount = 0;
  std::int32_t runStart = 0;  // first character of the step being built
  bool noAdvance = false;     // the step being built has passed a no-advance mark

  constexpr std::int32_t RunLength() const { return charCount - runStart; }

  constexpr void EndStep(StepEnd end, const FormatElement* field = nullptr,
                         std::int32_t blanksOwed = 0) {
    if (steps != nullptr) {
      PlanStep& step = steps[stepCount];
      step = {runStart, RunLength(), blanksOwed, end, ElementKind::Literal, noAdvance, 0, 0};
      if (field != nullptr) {
        step.field = field->kind;
        step.width = field->count;
        step.decimals = field->decimals;
      }
    }
    ++stepCount;
    runStart = charCount;
    noAdvance = false;
  }

  // A character of a literal or of blanks that text follows; a run that
  // has reached kMaxPlanRun goes on in a step of its own.
  constexpr void Put(char c) {
    if (RunLength() == kMaxPlanRun) EndStep(StepEnd::Text);
    if (text != nullptr) text[charCount] = c;
    ++charCount;
  }

  // The blanks owed in front of a field stay in the field's step, so that
  // a final walk that stops at the field can drop them.
  constexpr void PutFieldBlanks(std::int32_t blanks) {
    if (blanks > kMaxPlanRun) throw "a skip in front of a field too long for a plan";
    if (RunLength() + blanks > kMaxPlanRun) EndStep(StepEnd::Text);
    for (std::int32_t i = 0; i < blanks; ++i) Put(' ');
  }
};

struct PlanGroup {
  std::int32_t first;
  std::int32_t remaining;
};

// Flattens the list from element `start` (outside every group) to its end.
constexpr void Flatten(const FieldFormat& format, std::int32_t start, PlanOutput& out) {
  PlanGroup groups[kMaxGroupDepth] = {};
  std::int32_t depth = 0;
  std::int32_t pendingBlanks = 0;
  const auto size = static_cast<std::int32_t>(format.elements.size());
  for (std::int32_t next = start; next < size;) {
    const FormatElement& e = format.elements[static_cast<std::size_t>(next)];
    switch (e.kind) {
      case ElementKind::Literal:
        for (; pendingBlanks > 0; --pendingBlanks) out.Put(' ');
        for (const char c : e.text) out.Put(c);
        break;
      case ElementKind::Skip:
        pendingBlanks += e.count;
        break;
      case ElementKind::RecordEnd:
        pendingBlanks = 0;
        out.EndStep(StepEnd::Record);
        break;
      case ElementKind::GroupStart:
        groups[depth++] = {next + 1, e.count - 1};
        break;
      case ElementKind::GroupEnd:
        if (groups[depth - 1].remaining > 0) {
          --groups[depth - 1].remaining;
          next = groups[depth - 1].first;
          continue;
        }
        --depth;
        break;
      case ElementKind::NoAdvance:
        out.noAdvance = true;
        break;
      case ElementKind::IntegerField:
      case ElementKind::FixedField:
        out.PutFieldBlanks(pendingBlanks);
        out.EndStep(StepEnd::Field, &e, pendingBlanks);
        pendingBlanks = 0;
        break;
    }
    ++next;
  }
  out.EndStep(StepEnd::Format);
}

// Both runs of steps; gives the step where a walk past the end goes on.
constexpr std::int32_t FlattenAll(const FieldFormat& format, PlanOutput& out) {
  if (!IsWellFormed(format)) throw "a plan of a malformed format";
  Flatten(format, 0, out);
  if (format.reversionPoint == kNoReversion) return kNoReversion;
  if (format.reversionPoint == 0) return 0;
  const std::int32_t reversionStep = out.stepCount;
  Flatten(format, format.reversionPoint, out);
  return reversionStep;
}

struct PlanSize {
  std::int32_t steps;
  std::int32_t chars;
};

constexpr PlanSize SizeOfPlan(const FieldFormat& format) {
  PlanOutput out;
  FlattenAll(format, out);
  return {out.stepCount, out.charCount};
}

template <std::int32_t Steps, std::int32_t Chars>
struct PlanStorage {
  PlanStep steps[Steps] = {};
  char text[Chars + kPlanBlock] = {};  // the block behind the last text is never placed
  std::int32_t reversionStep = kNoReversion;
};

template <std::int32_t Steps, std::int32_t Chars>
constexpr PlanStorage<Steps, Chars> BuildPlan(const FieldFormat& format) {
  PlanStorage<Steps, Chars> storage;
  PlanOutput out{storage.steps, storage.text};
  storage.reversionStep = FlattenAll(format, out);
  return storage;
}

template <const FieldFormat& Format>
inline constexpr auto kStorageOf =
    BuildPlan<SizeOfPlan(Format).steps, SizeOfPlan(Format).chars>(Format);

template <const FieldFormat& Format>
inline constexpr FormatPlan kPlanOf = {kStorageOf<Format>.steps, kStorageOf<Format>.text,
                                       kStorageOf<Format>.reversionStep};

}  // namespace plan_detail

// The format with its plan, for a format table of static storage:
//   constexpr FieldFormat kMenu{kMenuElements};
//   const FieldFormat MenuFormat = Planned<kMenu>();
// A malformed table stops the compilation here.
template <const FieldFormat& Format>
consteval FieldFormat Planned() {
  return {Format.elements, Format.reversionPoint, &plan_detail::kPlanOf<Format>};
}

}  // namespace loadgraph
