// Every kind of file that is not a report as loadgraph writes it is refused
// with "loadgraph-plot: FILE:LINE: expected ..., found ..." and exit status
// 2, and no output is created or changed, also when the bad report stands
// among good ones.
#include <gtest/gtest.h>

#include <functional>

#include "support/plot/plot_run.h"

namespace loadgraph::plot::testing {
namespace {

namespace fs = std::filesystem;

using Lines_ = std::vector<std::string>;

struct Fault {
  const char* name;
  std::function<std::string()> report;
  const char* message;  // after "loadgraph-plot: bad.txt:"
};

void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

// The golden report with one line changed by `change`, or removed when it
// gives nothing.
std::string WithLine(std::size_t number, const std::function<std::string(std::string)>& change) {
  Lines_ lines = Lines(FarSouth());
  std::string changed = change(lines[number - 1]);
  if (changed.empty()) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(number - 1));
  } else {
    lines[number - 1] = changed;
  }
  return Joined(lines);
}

std::string Replaced(std::string line, const std::string& from, const std::string& to) {
  const std::size_t at = line.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return line.replace(at, from.size(), to);
}

const Fault kFaults[] = {
    {"EmptyFile", [] { return std::string(); },
     "1: expected the title of the annual table "
     "\"ГОДОВОЙ ГРАФИК МАКСИМАЛЬНЫХ И СРЕДНЕМЕСЯЧНЫХ НАГРУЗОК\", found the end of the file"},
    {"NotAReport", [] { return std::string("\r\nloads, in MW\r\n"); },
     "2: expected the title of the annual table "
     "\"ГОДОВОЙ ГРАФИК МАКСИМАЛЬНЫХ И СРЕДНЕМЕСЯЧНЫХ НАГРУЗОК\", found \"loads, in MW\""},
    {"ControlCharactersQuoted", [] { return std::string("\x1b[2J\x07", 5); },
     "1: expected the title of the annual table "
     "\"ГОДОВОЙ ГРАФИК МАКСИМАЛЬНЫХ И СРЕДНЕМЕСЯЧНЫХ НАГРУЗОК\", found \"\\033[2J\\007\""},
    // A right-to-left override and a C1 control (CSI) of a UTF-8 text.
    {"DirectionMarksAndC1ControlsQuoted", [] { return std::string("\xE2\x80\xAEtxt.exe\xC2\x9B"); },
     "1: expected the title of the annual table "
     "\"ГОДОВОЙ ГРАФИК МАКСИМАЛЬНЫХ И СРЕДНЕМЕСЯЧНЫХ НАГРУЗОК\", found "
     "\"\\342\\200\\256txt.exe\\302\\233\""},
    {"CutShort", [] { return FirstLines(40); },
     "41: expected the row of hour 9, found the end of the file"},
    {"CutInTheHeading", [] { return FirstLines(29); },
     "30: expected the column heading "
     "\"│  │ МВТ │ MВТ │ MВТ │ ТЫС.МВТ*Ч │ MВТ │ ТЫС.МВТ*Ч │\", found the end of the file"},
    {"NumberThatDoesNotParse",
     [] { return WithLine(33, [](std::string l) { return Replaced(l, "125371.", "125x71."); }); },
     "33: expected a number as the winter load of row 1, found \"125x71.\""},
    {"NumberWithoutItsPoint",
     [] { return WithLine(12, [](std::string l) { return Replaced(l, "117864.", " 117864"); }); },
     "12: expected a number as the maximum of month 4, found \"117864\""},
    {"MonthRowMissing", [] { return WithLine(13, [](std::string) { return std::string(); }); },
     "13: expected the row of month 5 (5 in its first column), found \"6\""},
    {"LastHourRowMissing", [] { return WithLine(56, [](std::string) { return std::string(); }); },
     "56: expected the row of hour 24, found a rule"},
    // The last separator of the row (byte B3 in code page 866) taken away.
    {"RowWithAFieldMissing",
     [] { return WithLine(40, [](std::string l) { return l.substr(0, l.rfind('\xB3')); }); },
     "40: expected the row of hour 8, found "
     "\"│  8  │  123847. │  117709. │  121596. │...\""},
    {"OtherHeading",
     [] { return WithLine(7, [](std::string l) { return Replaced(l, "PMAX", "QMAX"); }); },
     "7: expected the column heading \"│ MECЯЦ │ PMAX MBT │ P СР. МВТ │\", found "
     "\"│ MECЯЦ │ QMAX MBT │ P СР. МВТ │\""},
    {"TextAfterTheReport", [] { return FarSouth() + "\r\n57 lines\r\n"; },
     "59: expected the end of the report, found \"57 lines\""},
    // Values that no field of loadgraph holds: wider than the field, or with
    // other decimals than it prints (loads none, energies three).
    {"SeventyDigitMaximum",
     [] {
       return WithLine(9, [](std::string l) {
         return Replaced(l, " 120000.", "1" + std::string(69, '0') + ".");
       });
     },
     "9: expected the maximum of month 1 in at most 8 characters with no decimals, found "
     "\"1000000000000000000000000000000000000000...\""},
    {"NineCharactersInAnEightWideField",
     [] {
       return WithLine(20, [](std::string l) { return Replaced(l, "  117481.", "99999999."); });
     },
     "20: expected the average of month 12 in at most 8 characters with no decimals, found "
     "\"99999999.\""},
    {"EnergyOfSeventyDecimals",
     [] {
       return WithLine(33, [](std::string l) {
         return Replaced(l, "2880.000", "." + std::string(69, '0') + "1");
       });
     },
     "33: expected the winter energy of row 1 in at most 9 characters with 3 decimals, found "
     "\".000000000000000000000000000000000000000...\""},
    {"LoadWithDecimals",
     [] { return WithLine(34, [](std::string l) { return Replaced(l, "122767.", "12276.7"); }); },
     "34: expected the summer load of row 2 in at most 9 characters with no decimals, found "
     "\"12276.7\""},
    {"EnergyWithTwoDecimals",
     [] {
       return WithLine(56, [](std::string l) { return Replaced(l, " 2819.071", "99999.99"); });
     },
     "56: expected the summer energy of row 24 in at most 9 characters with 3 decimals, found "
     "\"99999.99\""},
    {"OriginWithAnotherEnergy",
     [] { return WithLine(32, [](std::string l) { return Replaced(l, "0.000", "0.0"); }); },
     "32: expected the winter energy of the origin row in at most 9 characters with 3 decimals, "
     "found \"0.0\""},
    {"AsterisksWiderThanTheField",
     [] { return WithLine(9, [](std::string l) { return Replaced(l, " 120000.", "*********"); }); },
     "9: expected the maximum of month 1 in at most 8 characters with no decimals, found "
     "\"*********\""},
};

