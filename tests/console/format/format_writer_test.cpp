#include "console/format/format_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/format/format_capture.h"

namespace loadgraph {
namespace {

using namespace elements;
using testing::CapturedRecord;
using testing::CaptureSink;
using testing::RecordCapture;

std::vector<CapturedRecord> Written(const FieldFormat& format) {
  RecordCapture capture;
  WriteFormat(CaptureSink(capture), format);
  EXPECT_TRUE(capture.current.empty()) << "a record was left unfinished";
  return capture.records;
}

TEST(FormatWriter, LiteralsSkipsAndRecordEnds) {
  constexpr FormatElement list[] = {End(), Skip(3), L("ab"), Skip(2), L("c"), End(), L("d")};
  EXPECT_EQ(Written(FieldFormat{list}),
            (std::vector<CapturedRecord>{{"", true}, {"   ab  c", true}, {"d", true}}));
}

TEST(FormatWriter, SkipBeforeTheEndOfARecordWritesNothing) {
  constexpr FormatElement list[] = {L("a"), Skip(5), End(), Skip(4), End(), L("b"), Skip(2)};
  EXPECT_EQ(Written(FieldFormat{list}),
            (std::vector<CapturedRecord>{{"a", true}, {"", true}, {"b", true}}));
}

TEST(FormatWriter, GroupRunsItsElementsCountTimes) {
  constexpr FormatElement list[] = {Skip(1),  Group(32), L("="), GroupEnd(), L("|"),
                                    Group(3), L("ab"),   End(),  GroupEnd(), L("z")};
  EXPECT_EQ(
      Written(FieldFormat{list}),
      (std::vector<CapturedRecord>{
          {" " + std::string(32, '=') + "|ab", true}, {"ab", true}, {"ab", true}, {"z", true}}));
}

TEST(FormatWriter, NestedGroupsMultiply) {
  constexpr FormatElement list[] = {Group(2),   L("<"), Group(3),  L("."),
                                    GroupEnd(), L(">"), GroupEnd()};
  EXPECT_EQ(Written(FieldFormat{list}), (std::vector<CapturedRecord>{{"<...><...>", true}}));
}

TEST(FormatWriter, NoAdvanceLeavesTheLastRecordOpen) {
  constexpr FormatElement list[] = {L("menu"), End(), L("==>"), NoAdvance()};
  EXPECT_EQ(Written(FieldFormat{list}),
            (std::vector<CapturedRecord>{{"menu", true}, {"==>", false}}));
}

TEST(FormatWriter, FieldsRightAlignBehindTheSkipsOwed) {
  constexpr FormatElement list[] = {Skip(2),     L("|"),  Int(3),      L("|"),
                                    Fixed(9, 3), Skip(4), Fixed(8, 0), L("|")};
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), FieldFormat{list});
  PutInteger(writer, 7);
  PutReal(writer, 0.5f);
  PutReal(writer, 120000.0f);
  EndWrite(writer);
  EXPECT_EQ(capture.records,
            (std::vector<CapturedRecord>{{"  |  7|     .500     120000.|", true}}));
}

TEST(FormatWriter, TooWideValueShowsAsterisksAndLeavesTheRestAlone) {
  constexpr FormatElement list[] = {Int(2), L("|"), Fixed(8, 0), L("|"), Int(2)};
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), FieldFormat{list});
  PutInteger(writer, 100);
  PutReal(writer, 12345678.0f);
  PutInteger(writer, -5);
  EndWrite(writer);
  EXPECT_EQ(capture.records, (std::vector<CapturedRecord>{{"**|********|-5", true}}));
}

TEST(FormatWriter, ValuesOverSeveralCallsKeepThePlace) {
  constexpr FormatElement list[] = {L("head"), Group(3),    End(),      Skip(1), Int(2),
                                    L(":"),    Fixed(8, 0), GroupEnd(), End(),   L("tail")};
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), FieldFormat{list});
  EXPECT_TRUE(capture.current.empty() && capture.records.empty()) << "written before a value";
  PutInteger(writer, 1);
  // Everything in front of the first field is written with the first value;
  // the record the value is in reaches the sink whole, at its end.
  EXPECT_EQ(capture.records, (std::vector<CapturedRecord>{{"head", true}}));
  EXPECT_TRUE(capture.current.empty()) << "a record handed over before its end";
  PutReal(writer, 10.0f);
  PutInteger(writer, 2);
  EXPECT_EQ(capture.records, (std::vector<CapturedRecord>{{"head", true}, {"  1:     10.", true}}));
  PutReal(writer, 20.0f);
  PutInteger(writer, 3);
  PutReal(writer, 30.0f);
  EndWrite(writer);
  EXPECT_EQ(capture.records, (std::vector<CapturedRecord>{{"head", true},
                                                          {"  1:     10.", true},
                                                          {"  2:     20.", true},
                                                          {"  3:     30.", true},
                                                          {"tail", true}}));
}

TEST(FormatWriter, FinalWalkStopsAtTheFirstFieldWithoutAValue) {
  constexpr FormatElement list[] = {L("a"), Skip(3), Int(2), L("b"), End(), L("c")};
  EXPECT_EQ(Written(FieldFormat{list}), (std::vector<CapturedRecord>{{"a", true}}));
}

