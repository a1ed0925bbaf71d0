// The rules CheckReport holds the reader, the tables, the summary and the
// page layout to.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "console/cp866.h"
#include "console/utf8.h"
#include "plot/layout/layout.h"
#include "plot/layout/placement_page.h"
#include "plot/read/plot_error.h"
#include "plot/read/report_reader.h"
#include "plot/read/report_text.h"
#include "plot/tables/csv_table.h"
#include "plot/tables/study_tables.h"
#include "plot/tables/summary.h"
#include "plot/tables/summary_text.h"
#include "plot_checks.h"
#include "plot_output_checks.h"

namespace fuzzing {
namespace {

namespace plan = loadgraph::plan;
namespace plot = loadgraph::plot;

// The report's name in messages, and the paths of the studies laid out
// together: a second one with letters beyond ASCII.
constexpr std::string_view kName = "r.txt";
constexpr const char* kPaths[] = {"r.txt", "отчёт 2.txt"};

// Page sizes as the pictures have them: the design page, A4 landscape in
// points, and the smallest and largest PNG.
struct PageCase {
  double width;
  double height;
  bool fit;
};
constexpr PageCase kPages[] = {
    {1600, 1000, false}, {841.89, 595.28, true}, {640, 400, true}, {10000, 10000, false}};
// The layout measures its texts with pango in the program; here, where
// nothing is drawn, every character has the advance of a wide digit.
const plot::MeasureText kMeasure = plot::FixedAdvance(0.64);

constexpr plot::CsvTable kTables[] = {plot::CsvTable::annual, plot::CsvTable::day,
                                      plot::CsvTable::integral, plot::CsvTable::summary};
constexpr plot::CsvSeparator kSeparators[] = {
    plot::CsvSeparator::comma, plot::CsvSeparator::semicolon, plot::CsvSeparator::tab};

// What reading one text as a report gave.
struct Read {
  std::optional<plot::Study> study;
  std::string error;
  std::vector<std::string> warnings;
};

Read ReadAsReport(std::string_view bytes) {
  Read read;
  try {
    read.study = plot::ParseReport(bytes, kName, read.warnings);
  } catch (const plot::PlotError& error) {
    read.error = error.what();
  } catch (const std::exception& error) {
    Broken("only PlotError escapes the reader", error.what());
  } catch (...) {
    Broken("only PlotError escapes the reader");
  }
  return read;
}

// The positive decimal number at the start of `text`, which must be followed
// by a colon; `text` moves past it. 0 when there is none.
std::size_t TakeNumber(std::string_view& text) {
  std::size_t digits = 0;
  std::size_t number = 0;
  while (digits < text.size() && digits < 9 && text[digits] >= '0' && text[digits] <= '9') {
    number = number * 10 + static_cast<std::size_t>(text[digits] - '0');
    ++digits;
  }
  if (digits == 0 || text[0] == '0' || digits >= text.size() || text[digits] != ':') return 0;
  text.remove_prefix(digits + 1);
  return number;
}

// The rest of a message after "NAME:", or "NAME:" was not there.
std::optional<std::string_view> AfterName(std::string_view message) {
  if (!message.starts_with(kName) || message.substr(kName.size(), 1) != ":") return std::nullopt;
  return message.substr(kName.size() + 1);
}

// "NAME:LINE: ..." or "NAME:LINE:COLUMN: ...", the line one of the report's
// or the one past its end.
void CheckError(const std::string& error, std::size_t lineCount) {
  ExpectUtf8(error, "the reader's message is valid UTF-8");
  auto rest = AfterName(error);
  const std::size_t line = rest ? TakeNumber(*rest) : 0;
  if (line > 0 && !rest->starts_with(' ')) TakeNumber(*rest);
  if (line == 0 || line > lineCount + 1 || !rest->starts_with(' ')) {
    Broken("the reader's message names a line of the report", error);
  }
}

// The byte offset of the character at `column` (from 1), or nothing past the
// line's end.
std::optional<std::size_t> ColumnOffset(std::string_view line, std::size_t column) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if ((static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) continue;
    if (++characters == column) return at;
  }
  return std::nullopt;
}

// "NAME:LINE:COLUMN: warning: ...", where a field of asterisks starts.
void CheckWarning(const std::string& warning, const std::vector<std::string>& lines) {
  ExpectUtf8(warning, "a warning is valid UTF-8");
  auto rest = AfterName(warning);
  const std::size_t line = rest ? TakeNumber(*rest) : 0;
  const std::size_t column = line > 0 ? TakeNumber(*rest) : 0;
  if (line == 0 || column == 0 || line > lines.size() || !rest->starts_with(" warning: ")) {
    Broken("a warning names a line and a column of the report", warning);
  }
  const auto at = ColumnOffset(lines[line - 1], column);
  if (!at || lines[line - 1][*at] != '*') {
    Broken("a warning names where its field of asterisks starts", warning);
  }
}

template <typename Visit>
void ForEachReading(const plot::Study& study, Visit visit) {
  const std::span<const plot::Reading> series[] = {
      study.monthlyPeak, study.monthlyMean,  study.winterHourly, study.summerHourly,
      study.winterLevel, study.winterEnergy, study.summerLevel,  study.summerEnergy};
  for (const auto values : series) {
    for (const plot::Reading& reading : values) visit(reading);
  }
}

std::vector<std::uint64_t> Bits(const plot::Study& study) {
  std::vector<std::uint64_t> bits;
  ForEachReading(study, [&](const plot::Reading& reading) {
    bits.push_back(reading ? std::bit_cast<std::uint64_t>(*reading) : 0);
    bits.push_back(reading.has_value());
  });
  return bits;
}

bool SameRead(const Read& a, const Read& b) {
  if (a.study.has_value() != b.study.has_value() || a.error != b.error) return false;
  return a.warnings == b.warnings && (!a.study || Bits(*a.study) == Bits(*b.study));
}

// The code page 866 byte of each code point that has one; 0 for the others.
const std::array<std::uint8_t, 0x2600>& Cp866Bytes() {
  static const auto table = [] {
    std::array<std::uint8_t, 0x2600> bytes{};
    for (unsigned i = 0; i < 128; ++i) {
      bytes[i] = static_cast<std::uint8_t>(i);
      bytes[loadgraph::kCp866High[i]] = static_cast<std::uint8_t>(0x80 + i);
    }
    return bytes;
  }();
  return table;
}

// The UTF-8 lines in code page 866, or nothing when a character has no byte
// there. The NUL character is byte 0.
std::optional<std::string> Cp866Text(const std::vector<std::string>& lines, std::string_view end) {
  std::string out;
  for (const std::string& line : lines) {
    for (std::size_t at = 0; at < line.size();) {
      const auto lead = static_cast<unsigned char>(line[at]);
      const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      char32_t c = length == 1 ? lead : lead & (0x7F >> length);
      for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (line[at + k] & 0x3F);
      at += length;
      const auto& bytes = Cp866Bytes();
      if (c >= bytes.size() || (c != 0 && bytes[c] == 0)) return std::nullopt;
      out += static_cast<char>(bytes[c]);
    }
    out += end;
  }
  return out;
}

std::string Utf8Text(const std::vector<std::string>& lines, std::string_view end) {
  std::string out;
  for (const std::string& line : lines) out.append(line).append(end);
  return out;
}

// The same lines with CR LF and with LF, in UTF-8 and in code page 866, read
// as the original was. A line that ends in CR would lose it when ended by
// LF alone, a code page 866 text that happens to be valid UTF-8 is read as
// UTF-8, and a first line that begins with U+FEFF (a second byte-order mark)
// would begin a UTF-8 text with its mark: those forms are other texts.
void CheckEncodings(std::string_view bytes, const std::vector<std::string>& lines,
                    const Read& read) {
  for (const std::string& line : lines) {
    if (line.ends_with('\r')) return;
  }
  if (!lines.empty() && lines.front().starts_with("\xEF\xBB\xBF")) return;
  for (const std::string_view end : {"\r\n", "\n"}) {
    const std::string utf8 = Utf8Text(lines, end);
    if (utf8 != bytes && !SameRead(read, ReadAsReport(utf8))) {
      Broken("the report reads the same in UTF-8", utf8);
    }
    const auto cp866 = Cp866Text(lines, end);
    if (cp866 && *cp866 != bytes && !loadgraph::IsUtf8(*cp866) &&
        !SameRead(read, ReadAsReport(*cp866))) {
      Broken("the report reads the same in code page 866", *cp866);
    }
  }
}

void CheckStudy(const plot::Study& study) {
  ForEachReading(study, [](const plot::Reading& reading) {
    if (reading && !std::isfinite(*reading)) Broken("a value read is finite");
  });
  const plot::StudyFigures figures = plot::ComputeFigures(study);
  for (const plot::Figure& figure : plot::SummaryFigures()) {
    const plot::Reading value = figure.value(figures);
    if (value && !std::isfinite(*value)) Broken("a summary figure is finite", figure.name);
  }
}

// A plant and two pumped-storage plants, one held by a daily limit, with a
// thermal minimum and a level to shave to.
plan::PlacementOptions Placement() {
  plan::PlacementOptions options;
  options.winter = {plan::Plant{"hydro", 500, 5}, plan::PumpedStorage{"store", 300, 300, 0.75, 2.0},
                    plan::PumpedStorage{"other", 200, 250, 0.8, std::nullopt}};
  options.summer = options.winter;
  options.thermalMinimum = 0.6;
  options.shave = plan::ShaveRequest{1000, 0.9};
  return options;
}

void CheckTables(std::span<const plot::Study> studies) {
  CheckPlacementOutputs(studies, Placement());
  for (const plot::CsvTable table : kTables) {
    for (const plot::CsvSeparator separator : kSeparators) {
      ExpectUtf8(plot::CsvText(plot::MakeTable(studies, table), separator),
                 "a CSV table is valid UTF-8");
    }
  }
  ExpectUtf8(plot::SummaryText(studies), "the summary is valid UTF-8");
}

void CheckOutputs(std::span<const plot::Study> studies) {
  CheckTables(studies);
  for (const PageCase& page : kPages) {
    CheckLayout(plot::LayOutPage(studies, page.width, page.height, page.fit, kMeasure));
  }
}

// The placement page, with its zones, is one study's alone: laid out once
// for each page size.
void CheckPlacementPage(const plot::Study& study) {
  plan::PlacementOptions placement = Placement();
  placement.zones = true;
  const auto placed = CheckPlacementOutputs(std::span(&study, 1), placement);
  for (const PageCase& page : kPages) {
    CheckLayout(plot::LayOutPlacementPage(study, placed.front(), true, page.width, page.height,
                                          page.fit, kMeasure));
  }
}

}  // namespace

