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

// The same list flattened into steps for the writer (format_plan.h).
struct FormatPlan;

// A constant description of the records of one write statement: the element
// list and the element where a walk that runs past the end goes on
// (kNoReversion when such a walk is a programming error). The writer walks
// the plan that Planned<> (format_plan.h) derives from the list at compile
// time, after checking it with IsWellFormed below.
struct FieldFormat {
  std::span<const FormatElement> elements;
  std::int32_t reversionPoint = kNoReversion;
  const FormatPlan* plan = nullptr;
};

// The widest field a format may declare; field texts are built in buffers
// of this size.
inline constexpr std::int32_t kMaxFieldWidth = 32;
// The shapes a numeric field may have: a width of 1..kMaxFieldWidth and
// 0..width-1 decimals (with as many decimals as columns the point and the
// decimals alone would be too wide, and every value would show asterisks).
constexpr bool IsFieldShape(std::int32_t width, std::int32_t decimals) {
  return width >= 1 && width <= kMaxFieldWidth && decimals >= 0 && decimals < width;
}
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
        if (!IsFieldShape(e.count, e.decimals)) return false;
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

}  // namespace loadgraph
