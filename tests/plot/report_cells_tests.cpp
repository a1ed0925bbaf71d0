// The pieces of a report line: numbers as fixed fields print them, fields of
// asterisks, rows between separators, text as UTF-8.
#include <gtest/gtest.h>

#include "plot/report_cells.h"
#include "plot/report_text.h"
#include "plot/utf8.h"

namespace loadgraph::plot {
namespace {

TEST(ReportCells, PrintedNumbers) {
  // A number needs a decimal point and at least one digit, on either side of it, with at most one
  // leading minus: "120000" fails for want of the point.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"120000.", 120000},
      {"0.", 0},
      {".000", 0},
      {"2880.000", 2880},
      {"-3164.954", -3164.954},
      {"-3.", -3},
      {".500", 0.5},
      {"", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"-.", std::nullopt},
      {"120000", std::nullopt},
      {"+5.", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e5.", std::nullopt},
      {"12 3.", std::nullopt},
      {"--1.", std::nullopt},
      {"0x1.", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(PrintedNumber(text), value) << text;
}

TEST(ReportCells, RowsAndRules) {
  const auto row = SplitRow("  │  1  │ ********* │          │  ");
  ASSERT_TRUE(row);
  ASSERT_EQ(row->size(), 3u);
  EXPECT_EQ((*row)[0].text, "1");
  EXPECT_EQ((*row)[1].text, "*********");
  // Columns count characters from 1. Ten characters stand before the first asterisk, hence 11,
  // though they take 14 bytes in UTF-8.
  EXPECT_EQ(CharacterColumn("  │  1  │ ********* │", (*row)[1].offset), 11u);
  EXPECT_TRUE(IsAsterisks((*row)[1].text));
  // A blank cell stays in the row as empty text, so later cells keep their index.
  EXPECT_EQ((*row)[2].text, "");
  EXPECT_FALSE(IsAsterisks("**1*"));
  // Text outside the outer separators, on either side, means the line is no row.
  EXPECT_FALSE(SplitRow("x │ 1 │"));
  EXPECT_FALSE(SplitRow("│ 1 │ x"));
  EXPECT_FALSE(SplitRow("no separator"));
  EXPECT_TRUE(IsRule("   ═════  ", "═"));
  EXPECT_FALSE(IsRule("═══─", "═"));
  // Blanks alone are no rule; at least one mark is needed.
  EXPECT_FALSE(IsRule("   ", "═"));
}

// Code page 866 and its UTF-8 copy give the same lines, with either line end.
TEST(ReportText, Cp866AndUtf8ReadTheSame) {
  // The last line has no line end and still counts.
  const std::string cp866 = "\xB3 \x8C\x82\x92 \xB3\r\n\xCD\xCD\r\nlast";
  const std::vector<std::string> expected{"│ МВТ │", "══", "last"};
  EXPECT_EQ(ReportLines(cp866), expected);
  EXPECT_EQ(ReportLines("│ МВТ │\n══\r\nlast\n"), expected);
  EXPECT_EQ(ReportLines(""), std::vector<std::string>{});
}

TEST(Utf8, WellFormedSequencesOnly) {
  EXPECT_TRUE(IsUtf8("МВТ │ €𝄞"));
  // In turn: an overlong form, a surrogate, a value past U+10FFFF, a lone continuation byte and a
  // sequence cut short.
  for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xE2\x94"}) {
    EXPECT_FALSE(IsUtf8(bad)) << ::testing::PrintToString(bad);
  }
  // The literal is split because "b" would otherwise be read as another hex digit of \xFF.
  EXPECT_EQ(AsUtf8("a\xFF"
                   "b"),
            "a\uFFFDb");
  EXPECT_EQ(CharacterCount("МВТ—"), 4u);
}

}  // namespace
}  // namespace loadgraph::plot