class BadReport : public ::testing::TestWithParam<Fault> {};

// The bad report second of three, into an existing output and into a new
// one, as a table and as a picture.
TEST_P(BadReport, IsRefusedAndNoOutputIsWritten) {
  ScratchDir scratch;
  const fs::path dir = scratch.path();
  WriteFile(dir / "good.txt", FarSouth());
  WriteFile(dir / "bad.txt", GetParam().report());
  WriteFile(dir / "kept.csv", "what was there\n");
  WriteFile(dir / "kept.svg", "<svg/>\n");
  const std::string message = std::string("loadgraph-plot: bad.txt:") + GetParam().message + "\n";
  for (const char* output : {"kept.csv", "new.csv", "kept.svg", "new.pdf"}) {
    SCOPED_TRACE(output);
    const CommandResult run = RunPlot(dir, {"good.txt", "bad.txt", "good.txt", "-o", output});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, message);
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(ReadFile(dir / "kept.csv"), "what was there\n");
  EXPECT_EQ(ReadFile(dir / "kept.svg"), "<svg/>\n");
  EXPECT_EQ(Names(dir), (Lines_{"bad.txt", "good.txt", "kept.csv", "kept.svg"}));
}

INSTANTIATE_TEST_SUITE_P(PlotReading, BadReport, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Files that cannot be read at all are named with the reason.
TEST(PlotReading, UnreadableInputsAreNamed) {
  ScratchDir scratch;
  fs::create_directory(scratch.path() / "folder");
  const struct {
    const char* input;
    const char* message;
  } cases[] = {
      {"missing.txt", "loadgraph-plot: missing.txt: cannot open: No such file or directory\n"},
      {"folder", "loadgraph-plot: folder: cannot read: Is a directory\n"},
  };
  for (const auto& c : cases) {
    const CommandResult run = RunPlot(scratch.path(), {c.input, "-o", "out.csv"});
    EXPECT_EQ(run.exitStatus, 2) << c.input;
    EXPECT_EQ(run.err, c.message);
  }
  EXPECT_EQ(Names(scratch.path()), Lines_{"folder"});
}

// An endless input is not read to its end.
TEST(PlotReading, InputLargerThanAnyReportIsRefused) {
  ScratchDir scratch;
  const CommandResult run = RunPlot(scratch.path(), {"/dev/zero", "--table", "day"});
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.err,
            "loadgraph-plot: /dev/zero:1: expected a report of at most 1048576 bytes, found a "
            "longer file\n");
}

// Standard input is read as "-" and named "standard input" in messages.
TEST(PlotReading, StandardInputIsNamedInMessages) {
  ScratchDir scratch;
  const CommandResult good = RunPlot(scratch.path(), {"-", "--table", "annual"}, FarSouth());
  EXPECT_EQ(good.exitStatus, 0) << good.err;
  EXPECT_EQ(good.out.substr(0, good.out.find('\n')),
            "month,Крайний юг · 120000 МВт · 8760 ч maximum MW,"
            "Крайний юг · 120000 МВт · 8760 ч average MW\r");
  const CommandResult bad = RunPlot(scratch.path(), {"-", "--table", "annual"}, FirstLines(12));
  EXPECT_EQ(bad.exitStatus, 2);
  EXPECT_EQ(bad.err,
            "loadgraph-plot: standard input:13: expected the row of month 5, found the "
            "end of the file\n");
}

// A field of asterisks is no fault: the report is read with a warning that
// names its line and column, and the output is written. The report is no
// longer the program's own, so its name is its file's, and its winter hour
// above the annual maximum is warned of without the hours of use.
TEST(PlotReading, AsterisksWarnAndTheOutputIsWritten) {
  ScratchDir scratch;
  const std::string report =
      WithLine(45, [](std::string l) { return Replaced(l, "  122875.", "*********"); });
  WriteFile(scratch.path() / "wide.txt", report);
  const CommandResult run = RunPlot(scratch.path(), {"wide.txt", "-o", "day.csv"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.err,
            "loadgraph-plot: wide.txt:45:10: warning: the winter load of row 13 is a field of "
            "asterisks (a value too wide for its field), read as a missing point\n"
            "loadgraph-plot: wide.txt: warning: the winter day reaches 126427 MW at hour 4, above "
            "the annual maximum of 120000 MW\n");
  const Lines_ rows = Lines(ReadFile(scratch.path() / "day.csv"));
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[13], "13,,115050");
}

}  // namespace
}  // namespace loadgraph::plot::testing