void CheckReport(std::string_view bytes) {
  const Read read = ReadAsReport(bytes);
  std::vector<std::string> lines;
  try {
    lines = plot::ReportLines(bytes, "r.txt");
  } catch (const plot::PlotError&) {
    // A stray byte in a UTF-8 report: the reader refuses it, naming its line.
    if (read.error.empty()) Broken("a report whose lines cannot be taken is refused");
    CheckError(read.error,
               static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    return;
  }
  if (!read.error.empty()) CheckError(read.error, lines.size());
  if (read.study.has_value() == !read.error.empty()) {
    Broken("the reader gives either a study or its message", read.error);
  }
  for (const std::string& warning : read.warnings) CheckWarning(warning, lines);
  CheckEncodings(bytes, lines, read);
  if (!read.study) return;
  CheckStudy(*read.study);
  std::vector<plot::Study> studies;
  for (const char* path : kPaths) {
    studies.push_back(*read.study);
    studies.back().path = path;
  }
  try {
    CheckOutputs(std::span(studies).first(1));
    CheckPlacementPage(studies.front());
    CheckOutputs(studies);
  } catch (const plot::PlotError& error) {
    ExpectUtf8(error.what(), "a message is valid UTF-8");
  } catch (const std::exception& error) {
    Broken("only PlotError escapes the tables and the layout", error.what());
  } catch (...) {
    Broken("only PlotError escapes the tables and the layout");
  }
}

}  // namespace fuzzing
