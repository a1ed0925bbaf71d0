// A constant format written from its plan gives the same records as the
// element walk of the same table, on formats chosen for what the flattening
// has to get right: runs longer than one step, long skips, nested groups,
// a reversion point inside the list, no-advance marks, and blanks owed in
// front of a field where the final walk stops.

#include "console/format/format_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "console/format/format_capture.h"
#include "console/format/format_writer.h"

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
  const FieldFormat& walked;
  FieldFormat planned;
  std::vector<Value> values;
};

TEST(FormatPlan, WritesWhatTheElementWalkWrites) {
  const PlanCase cases[] = {
      {"long runs", kLongRun, Planned<kLongRun>(), {std::int32_t{-12}}},
      {"nested groups, values over two records",
       kNested,
       Planned<kNested>(),
       {std::int32_t{1}, std::int32_t{2}, std::int32_t{3}, std::int32_t{44}, std::int32_t{5},
        std::int32_t{6}}},
      {"nested groups, final walk mid-list", kNested, Planned<kNested>(), {std::int32_t{7}}},
      {"reversion inside the list",
       kReversion,
       Planned<kReversion>(),
       {1.5f, std::int32_t{12}, -2.25f, std::int32_t{-999}, 123456.789f, std::int32_t{0}}},
      {"reversion, final walk at a field", kReversion, Planned<kReversion>(), {0.0f}},
      {"blanks owed in front of a field",
       kBlanksBeforeField,
       Planned<kBlanksBeforeField>(),
       {std::int32_t{5}}},
      {"blanks owed, reverting",
       kBlanksBeforeField,
       Planned<kBlanksBeforeField>(),
       {std::int32_t{5}, 120000.0f, std::int32_t{99}, -0.4f, std::int32_t{100}}},
  };
  for (const PlanCase& c : cases) {
    ASSERT_NE(c.planned.plan.steps, nullptr) << c.name;
    ASSERT_EQ(c.walked.plan.steps, nullptr) << c.name;
    EXPECT_EQ(WriteWith(c.planned, c.values), WriteWith(c.walked, c.values)) << c.name;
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
