/*
 * Drives the format writer through its statement sequence, BeginWrite, one Put call for each
 * value, then EndWrite, and compares the records that reach a capturing sink. Formats without
 * values take the shorter way through WriteFormat. The lists are constants turned into plans at
 * compile time by Planned<>, and small enough to trace by hand. Death tests run the wrong call
 * sequences in a child process, which must exit with code 2 and an internal error message. The
 * last test puts malformed lists to IsWellFormed directly, as they could not be planned.
 */
#include "console/format/format_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "console/format/format_capture.h"
#include "console/format/format_plan.h"

namespace loadgraph {
namespace {

using namespace elements;
using testing::CapturedRecord;
using testing::CaptureSink;
using testing::RecordCapture;

// Besides returning the records, it checks that no text is left in the sink that was never closed
// by a record end.
std::vector<CapturedRecord> Written(const FieldFormat& format) {
  RecordCapture capture;
  WriteFormat(CaptureSink(capture), format);
  EXPECT_TRUE(capture.current.empty()) << "a record was left unfinished";
  return capture.records;
}

// The formats of the cases below, in static storage so that they can be
// planned as the program's own are.
constexpr FormatElement kRecordsList[] = {End(), Skip(3), L("ab"), Skip(2), L("c"), End(), L("d")};
constexpr FieldFormat kRecords{kRecordsList};
constexpr FormatElement kSkipAtEndList[] = {L("a"), Skip(5), End(),  Skip(4),
                                            End(),  L("b"),  Skip(2)};
constexpr FieldFormat kSkipAtEnd{kSkipAtEndList};
constexpr FormatElement kGroupsList[] = {Skip(1),  Group(32), L("="), GroupEnd(), L("|"),
                                         Group(3), L("ab"),   End(),  GroupEnd(), L("z")};
constexpr FieldFormat kGroups{kGroupsList};
constexpr FormatElement kNestedList[] = {Group(2),   L("<"), Group(3),  L("."),
                                         GroupEnd(), L(">"), GroupEnd()};
constexpr FieldFormat kNested{kNestedList};
constexpr FormatElement kPromptList[] = {L("menu"), End(), L("==>"), NoAdvance()};
constexpr FieldFormat kPrompt{kPromptList};
// The literals around the fields make padding visible: a field one column too narrow or too wide
// moves a bar.
constexpr FormatElement kAlignedList[] = {Skip(2),     L("|"),  Int(3),      L("|"),
                                          Fixed(9, 3), Skip(4), Fixed(8, 0), L("|")};
constexpr FieldFormat kAligned{kAlignedList};
constexpr FormatElement kNarrowList[] = {Int(2), L("|"), Fixed(8, 0), L("|"), Int(2)};
constexpr FieldFormat kNarrow{kNarrowList};
// The record end opens the group instead of closing it, so each row is ended by the next pass, and
// the last one by the End behind the group.
constexpr FormatElement kRowsList[] = {L("head"), Group(3),    End(),      Skip(1), Int(2),
                                       L(":"),    Fixed(8, 0), GroupEnd(), End(),   L("tail")};
constexpr FieldFormat kRows{kRowsList};
constexpr FormatElement kUnfilledList[] = {L("a"), Skip(3), Int(2), L("b"), End(), L("c")};
constexpr FieldFormat kUnfilled{kUnfilledList};
constexpr FormatElement kMarkBeforeList[] = {L("a"), NoAdvance(), Int(2), L("b")};
constexpr FieldFormat kMarkBefore{kMarkBeforeList};
constexpr FormatElement kMarkAfterList[] = {L("a"), Int(2), L("b"), NoAdvance()};
constexpr FieldFormat kMarkAfter{kMarkAfterList};
constexpr FormatElement kRevertingList[] = {L("x"), Skip(1), L("["), Int(2), L("]")};
// The reversion point is a zero-based element index. 1 is the Skip, so "x" is written once and
// each later record starts with the blank.
constexpr FieldFormat kReverting{kRevertingList, 1};
constexpr FormatElement kOnlyTextList[] = {L("only")};
constexpr FieldFormat kOnlyText{kOnlyTextList};
constexpr FieldFormat kEmpty{};
constexpr FormatElement kOneIntegerList[] = {L("n="), Int(2)};
constexpr FieldFormat kOneInteger{kOneIntegerList};
constexpr FormatElement kOneRealList[] = {L("r="), Fixed(8, 0)};
constexpr FieldFormat kOneReal{kOneRealList};

TEST(FormatWriter, LiteralsSkipsAndRecordEnds) {
  // The End at the front closes a record that has no text yet, hence the empty one. "d" has no End
  // of its own and is closed by the end of the statement.
  EXPECT_EQ(Written(Planned<kRecords>()),
            (std::vector<CapturedRecord>{{"", true}, {"   ab  c", true}, {"d", true}}));
}

// A skip is only owed, and its blanks are written when text follows in the same record. Here the 5
// are dropped at the first End, the 4 leave the second record empty, and the 2 at the end of the
// list vanish too.
TEST(FormatWriter, SkipBeforeTheEndOfARecordWritesNothing) {
  EXPECT_EQ(Written(Planned<kSkipAtEnd>()),
            (std::vector<CapturedRecord>{{"a", true}, {"", true}, {"b", true}}));
}

// The group of three contains the record end, so its first "ab" finishes the line begun with the
// 32 signs and the other two get lines of their own.
TEST(FormatWriter, GroupRunsItsElementsCountTimes) {
  EXPECT_EQ(
      Written(Planned<kGroups>()),
      (std::vector<CapturedRecord>{
          {" " + std::string(32, '=') + "|ab", true}, {"ab", true}, {"ab", true}, {"z", true}}));
}

TEST(FormatWriter, NestedGroupsMultiply) {
  EXPECT_EQ(Written(Planned<kNested>()), (std::vector<CapturedRecord>{{"<...><...>", true}}));
}

TEST(FormatWriter, NoAdvanceLeavesTheLastRecordOpen) {
  EXPECT_EQ(Written(Planned<kPrompt>()),
            (std::vector<CapturedRecord>{{"menu", true}, {"==>", false}}));
}

TEST(FormatWriter, FieldsRightAlignBehindTheSkipsOwed) {
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), Planned<kAligned>());
  // 7 fills three columns as two blanks and the digit. 0.5 has no zero before the point, so ".500"
  // gets five blanks in nine columns. Between the two reals stand the 4 blanks of the skip and 1
  // of padding, as "120000." takes seven of its eight columns.
  PutInteger(writer, 7);
  PutReal(writer, 0.5f);
  PutReal(writer, 120000.0f);
  EndWrite(writer);
  EXPECT_EQ(capture.records,
            (std::vector<CapturedRecord>{{"  |  7|     .500     120000.|", true}}));
}

