#include "plot/read/report_reader.h"

#include <cstddef>
#include <span>

#include "console/format/report_texts.h"
#include "plot/read/plot_error.h"
#include "plot/read/report_cells.h"
#include "plot/read/report_file.h"
#include "plot/read/report_text.h"

namespace loadgraph::plot {
namespace {

// The fixed texts of the two tables as loadgraph writes them, in UTF-8:
// the titles, the headings (whose cells are compared, each without the
// blanks around it), the rules and the bar that parts the fields. Some
// letters of the headings are Latin ones that look Cyrillic, as printed.
using report_texts::Utf8;
constexpr auto kAnnualTitle = Utf8(report_texts::kAnnualTitle);
constexpr auto kAnnualHeading = Utf8(report_texts::kAnnualHeading);
constexpr auto kDailyTitle = Utf8(report_texts::kDailyTitle);
constexpr auto kGroupHeading = Utf8(report_texts::kGroupHeading);
constexpr auto kColumnHeading1 = Utf8(report_texts::kColumnHeading1);
constexpr auto kColumnHeading2 = Utf8(report_texts::kColumnHeading2);
constexpr auto kDoubleRule = Utf8(report_texts::kDoubleRule);
constexpr auto kThinRule = Utf8(report_texts::kThinRule);
constexpr auto kBar = Utf8(report_texts::kBar);

// Nothing but a value of its field's shape (FieldShape) can stand in a
// report, and so every figure taken from a report stays finite.
// What a value field of the rows holds, as messages name it, and its shape.
struct ValueField {
  const char* name;
  FieldShape shape;
};
constexpr ValueField kAnnualFields[] = {{"maximum", kMonthLoadField}, {"average", kMonthLoadField}};
constexpr ValueField kDailyFields[] = {
    {"winter load", kHourLoadField},  {"summer load", kHourLoadField},
    {"winter level", kHourLoadField}, {"winter energy", kEnergyField},
    {"summer level", kHourLoadField}, {"summer energy", kEnergyField},
};

// The lines of one report and the place of the next one to be read.
struct Cursor {
  const std::vector<std::string>& lines;
  std::string_view name;
  std::vector<std::string>& warnings;
  std::size_t next = 0;
};

std::string Location(const Cursor& cursor, std::size_t index) {
  return std::string(cursor.name) + ":" + std::to_string(index + 1);
}

std::string Describe(const Cursor& cursor, std::size_t index) {
  if (index >= cursor.lines.size()) return "the end of the file";
  const std::string_view line = cursor.lines[index];
  if (Trimmed(line).empty()) return "an empty line";
  if (IsRule(line, kDoubleRule) || IsRule(line, kThinRule)) return "a rule";
  return Quoted(Trimmed(line));
}

[[noreturn]] void Fail(const Cursor& cursor, std::size_t index, const std::string& expected,
                       const std::string& found) {
  throw PlotError(Location(cursor, index) + ": expected " + expected + ", found " + found);
}

[[noreturn]] void FailLine(const Cursor& cursor, std::size_t index, const std::string& expected) {
  Fail(cursor, index, expected, Describe(cursor, index));
}

std::string_view Line(const Cursor& cursor, std::size_t index) {
  return index < cursor.lines.size() ? std::string_view(cursor.lines[index]) : std::string_view();
}

void SkipEmptyLines(Cursor& cursor) {
  while (cursor.next < cursor.lines.size() && Trimmed(cursor.lines[cursor.next]).empty()) {
    ++cursor.next;
  }
}

void ExpectTitle(Cursor& cursor, std::string_view title, const char* what) {
  SkipEmptyLines(cursor);
  if (cursor.next >= cursor.lines.size() || Trimmed(cursor.lines[cursor.next]) != title) {
    FailLine(cursor, cursor.next, std::string(what) + " \"" + std::string(title) + "\"");
  }
  ++cursor.next;
}

void ExpectRule(Cursor& cursor, std::string_view rule) {
  if (!IsRule(Line(cursor, cursor.next), rule)) {
    FailLine(cursor, cursor.next, "a rule of " + std::string(rule));
  }
  ++cursor.next;
}

std::string HeadingText(std::span<const std::string_view> heading) {
  std::string text(kBar.View());
  for (const std::string_view cell : heading) {
    text.append(" ").append(cell).append(" ").append(kBar.View());
  }
  return text;
}

// The cells of a heading as the report prints it.
std::vector<std::string_view> HeadingCells(std::string_view heading) {
  const std::optional<std::vector<Cell>> row = SplitRow(heading);
  std::vector<std::string_view> cells;
  for (const Cell& cell : *row) cells.push_back(cell.text);
  return cells;
}

void ExpectHeading(Cursor& cursor, std::string_view printed) {
  const std::vector<std::string_view> heading = HeadingCells(printed);
  const auto cells = SplitRow(Line(cursor, cursor.next));
  bool same = cells && cells->size() == heading.size();
  for (std::size_t i = 0; same && i < heading.size(); ++i) same = (*cells)[i].text == heading[i];
  if (!same) FailLine(cursor, cursor.next, "the column heading \"" + HeadingText(heading) + "\"");
  ++cursor.next;
}

// The fields of the next line as a row of `count` fields, the first of
// them `index` (empty for the origin row of the integral curves).
std::vector<Cell> ExpectRow(Cursor& cursor, std::size_t count, const std::string& what,
                            std::string_view index) {
  const std::size_t at = cursor.next;
  auto cells = SplitRow(Line(cursor, at));
  if (!cells || cells->size() != count) FailLine(cursor, at, what);
  if ((*cells)[0].text != index) {
    Fail(cursor, at,
         what + " (" + (index.empty() ? "no number" : std::string(index)) + " in its first column)",
         Quoted((*cells)[0].text));
  }
  ++cursor.next;
  return std::move(*cells);
}

std::string ShapeText(FieldShape shape) {
  return "at most " + std::to_string(shape.width) + " characters with " +
         (shape.decimals == 0 ? std::string("no") : std::to_string(shape.decimals)) + " decimals";
}

// The digits after the point of a printed number.
std::size_t Decimals(std::string_view number) {
  return number.size() - number.find('.') - 1;
}

// A value field of the row just read; `of` says which row.
Reading ExpectNumber(Cursor& cursor, const Cell& cell, const ValueField& field,
                     const std::string& of) {
  const std::size_t at = cursor.next - 1;
  const std::string what = field.name + of;
  const auto failShape = [&] {
    Fail(cursor, at, "the " + what + " in " + ShapeText(field.shape), Quoted(cell.text));
  };
  if (cell.text.size() > static_cast<std::size_t>(field.shape.width)) failShape();
  if (IsAsterisks(cell.text)) {
    cursor.warnings.push_back(
        Location(cursor, at) + ":" +
        std::to_string(CharacterColumn(cursor.lines[at], cell.offset)) + ": warning: the " + what +
        " is a field of asterisks (a value too wide for its field), read as a missing point");
    return std::nullopt;
  }
  const std::optional<double> value = PrintedNumber(cell.text);
  if (!value) Fail(cursor, at, "a number as the " + what, Quoted(cell.text));
  if (Decimals(cell.text) != static_cast<std::size_t>(field.shape.decimals)) failShape();
  return value;
}

void ReadAnnualTable(Cursor& cursor, Study& study) {
  ExpectTitle(cursor, kAnnualTitle, "the title of the annual table");
  SkipEmptyLines(cursor);
  ExpectRule(cursor, kDoubleRule);
  ExpectHeading(cursor, kAnnualHeading);
  ExpectRule(cursor, kDoubleRule);
  for (int m = 1; m <= 12; ++m) {
    const std::string month = std::to_string(m);
    const auto cells = ExpectRow(cursor, 3, "the row of month " + month, month);
    const std::string of = " of month " + month;
    study.monthlyPeak[m - 1] = ExpectNumber(cursor, cells[1], kAnnualFields[0], of);
    study.monthlyMean[m - 1] = ExpectNumber(cursor, cells[2], kAnnualFields[1], of);
  }
  ExpectRule(cursor, kDoubleRule);
}

// The last four fields of a row of the daily table: point k of each
// integral curve, its level and its energy.
void ReadCurvePoints(Cursor& cursor, const std::vector<Cell>& cells, std::size_t k,
                     const std::string& of, Study& study) {
  Reading* const points[] = {&study.winterLevel[k], &study.winterEnergy[k], &study.summerLevel[k],
                             &study.summerEnergy[k]};
  for (std::size_t i = 0; i < 4; ++i) {
    *points[i] = ExpectNumber(cursor, cells[3 + i], kDailyFields[2 + i], of);
  }
}

void ReadDailyTable(Cursor& cursor, Study& study) {
  ExpectTitle(cursor, kDailyTitle, "the title of the daily table");
  SkipEmptyLines(cursor);
  ExpectRule(cursor, kDoubleRule);
  ExpectHeading(cursor, kGroupHeading);
  ExpectRule(cursor, kThinRule);
  ExpectHeading(cursor, kColumnHeading1);
  ExpectHeading(cursor, kColumnHeading2);
  ExpectRule(cursor, kDoubleRule);
  const auto origin = ExpectRow(cursor, 7, "the origin row of the integral curves", "");
  if (!origin[1].text.empty() || !origin[2].text.empty()) {
    FailLine(cursor, cursor.next - 1, "the origin row of the integral curves");
  }
  ReadCurvePoints(cursor, origin, 0, " of the origin row", study);
  for (std::size_t k = 1; k <= 24; ++k) {
    const std::string row = std::to_string(k);
    const auto cells = ExpectRow(cursor, 7, "the row of hour " + row, row);
    const std::string of = " of row " + row;
    study.winterHourly[k - 1] = ExpectNumber(cursor, cells[1], kDailyFields[0], of);
    study.summerHourly[k - 1] = ExpectNumber(cursor, cells[2], kDailyFields[1], of);
    ReadCurvePoints(cursor, cells, k, of, study);
  }
  ExpectRule(cursor, kDoubleRule);
}

}  // namespace

Study ParseReport(std::string_view bytes, std::string_view name,
                  std::vector<std::string>& warnings) {
  const std::vector<std::string> lines = ReportLines(bytes, name);
  Cursor cursor{lines, name, warnings};
  Study study;
  ReadAnnualTable(cursor, study);
  ReadDailyTable(cursor, study);
  SkipEmptyLines(cursor);
  if (cursor.next < lines.size()) FailLine(cursor, cursor.next, "the end of the report");
  return study;
}

Study ReadReport(const std::string& path, std::vector<std::string>& warnings) {
  Study study = ParseReport(ReadReportBytes(path), ReportName(path), warnings);
  study.path = path;
  return study;
}

}  // namespace loadgraph::plot
