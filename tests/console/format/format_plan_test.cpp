// A format written from its plan gives the same records as a walk of its
// element table, element by element, as the rules of the formats describe
// it: on the program's own formats, and on formats chosen for what the
// flattening has to get right: runs longer than one step, long skips,
// nested groups, a reversion point inside the list, no-advance marks, and
// blanks owed in front of a field where the final walk stops.

#include "console/format/format_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/format/format_capture.h"
#include "console/format/format_writer.h"
#include "console/format/render_number.h"
#include "console/format/report_formats.h"
#include "console/format/screen_formats.h"

namespace loadgraph {
namespace {

using namespace elements;
using testing::CapturedRecord;
using testing::CaptureSink;
using testing::RecordCapture;

using Value = std::variant<std::int32_t, float>;

std::vector<CapturedRecord> WriteWith(const FieldFormat& format, const std::vector<Value>& values) {
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), format);
  for (const Value& value : values) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
      PutInteger(writer, *integer);
    } else {
      PutReal(writer, std::get<float>(value));
    }
  }
  EndWrite(writer);
  EXPECT_TRUE(capture.current.empty());
  return capture.records;
}

// The reference: the walk over the element list, with the blanks owed, the
// stack of open groups and the reversion kept as the rules keep them.
class ElementWalk {
 public:
  explicit ElementWalk(const FieldFormat& format) : format_(format) {}

  std::vector<CapturedRecord> Write(const std::vector<Value>& values) {
    for (const Value& value : values) {
      const FormatElement* field = WalkToField(false);
      if (field == nullptr) return records_;
      const bool integer = std::holds_alternative<std::int32_t>(value);
      EXPECT_EQ(field->kind, integer ? ElementKind::IntegerField : ElementKind::FixedField);
      Append(View(integer ? RenderInteger(std::get<std::int32_t>(value), field->count)
                          : RenderFixed(std::get<float>(value), field->count, field->decimals)));
      ++next_;
    }
    WalkToField(true);
    EndRecord(!noAdvance_);
    return records_;
  }

 private:
  void Append(std::string_view text) {
    record_.append(static_cast<std::size_t>(pendingBlanks_), ' ');
    pendingBlanks_ = 0;
    record_ += text;
  }

  void EndRecord(bool advance) {
    pendingBlanks_ = 0;
    records_.push_back({record_, advance});
    record_.clear();
  }

  // Walks to the next field; null at the end of the list on the final walk.
  const FormatElement* WalkToField(bool finalWalk) {
    const auto size = static_cast<std::int32_t>(format_.elements.size());
    for (;;) {
      if (next_ >= size) {
        if (finalWalk) return nullptr;
        if (format_.reversionPoint == kNoReversion) {
          ADD_FAILURE() << "a value beyond the last field";
          return nullptr;
        }
        EndRecord(true);
        next_ = format_.reversionPoint;
        continue;
      }
      const FormatElement& e = format_.elements[static_cast<std::size_t>(next_)];
      switch (e.kind) {
        case ElementKind::Literal:
          Append(e.text);
          break;
        case ElementKind::Skip:
          pendingBlanks_ += e.count;
          break;
        case ElementKind::RecordEnd:
          EndRecord(true);
          break;
        case ElementKind::GroupStart:
          groups_.push_back({next_ + 1, e.count});
          break;
        case ElementKind::GroupEnd:
          if (--groups_.back().remaining > 0) {
            next_ = groups_.back().first;
            continue;
          }
          groups_.pop_back();
          break;
        case ElementKind::NoAdvance:
          noAdvance_ = noAdvance_ || finalWalk;
          break;
        case ElementKind::IntegerField:
        case ElementKind::FixedField:
          if (finalWalk) pendingBlanks_ = 0;
          return &e;
      }
      ++next_;
    }
  }

  struct Group {
    std::int32_t first;
    std::int32_t remaining;
  };
  const FieldFormat& format_;
  std::vector<CapturedRecord> records_;
  std::string record_;
  std::int32_t pendingBlanks_ = 0;
  std::vector<Group> groups_;
  std::int32_t next_ = 0;
  bool noAdvance_ = false;
};

constexpr char kLong[] =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstu"
    "vwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-end";

constexpr FormatElement kLongRunList[] = {Skip(3), L(kLong),          Skip(40), Int(3),  L(kLong),
                                          End(),   Skip(kMaxPlanRun), L("x"),   Skip(9), End()};