TEST(FormatWriter, TooWideValueShowsAsterisksAndLeavesTheRestAlone) {
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), Planned<kNarrow>());
  // 100 needs three columns and has two. 12345678 needs nine with its point and has eight. Both
  // fields are filled with asterisks at their full width, so the bars stay in place, and -5 just
  // fits.
  PutInteger(writer, 100);
  PutReal(writer, 12345678.0f);
  PutInteger(writer, -5);
  EndWrite(writer);
  EXPECT_EQ(capture.records, (std::vector<CapturedRecord>{{"**|********|-5", true}}));
}

TEST(FormatWriter, ValuesOverSeveralCallsKeepThePlace) {
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), Planned<kRows>());
  EXPECT_TRUE(capture.current.empty() && capture.records.empty()) << "written before a value";
  PutInteger(writer, 1);
  // Everything in front of the first field is written with the first value;
  // the record the value is in reaches the sink whole, at its end.
  EXPECT_EQ(capture.records, (std::vector<CapturedRecord>{{"head", true}}));
  EXPECT_TRUE(capture.current.empty()) << "a record handed over before its end";
  PutReal(writer, 10.0f);
  // Looking for a field for this value, the walk goes back to the start of the group and passes
  // its End, which hands over the row of the value 1.
  PutInteger(writer, 2);
  EXPECT_EQ(capture.records, (std::vector<CapturedRecord>{{"head", true}, {"  1:     10.", true}}));
  PutReal(writer, 20.0f);
  PutInteger(writer, 3);
  PutReal(writer, 30.0f);
  // No value is left, so the final walk leaves the group, ends the third row, writes "tail" and
  // ends that record as well.
  EndWrite(writer);
  EXPECT_EQ(capture.records, (std::vector<CapturedRecord>{{"head", true},
                                                          {"  1:     10.", true},
                                                          {"  2:     20.", true},
                                                          {"  3:     30.", true},
                                                          {"tail", true}}));
}