TEST(FormatWriter, NoAdvanceCountsOnlyOnTheFinalWalk) {
  // Passed on the way to a value: no effect, the record advances.
  constexpr FormatElement before[] = {L("a"), NoAdvance(), Int(2), L("b")};
  // Passed by the final walk behind the last value: the record stays open.
  constexpr FormatElement after[] = {L("a"), Int(2), L("b"), NoAdvance()};
  for (const auto& [list, advance] :
       {std::pair{FieldFormat{before}, true}, std::pair{FieldFormat{after}, false}}) {
    RecordCapture capture;
    FormatWriter writer;
    BeginWrite(writer, CaptureSink(capture), list);
    PutInteger(writer, 4);
    EndWrite(writer);
    EXPECT_EQ(capture.records, (std::vector<CapturedRecord>{{"a 4b", advance}}));
  }
}

TEST(FormatWriter, ReversionEndsTheRecordAndStartsAgain) {
  constexpr FormatElement list[] = {L("x"), Skip(1), L("["), Int(2), L("]")};
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), FieldFormat{list, 1});
  PutInteger(writer, 1);
  PutInteger(writer, 2);
  PutInteger(writer, 3);
  EndWrite(writer);
  EXPECT_EQ(capture.records,
            (std::vector<CapturedRecord>{{"x [ 1]", true}, {" [ 2]", true}, {" [ 3]", true}}));
}

TEST(FormatWriter, FormatWithoutFieldsIsWrittenByEndWrite) {
  constexpr FormatElement list[] = {L("only")};
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), FieldFormat{list});
  EXPECT_TRUE(capture.records.empty() && capture.current.empty());
  EndWrite(writer);
  EXPECT_EQ(capture.records, (std::vector<CapturedRecord>{{"only", true}}));
}

TEST(FormatWriter, EmptyFormatIsOneEmptyRecord) {
  EXPECT_EQ(Written(FieldFormat{}), (std::vector<CapturedRecord>{{"", true}}));
}

constexpr FormatElement kOneInteger[] = {L("n="), Int(2)};
constexpr FormatElement kOneReal[] = {L("r="), Fixed(8, 0)};

void WriteRealIntoIntegerField() {
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), FieldFormat{kOneInteger});
  PutReal(writer, 1.0f);
}

void WriteIntegerIntoFixedField() {
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), FieldFormat{kOneReal});
  PutInteger(writer, 1);
}

void WriteOneValueTooMany() {
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), FieldFormat{kOneInteger});
  PutInteger(writer, 1);
  PutInteger(writer, 2);
}

void WriteOutsideAStatement() {
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), FieldFormat{kOneInteger});
  PutInteger(writer, 1);
  EndWrite(writer);
  PutInteger(writer, 2);
}

void WriteMalformedFormat(const FieldFormat& format) {
  RecordCapture capture;
  WriteFormat(CaptureSink(capture), format);
}

TEST(FormatWriterDeathTest, CallerErrorsAreInternalErrors) {
  const auto internalError = "^loadgraph: internal error: .+\n$";
  EXPECT_EXIT(WriteRealIntoIntegerField(), ::testing::ExitedWithCode(2), internalError);
  EXPECT_EXIT(WriteIntegerIntoFixedField(), ::testing::ExitedWithCode(2), internalError);
  EXPECT_EXIT(WriteOneValueTooMany(), ::testing::ExitedWithCode(2), internalError);
  EXPECT_EXIT(WriteOutsideAStatement(), ::testing::ExitedWithCode(2), internalError);
}

TEST(FormatWriterDeathTest, MalformedFormatsNeverStart) {
  constexpr FormatElement unclosed[] = {Group(2), L("a")};
  constexpr FormatElement unopened[] = {L("a"), GroupEnd()};
  constexpr FormatElement tooDeep[] = {Group(2),   Group(2),   Group(2),   Group(2),
                                       Group(2),   L("a"),     GroupEnd(), GroupEnd(),
                                       GroupEnd(), GroupEnd(), GroupEnd()};
  constexpr FormatElement noFieldAfterReversion[] = {Int(2), L("a")};
  constexpr FormatElement zeroSkip[] = {Skip(0), L("a")};
  const auto internalError = "^loadgraph: internal error: .+\n$";
  EXPECT_EXIT(WriteMalformedFormat(FieldFormat{unclosed}), ::testing::ExitedWithCode(2),
              internalError);
  EXPECT_EXIT(WriteMalformedFormat(FieldFormat{unopened}), ::testing::ExitedWithCode(2),
              internalError);
  EXPECT_EXIT(WriteMalformedFormat(FieldFormat{tooDeep}), ::testing::ExitedWithCode(2),
              internalError);
  EXPECT_EXIT(WriteMalformedFormat(FieldFormat{noFieldAfterReversion, 1}),
              ::testing::ExitedWithCode(2), internalError);
  EXPECT_EXIT(WriteMalformedFormat(FieldFormat{zeroSkip}), ::testing::ExitedWithCode(2),
              internalError);
}

}  // namespace
}  // namespace loadgraph
