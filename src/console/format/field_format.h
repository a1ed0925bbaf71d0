#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace loadgraph {

// What one element of a format does when the writer's walk reaches it.
enum class ElementKind : std::uint8_t {
  Literal,       // appends its text to the current record
  Skip,          // owes count blanks to the current record
  IntegerField,  // takes the next value, an integer, in count columns
  FixedField,    // takes the next value, a real, in count columns with decimals
  GroupStart,    // opens a group that runs count times
  GroupEnd,      // closes the innermost open group
  RecordEnd,     // ends the current record; a new, empty one begins
  NoAdvance,     // the statement's last record is left open
};

// One element: the kind and its parameters. Unused parameters stay zero.
struct FormatElement {
  ElementKind kind;
  std::string_view text;  // Literal
  std::int32_t count;     // Skip columns, field width, group repeats
  std::int32_t decimals;  // FixedField
};

inline constexpr std::int32_t kNoReversion = -1;

// How a step of a format's plan (format_plan.h) ends once its text is
// placed.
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
// a short step is copied as one block of this size.
inline constexpr std::int32_t kPlanBlock = 32;

// A format flattened, groups unrolled, into steps that stop only at fields
// and record ends: built at compile time for the constant tables, absent
// (no steps) for formats made at run time.
struct FormatPlan {
  const PlanStep* steps = nullptr;
  const char* text = nullptr;
  std::int32_t reversionStep = kNoReversion;  // where a walk past the end goes on
};

// A constant description of the records of one write statement: the element
// list and the element where a walk that runs past the end goes on
// (kNoReversion when such a walk is a programming error). Whether the list
// is well formed (IsWellFormed below) is settled when the format is made: at
// compile time for the constant tables, so that writing one of them, however
// often, never walks its list to check it again.
struct FieldFormat {
  std::span<const FormatElement> elements;
  std::int32_t reversionPoint = kNoReversion;
  bool wellFormed = true;  // what IsWellFormed says of the two members above
  FormatPlan plan{};       // the same list as steps, when the format has one

  constexpr FieldFormat() = default;
  constexpr FieldFormat(std::span<const FormatElement> list, std::int32_t reversion = kNoReversion);
};

// The widest field a format may declare; field texts are built in buffers
// of this size.
inline constexpr std::int32_t kMaxFieldWidth = 32;
// The deepest nesting of groups the writer keeps track of.
inline constexpr std::int32_t kMaxGroupDepth = 4;

// Short constructors, so that a format table reads like its picture:
// L("text"), Skip(20), Int(2), Fixed(8, 0), Group(32) ... GroupEnd(), End().
namespace elements {

constexpr FormatElement L(std::string_view text) {
  return {ElementKind::Literal, text, 0, 0};
}
constexpr FormatElement Skip(std::int32_t columns) {
  return {ElementKind::Skip, {}, columns, 0};
}
constexpr FormatElement Int(std::int32_t width) {
  return {ElementKind::IntegerField, {}, width, 0};
}
constexpr FormatElement Fixed(std::int32_t width, std::int32_t decimals) {
  return {ElementKind::FixedField, {}, width, decimals};
}
constexpr FormatElement Group(std::int32_t repeats) {
  return {ElementKind::GroupStart, {}, repeats, 0};
}
constexpr FormatElement GroupEnd() {
  return {ElementKind::GroupEnd, {}, 0, 0};
}
constexpr FormatElement End() {
  return {ElementKind::RecordEnd, {}, 0, 0};
}
constexpr FormatElement NoAdvance() {
  return {ElementKind::NoAdvance, {}, 0, 0};
}

}  // namespace elements

// True when a format can be walked without a format fault of its own:
// positive counts, field widths up to kMaxFieldWidth, balanced groups no
// deeper than kMaxGroupDepth, and a reversion point that lies inside the
// list, outside every group and in front of a field. The format tables
// check themselves with it at compile time.
constexpr bool IsWellFormed(const FieldFormat& format) {
  std::int32_t depth = 0;
  std::int32_t index = 0;
  bool fieldAfterReversion = false;
  const std::int32_t size = static_cast<std::int32_t>(format.elements.size());
  for (const FormatElement& e : format.elements) {
    if (index == format.reversionPoint && depth != 0) return false;
    switch (e.kind) {
      case ElementKind::Literal:
        if (e.text.empty()) return false;
        break;
      case ElementKind::Skip:
        if (e.count < 1) return false;
        break;
      case ElementKind::IntegerField:
      case ElementKind::FixedField:
        if (e.count < 1 || e.count > kMaxFieldWidth) return false;
        if (e.decimals < 0 || e.decimals >= e.count) return false;
        if (format.reversionPoint != kNoReversion && index >= format.reversionPoint) {
          fieldAfterReversion = true;
        }
        break;
      case ElementKind::GroupStart:
        if (e.count < 1 || ++depth > kMaxGroupDepth) return false;
        break;
      case ElementKind::GroupEnd:
        if (--depth < 0) return false;
        break;
      case ElementKind::RecordEnd:
      case ElementKind::NoAdvance:
        break;
    }
    ++index;
  }
  if (depth != 0) return false;
  if (format.reversionPoint == kNoReversion) return true;
  return format.reversionPoint >= 0 && format.reversionPoint < size && fieldAfterReversion;
}

constexpr FieldFormat::FieldFormat(std::span<const FormatElement> list, std::int32_t reversion)
    : elements(list), reversionPoint(reversion), wellFormed(IsWellFormed(*this)) {}

// Ends the run on a programming error in a format or in the values handed
// to it: a message on standard error, exit status 2.
[[noreturn]] void FormatFault(const char* what);

}  // namespace loadgraph