// The walk stops at Int(2), so "b" and "c" are not written, and the 3 blanks owed in front of the
// field are dropped: the record is "a", not "a" with blanks.
TEST(FormatWriter, FinalWalkStopsAtTheFirstFieldWithoutAValue) {
  EXPECT_EQ(Written(Planned<kUnfilled>()), (std::vector<CapturedRecord>{{"a", true}}));
}

// In the first list the mark is passed on the way to the value and has no effect. In the second it
// stands behind the field, is reached by EndWrite, and leaves the line open. The text is "a 4b"
// both times, so only the flag differs.
TEST(FormatWriter, NoAdvanceCountsOnlyOnTheFinalWalk) {
  for (const auto& [list, advance] :
       {std::pair{Planned<kMarkBefore>(), true}, std::pair{Planned<kMarkAfter>(), false}}) {
    RecordCapture capture;
    FormatWriter writer;
    BeginWrite(writer, CaptureSink(capture), list);
    PutInteger(writer, 4);
    EndWrite(writer);
    EXPECT_EQ(capture.records, (std::vector<CapturedRecord>{{"a 4b", advance}}));
  }
}

TEST(FormatWriter, ReversionEndsTheRecordAndStartsAgain) {
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), Planned<kReverting>());
  PutInteger(writer, 1);
  // The walk for this value first writes the closing bracket of the record before, then meets the
  // end of the list, ends that record and goes on from the reversion point.
  PutInteger(writer, 2);
  PutInteger(writer, 3);
  // The final walk writes the last bracket and stops at the end of the list. It does not revert,
  // so no fourth record appears.
  EndWrite(writer);
  EXPECT_EQ(capture.records,
            (std::vector<CapturedRecord>{{"x [ 1]", true}, {" [ 2]", true}, {" [ 3]", true}}));
}

TEST(FormatWriter, FormatWithoutFieldsIsWrittenByEndWrite) {
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), Planned<kOnlyText>());
  // BeginWrite only sets the statement up; even a format made of text alone waits for EndWrite.
  EXPECT_TRUE(capture.records.empty() && capture.current.empty());
  EndWrite(writer);
  EXPECT_EQ(capture.records, (std::vector<CapturedRecord>{{"only", true}}));
}

// The end of the statement ends a record even when nothing was written into it.
TEST(FormatWriter, EmptyFormatIsOneEmptyRecord) {
  EXPECT_EQ(Written(Planned<kEmpty>()), (std::vector<CapturedRecord>{{"", true}}));
}

void WriteRealIntoIntegerField() {
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), Planned<kOneInteger>());
  // The process is expected to end in this call. If it returned, the death test would fail because
  // the child did not exit.
  PutReal(writer, 1.0f);
}

void WriteIntegerIntoFixedField() {
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), Planned<kOneReal>());
  PutInteger(writer, 1);
}

void WriteOneValueTooMany() {
  alarm(10);  // a walk that never ends fails the test too, instead of hanging it
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), Planned<kOneInteger>());
  PutInteger(writer, 1);
  // The list has one field and no reversion point, so the walk has nowhere to find a place for the
  // second value.
  PutInteger(writer, 2);
}

void WriteOutsideAStatement() {
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), Planned<kOneInteger>());
  PutInteger(writer, 1);
  EndWrite(writer);
  // EndWrite has closed the statement, so the writer must refuse a value until the next
  // BeginWrite.
  PutInteger(writer, 2);
}