constexpr FieldFormat kLongRun{kLongRunList};

constexpr FormatElement kNestedList[] = {L(">"),     Group(2),   Group(3),   Skip(1),
                                         Int(2),     GroupEnd(), End(),      L("#"),
                                         GroupEnd(), L("<"),     NoAdvance()};
constexpr FieldFormat kNested{kNestedList};

constexpr FormatElement kReversionList[] = {L("head"), End(),  Skip(2), L("["), Fixed(9, 3),
                                            L("|"),    Int(4), Skip(5), L("]"), End()};
constexpr FieldFormat kReversion{kReversionList, 2};

constexpr FormatElement kBlanksBeforeFieldList[] = {L("a"), Skip(6), Int(2), Skip(4), Fixed(8, 0)};
constexpr FieldFormat kBlanksBeforeField{kBlanksBeforeFieldList, 0};

struct PlanCase {
  const char* name;
  FieldFormat planned;
  std::vector<Value> values;
};

TEST(FormatPlan, WritesWhatTheElementWalkWrites) {
  const PlanCase cases[] = {
      {"long runs", Planned<kLongRun>(), {std::int32_t{-12}}},
      {"nested groups, values over two records",
       Planned<kNested>(),
       {std::int32_t{1}, std::int32_t{2}, std::int32_t{3}, std::int32_t{44}, std::int32_t{5},
        std::int32_t{6}}},
      {"nested groups, final walk mid-list", Planned<kNested>(), {std::int32_t{7}}},
      {"reversion inside the list",
       Planned<kReversion>(),
       {1.5f, std::int32_t{12}, -2.25f, std::int32_t{-999}, 123456.789f, std::int32_t{0}}},
      {"reversion, final walk at a field", Planned<kReversion>(), {0.0f}},
      {"blanks owed in front of a field", Planned<kBlanksBeforeField>(), {std::int32_t{5}}},
      {"blanks owed, reverting",
       Planned<kBlanksBeforeField>(),
       {std::int32_t{5}, 120000.0f, std::int32_t{99}, -0.4f, std::int32_t{100}}},
  };
  for (const PlanCase& c : cases) {
    EXPECT_EQ(WriteWith(c.planned, c.values), ElementWalk(c.planned).Write(c.values)) << c.name;
  }
}

TEST(FormatPlan, TheProgramsFormatsWriteWhatTheirElementWalksWrite) {
  std::vector<Value> annual;
  for (std::int32_t month = 1; month <= 12; ++month) {
    annual.insert(annual.end(), {month, 1000.5f * month, -999.25f * month});
  }
  const std::vector<Value> hour = {std::int32_t{24}, 118742.0f, 99999.5f,  -0.4f,
                                   2880.0005f,       1.0e9f,    12345.678f};
  const PlanCase cases[] = {
      {"region menu", RegionMenuFormat, {}},       {"region prompt", RegionPromptFormat, {}},
      {"load question", LoadQuestionFormat, {}},   {"load units", LoadUnitsFormat, {}},
      {"load kind", LoadKindFormat, {}},           {"hours question", HoursQuestionFormat, {}},
      {"annual table", AnnualTableFormat, annual}, {"daily heading", DailyHeadingFormat, {}},
      {"daily row", DailyRowFormat, hour},         {"daily closing", DailyClosingFormat, {}},
  };
  for (const PlanCase& c : cases) {
    EXPECT_EQ(WriteWith(c.planned, c.values), ElementWalk(c.planned).Write(c.values)) << c.name;
  }
}

// The plan is not merely equal to the walk: both give the records the
// element table says, checked here on one case by hand.
TEST(FormatPlan, ReversionCaseByHand) {
  const std::vector<Value> values = {1.5f, std::int32_t{12}, -2.25f, std::int32_t{-999}};
  EXPECT_EQ(WriteWith(Planned<kReversion>(), values),
            (std::vector<CapturedRecord>{{"head", true},
                                         {"  [    1.500|  12     ]", true},
                                         // The walk past the end ends a record of its own
                                         // behind the list's last record end.
                                         {"", true},
                                         {"  [   -2.250|-999     ]", true},
                                         // And the end of the statement ends the record it
                                         // left open there.
                                         {"", true}}));
}

}  // namespace
}  // namespace loadgraph
