/*
 * Turns a report's raw bytes into UTF-8 lines and helps messages point into them. ReportText
 * settles the encoding from the counts of CountUtf8, then passes the bytes on, converts them or
 * throws through FailStray; ReportLines splits the result.
 */
#include "plot/read/report_text.h"

#include "console/cp866.h"
#include "console/utf8.h"
#include "console/utf8_mended.h"
#include "plot/read/plot_error.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plot {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Cp866AsUtf8(std::string_view bytes) {
  // Room for the longest possible result, cut afterwards to the length really written.
  std::string text(kUtf8PerByte * bytes.size(), '\0');
  text.resize(Cp866ToUtf8(bytes.data(), bytes.size(), text.data()));
  return text;
}

// The well-formed multi-byte sequences and the stray bytes of a text, and
// where the first stray byte is.
struct Utf8Census {
  std::size_t sequences = 0;
  std::size_t strays = 0;
  std::size_t firstStray = std::string_view::npos;
};

Utf8Census CountUtf8(std::string_view bytes) {
  Utf8Census census;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = Utf8SequenceLength(bytes, at);
    if (length == 0) {
      if (census.strays++ == 0) census.firstStray = at;
      ++at;
      continue;
    }
    // Single-byte characters count on neither side, as they read the same in both encodings.
    census.sequences += length > 1 ? 1 : 0;
    at += length;
  }
  return census;
}

// `at` must be the offset of a byte in `text`; the lines before it are counted to give its line
// and column.
[[noreturn]] void FailStray(std::string_view text, std::size_t at, std::string_view name) {
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < at; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  constexpr char kHex[] = "0123456789ABCDEF";
  // Unsigned, so that a byte from 0x80 up does not give a negative index into kHex.
  const auto byte = static_cast<unsigned char>(text[at]);
  throw PlotError(std::string(name) + ":" + std::to_string(line) + ":" +
                  std::to_string(CharacterColumn(text.substr(lineStart), at - lineStart)) +
                  ": expected UTF-8 text as in the rest of the report, found the byte 0x" +
                  kHex[byte >> 4] + kHex[byte & 0xF]);
}

// The report's text in UTF-8.
std::string ReportText(std::string_view bytes, std::string_view name) {
  const bool marked = bytes.starts_with(kByteOrderMark);
  if (marked) bytes.remove_prefix(kByteOrderMark.size());
  const Utf8Census census = CountUtf8(bytes);
  if (census.strays == 0) return std::string(bytes);
  // Without a mark, 5 sequences and 1 stray byte mean damaged UTF-8, which fails below, while 1
  // and 1 mean code page 866. A marked text is never converted.
  if (!marked && census.sequences <= census.strays) return Cp866AsUtf8(bytes);
  FailStray(bytes, census.firstStray, name);
}

}  // namespace

std::vector<std::string> ReportLines(std::string_view bytes, std::string_view name) {
  const std::string text = ReportText(bytes, name);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // Taken before `end` may step back over a CR, so the next line starts after the LF. A final LF
    // adds no empty line.
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    if (end > start && text[end - 1] == '\r') --end;
    lines.push_back(text.substr(start, end - start));
    start = next;
  }
  return lines;
}

std::size_t CharacterColumn(std::string_view line, std::size_t offset) {
  return CharacterCount(line.substr(0, offset)) + 1;
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kMostCharacters = 40;
  // The limit counts characters before ShownText lengthens any, so the cut cannot split an escape.
  const std::size_t at = Utf8PrefixLength(text, kMostCharacters);
  return "\"" + ShownText(text.substr(0, at)) + (at < text.size() ? "...\"" : "\"");
}

}  // namespace loadgraph::plot
