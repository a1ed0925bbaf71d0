// The pieces of a report line: numbers as fixed fields print them, fields of
// asterisks, rows between separators, text as UTF-8.
#include <gtest/gtest.h>

#include "console/utf8.h"
#include "console/utf8_mended.h"
#include "plot/read/plot_error.h"
#include "plot/read/report_cells.h"
#include "plot/read/report_text.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plot {
namespace {

TEST(ReportCells, PrintedNumbers) {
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
  EXPECT_EQ(CharacterColumn("  │  1  │ ********* │", (*row)[1].offset), 11u);
  EXPECT_TRUE(IsAsterisks((*row)[1].text));
  EXPECT_EQ((*row)[2].text, "");
  EXPECT_FALSE(IsAsterisks("**1*"));
  EXPECT_FALSE(SplitRow("x │ 1 │"));
  EXPECT_FALSE(SplitRow("│ 1 │ x"));
  EXPECT_FALSE(SplitRow("no separator"));
  EXPECT_TRUE(IsRule("   ═════  ", "═"));
  EXPECT_FALSE(IsRule("═══─", "═"));
  EXPECT_FALSE(IsRule("   ", "═"));
}

// Code page 866 and its UTF-8 copy give the same lines, with either line end.
TEST(ReportText, Cp866AndUtf8ReadTheSame) {
  const std::string cp866 = "\xB3 \x8C\x82\x92 \xB3\r\n\xCD\xCD\r\nlast";
  const std::vector<std::string> expected{"│ МВТ │", "══", "last"};
  EXPECT_EQ(ReportLines(cp866, "r.txt"), expected);
  EXPECT_EQ(ReportLines("│ МВТ │\n══\r\nlast\n", "r.txt"), expected);
  EXPECT_EQ(ReportLines("", "r.txt"), std::vector<std::string>{});
}

// A UTF-8 copy that an editor saved with a byte-order mark reads as the
// copy without it.
TEST(ReportText, AByteOrderMarkIsDropped) {
  const std::vector<std::string> expected{"│ МВТ │", "══"};
  EXPECT_EQ(ReportLines("\xEF\xBB\xBF│ МВТ │\r\n══\r\n", "r.txt"), expected);
  EXPECT_EQ(ReportLines("\xEF\xBB\xBF", "r.txt"), std::vector<std::string>{});
}

std::string StrayMessage(std::string_view bytes) {
  try {
    ReportLines(bytes, "u.txt");
  } catch (const PlotError& error) {
    return error.what();
  }
  return "read";
}

// A UTF-8 text with a byte that is no part of UTF-8 is refused at that byte,
// its column counted in characters; a code page 866 text (no multi-byte
// UTF-8 sequence in it) is read as such.
TEST(ReportText, AStrayByteOfAUtf8CopyIsNamedAtItsPlace) {
  const std::string expected =
      ": expected UTF-8 text as in the rest of the report, found the byte ";
  EXPECT_EQ(StrayMessage("══\r\n│ М\xFFТ │\r\n"), "u.txt:2:4" + expected + "0xFF");
  // A character cut short, its lead byte left: "│" is E2 94 82.
  EXPECT_EQ(StrayMessage("══\n══\n  \xE2\x94 1 │\n"), "u.txt:3:3" + expected + "0xE2");
  // After a byte-order mark, even with more stray bytes than sequences; the
  // mark is no column of the first line.
  EXPECT_EQ(StrayMessage("\xEF\xBB\xBF\x8C\x82\x92 │"), "u.txt:1:1" + expected + "0x8C");
  EXPECT_EQ(StrayMessage("\xB3 \x8C\x82\x92 \xB3\r\n\xCD\xCD"), "read");
  EXPECT_EQ(ReportLines("\xB3 \x8C\x82\x92 \xB3", "r.txt"), std::vector<std::string>{"│ МВТ │"});
}

// Names and texts as messages show them.
TEST(ShownText, EscapesControlsDirectionMarksAndStrayBytes) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"south.txt", "south.txt"},
      {"юг/отчёт 1.txt", "юг/отчёт 1.txt"},
      {"a\\b", "a\\b"},
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {"\x1B[31m\x7F", "\\033[31m\\177"},
      {std::string_view("a\0b", 3), "a\\000b"},
      {"\xC2\x80|\xC2\x9F|\xC2\xA0", "\\302\\200|\\302\\237|\xC2\xA0"},
      {"\xD8\x9C", "\\330\\234"},
      {"\xE2\x80\x8D|\xE2\x80\x8E|\xE2\x80\x8F|\xE2\x80\x90",
       "\xE2\x80\x8D|\\342\\200\\216|\\342\\200\\217|\xE2\x80\x90"},
      {"\xE2\x80\xA9|\xE2\x80\xAA|\xE2\x80\xAE|\xE2\x80\xAF",
       "\xE2\x80\xA9|\\342\\200\\252|\\342\\200\\256|\xE2\x80\xAF"},
      {"\xE2\x81\xA5|\xE2\x81\xA6|\xE2\x81\xA9|\xE2\x81\xAA",
       "\xE2\x81\xA5|\\342\\201\\246|\\342\\201\\251|\xE2\x81\xAA"},
      {"\xFF|\xE2\x80|\xC0\xAF|\x8F\xA0\xE0.txt",
       "\\377|\\342\\200|\\300\\257|\\217\\240\\340.txt"},
      {"", ""},
  };
  for (const auto& [text, shown] : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(text)));
    EXPECT_EQ(ShownText(text), shown);
    EXPECT_EQ(ShownText(shown), shown);  // a shown text shows the same again
    EXPECT_TRUE(IsUtf8(ShownText(text)));
  }
}

TEST(Utf8, WellFormedSequencesOnly) {
  EXPECT_TRUE(IsUtf8("МВТ │ €𝄞"));
  for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xE2\x94"}) {
    EXPECT_FALSE(IsUtf8(bad)) << ::testing::PrintToString(bad);
  }
  EXPECT_EQ(AsUtf8("a\xFF"
                   "b"),
            "a\uFFFDb");
  EXPECT_EQ(CharacterCount("МВТ—"), 4u);
}

}  // namespace
}  // namespace loadgraph::plot
