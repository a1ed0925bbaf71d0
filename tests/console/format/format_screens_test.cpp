/*
 * Writes the screen formats, none of which is given a value, into a capturing sink and compares
 * the records with pictures of the screen. The pictures are UTF-8 text paired with the advance
 * flag. Cp866Records converts them to code page 866, while Written collects what WriteFormat hands
 * to the sink, so a test compares both bytes and line ends. A last test checks single bytes
 * directly, without the conversion.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/format/format_capture.h"
#include "console/format/format_writer.h"
#include "console/format/screen_formats.h"

namespace loadgraph {
namespace {

using testing::CapturedRecord;
using testing::CaptureSink;
using testing::RecordCapture;
using testing::ToCp866;

// A record as the screen pictures give it: UTF-8 text, and whether the
// line advances after it.
using Expected = std::vector<std::pair<std::u8string, bool>>;

// A text with no code page 866 form is reported by ToCp866 itself and goes on as an empty record,
// so the comparison after it may fail as well.
std::vector<CapturedRecord> Cp866Records(const Expected& expected) {
  std::vector<CapturedRecord> records;
  for (const auto& [text, advance] : expected) records.push_back({ToCp866(text), advance});
  return records;
}

std::vector<CapturedRecord> Written(const FieldFormat& format) {
  RecordCapture capture;
  WriteFormat(CaptureSink(capture), format);
  return capture.records;
}

// The blanks inside the frame count: the right edge follows them, so one too many or too few
// shifts it and the record differs.
TEST(ScreenFormats, RegionMenuIsNineLinesOfTheBox) {
  const Expected menu = {
      {u8"    ╔════════════════════════════════════════════════════╗", true},
      {u8"    ║              НАЗОВИТЕ ЭНЕРГООБ\"ЕДИНЕНИЕ:           ║", true},
      {u8"    ║          ────────────────────────────────────      ║", true},
      {u8"    ║                  1. СЕВЕР                          ║", true},
      {u8"    ║                  2. ЦЕНТР                          ║", true},
      {u8"    ║                  3. ЮГ                             ║", true},
      {u8"    ║                  4. КРАЙНИЙ ЮГ                     ║", true},
      {u8"    ║                                                    ║", true},
      {u8"    ╚════════════════════════════════════════════════════╝", true},
  };
  EXPECT_EQ(Written(RegionMenuFormat), Cp866Records(menu));
}

TEST(ScreenFormats, RegionPromptStaysOpenBehindTheArrow) {
  // The flag is false because the answer is typed on the same line, behind the arrow.
  EXPECT_EQ(Written(RegionPromptFormat), Cp866Records({{u8"         ==>", false}}));
}

TEST(ScreenFormats, LoadQuestionIsThreeStatements) {
  // Three formats are written by three calls, each of which ends its own records. The empty line
  // above the question belongs to the first of them.
  EXPECT_EQ(Written(LoadQuestionFormat),
            Cp866Records({{u8"", true},
                          {u8"   НАЗОВИТЕ ВЕЛИЧИНУ МАКСИМУМА НАГРУЗКИ ЭНЕРГООБ\"ЕДИНЕНИЯ", true}}));
  EXPECT_EQ(Written(LoadUnitsFormat),
            Cp866Records({{u8"    ----------  ЕДИНИЦЫ ИЗМЕРЕНИЯ (МВТ)  -----------------", true}}));
  EXPECT_EQ(Written(LoadKindFormat),
            Cp866Records({{u8"              ( ДЕЙСТВИТЕЛЬНОЕ ЧИСЛО )", true}}));
}

TEST(ScreenFormats, HoursQuestionIsAnEmptyRecordAndThreeLines) {
  EXPECT_EQ(Written(HoursQuestionFormat),
            Cp866Records({{u8"", true},
                          {u8"    НАЗОВИТЕ ЧИСЛО ЧАСОВ ИСПОЛЬЗОВАНИЯ МАКСИМУМА НАГРУЗКИ", true},
                          {u8"                 ЭНЕРГООБ\"ЕДИНЕНИЯ (ЧАС)", true},
                          {u8"    -----------------------------------------------------", true}}));
}

// The plain quotation mark stands where the hard sign belongs, and the
// dashes are hyphen-minus: both are single ASCII bytes in the records.
TEST(ScreenFormats, QuotationMarkAndDashesArePlainBytes) {
  const std::vector<CapturedRecord> hours = Written(HoursQuestionFormat);
  // An assertion, because the lines below index records 2 and 3 and must not run on a shorter
  // list.
  ASSERT_EQ(hours.size(), 4u);
  // 17 blanks come first, then nine bytes: eight letters and the quotation mark, 0x22.
  EXPECT_EQ(hours[2].bytes.substr(17, 9), "\x9D\x8D\x85\x90\x83\x8E\x8E\x81\x22");
  EXPECT_EQ(hours[3].bytes, std::string(4, ' ') + std::string(53, '-'));
}

}  // namespace
}  // namespace loadgraph