void WriteWithoutAPlan() {
  RecordCapture capture;
  // The list itself is well formed. It is passed without Planned<>, and that alone has to stop the
  // writer.
  WriteFormat(CaptureSink(capture), kOnlyText);
}

// Matched against the child's standard error. The wording after the prefix is left open, so these
// cases fix the kind of failure and not its message.
constexpr auto kInternalError = "^loadgraph: internal error: .+\n$";

TEST(FormatWriterDeathTest, CallerErrorsAreInternalErrors) {
  EXPECT_EXIT(WriteRealIntoIntegerField(), ::testing::ExitedWithCode(2), kInternalError);
  EXPECT_EXIT(WriteIntegerIntoFixedField(), ::testing::ExitedWithCode(2), kInternalError);
  EXPECT_EXIT(WriteOutsideAStatement(), ::testing::ExitedWithCode(2), kInternalError);
}

TEST(FormatWriterDeathTest, AValueBeyondTheLastFieldIsAnInternalError) {
  // The full message is required here, so that another internal error cannot pass for this one. A
  // child ended by the alarm dies from a signal, not with code 2, and fails as well.
  EXPECT_EXIT(WriteOneValueTooMany(), ::testing::ExitedWithCode(2),
              "^loadgraph: internal error: a value beyond the last field\n$");
}

// Every format the writer walks was planned, and so checked, when it was
// compiled; a list that skipped that is never walked.
TEST(FormatWriterDeathTest, AFormatWithoutAPlanNeverStarts) {
  EXPECT_EXIT(WriteWithoutAPlan(), ::testing::ExitedWithCode(2),
              "^loadgraph: internal error: a format without a plan\n$");
}

// What cannot be planned: a malformed list stops the compilation of its
// Planned<>, so the checks are shown here on the lists themselves.
TEST(FormatWriter, MalformedListsAreRefusedBeforeTheyArePlanned) {
  static constexpr FormatElement unclosed[] = {Group(2), L("a")};
  static constexpr FormatElement unopened[] = {L("a"), GroupEnd()};
  // Five groups, each of them closed, so the depth is the only thing to refuse.
  static constexpr FormatElement tooDeep[] = {Group(2),   Group(2),   Group(2),   Group(2),
                                              Group(2),   L("a"),     GroupEnd(), GroupEnd(),
                                              GroupEnd(), GroupEnd(), GroupEnd()};
  // With the reversion point at 1 the only field lies in front of it. A further value would send
  // the walk round "a" without ever reaching a field.
  static constexpr FormatElement fieldBeforeReversion[] = {Int(2), L("a")};
  static constexpr FormatElement zeroSkip[] = {Skip(0), L("a")};
  // Four decimals in four columns leave no room for the decimal point.
  static constexpr FormatElement decimalsFillTheWidth[] = {Fixed(4, 4)};
  static constexpr FormatElement tooWide[] = {Int(kMaxFieldWidth + 1)};
  EXPECT_FALSE(IsWellFormed(FieldFormat{unclosed}));
  EXPECT_FALSE(IsWellFormed(FieldFormat{unopened}));
  EXPECT_FALSE(IsWellFormed(FieldFormat{tooDeep}));
  EXPECT_FALSE(IsWellFormed(FieldFormat{fieldBeforeReversion, 1}));
  EXPECT_FALSE(IsWellFormed(FieldFormat{zeroSkip}));
  EXPECT_FALSE(IsWellFormed(FieldFormat{decimalsFillTheWidth}));
  EXPECT_FALSE(IsWellFormed(FieldFormat{tooWide}));
  // The limits themselves are well formed.
  static constexpr FormatElement widest[] = {Fixed(kMaxFieldWidth, kMaxFieldWidth - 1)};
  EXPECT_TRUE(IsWellFormed(FieldFormat{widest}));
  // A reversion point past the first element is accepted as long as a field follows it, here
  // Int(2) at index 3.
  EXPECT_TRUE(IsWellFormed(kReverting));
}

}  // namespace
}  // namespace loadgraph
