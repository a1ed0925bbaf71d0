// The report table formats on their own: the widths of their records, the
// reversion of the hour row, and which texts leave their line open.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "console/format/format_capture.h"
#include "console/format/format_writer.h"
#include "console/format/report_formats.h"
#include "console/format/screen_formats.h"

namespace loadgraph {
namespace {

using testing::CaptureSink;
using testing::RecordCapture;
using testing::ToCp866;

std::vector<std::size_t> Widths(const RecordCapture& capture) {
  std::vector<std::size_t> widths;
  for (const auto& record : capture.records) widths.push_back(record.bytes.size());
  return widths;
}

TEST(ReportFormats, AnnualTableRecordWidths) {
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), AnnualTableFormat);
  for (int month = 1; month <= 12; ++month) {
    PutInteger(writer, month);
    PutReal(writer, 1000.0f * static_cast<float>(month));
    PutReal(writer, 999.5f * static_cast<float>(month));
  }
  EndWrite(writer);
  std::vector<std::size_t> expected = {0, 0, 0, 61, 0};
  expected.insert(expected.end(), 16, 52);
  EXPECT_EQ(Widths(capture), expected);
  EXPECT_EQ(capture.records[17].bytes,
            ToCp866(u8"                    │  10   │   10000. │    9995.  │"));
}

TEST(ReportFormats, DailyHeadingAndClosingRecordWidths) {
  RecordCapture capture;
  WriteFormat(CaptureSink(capture), DailyHeadingFormat);
  WriteFormat(CaptureSink(capture), DailyClosingFormat);
  std::vector<std::size_t> expected = {0, 0, 73, 0};
  expected.insert(expected.end(), 8, 75);
  EXPECT_EQ(Widths(capture), expected);
  EXPECT_EQ(capture.records.back().bytes, "  " + std::string(73, '\xCD'));
  EXPECT_EQ(capture.records[6].bytes, "  " + std::string(73, '\xC4'));
}

// More values than one row holds go on in a new row from the start of the
// format; the program never does this, but it is the defined behaviour.
TEST(ReportFormats, HourRowRevertsToItsFirstElement) {
  RecordCapture capture;
  FormatWriter writer;
  BeginWrite(writer, CaptureSink(capture), DailyRowFormat);
  for (int row = 1; row <= 2; ++row) {
    PutInteger(writer, row);
    for (int field = 0; field < 6; ++field) PutReal(writer, 2.0f);
  }
  EndWrite(writer);
  const std::string tail =
      ToCp866(u8"  │       2. │       2. │       2. │    2.000 │       2. │    2.000 │");
  ASSERT_EQ(capture.records.size(), 2u);
  EXPECT_EQ(capture.records[0].bytes, ToCp866(u8"  │  1") + tail);
  EXPECT_EQ(capture.records[1].bytes, ToCp866(u8"  │  2") + tail);
}

// Of all ten formats only the region prompt leaves its line open.
TEST(ReportFormats, OnlyTheRegionPromptLeavesItsLineOpen) {
  const FieldFormat* formats[] = {&RegionMenuFormat,  &RegionPromptFormat, &LoadQuestionFormat,
                                  &LoadUnitsFormat,   &LoadKindFormat,     &HoursQuestionFormat,
                                  &AnnualTableFormat, &DailyHeadingFormat, &DailyRowFormat,
                                  &DailyClosingFormat};
  for (const FieldFormat* format : formats) {
    RecordCapture capture;
    WriteFormat(CaptureSink(capture), *format);
    ASSERT_FALSE(capture.records.empty());
    for (const auto& record : capture.records) {
      EXPECT_EQ(record.advance, format != &RegionPromptFormat) << ::testing::PrintToString(record);
    }
  }
}

}  // namespace
}  // namespace loadgraph
