/*
 * Turns a report's bytes into UTF-8 lines and gives messages the means to point into them and
 * quote them. Columns and quote lengths count characters, not bytes, as a Cyrillic letter takes
 * two bytes.
 */
#include "plot/report_text.h"

#include "console/cp866.h"
#include "plot/utf8.h"

namespace loadgraph::plot {
namespace {

std::string Cp866AsUtf8(std::string_view bytes) {
  // Room for the longest possible conversion, then cut to the length really written.
  std::string text(kUtf8PerByte * bytes.size(), '\0');
  text.resize(Cp866ToUtf8(bytes.data(), bytes.size(), text.data()));
  return text;
}

}  // namespace

std::vector<std::string> ReportLines(std::string_view bytes) {
  const std::string text = IsUtf8(bytes) ? std::string(bytes) : Cp866AsUtf8(bytes);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    // Drops one CR at most; the test keeps an empty line from looking before its start. "A\r\nB\n"
    // gives "A" and "B", with no empty line after the last LF.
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
  std::string out = "\"";
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    // Continuation bytes (10xxxxxx) are not counted, so the cut falls between characters: of 41
    // letters, 40 are kept before the dots.
    if ((byte & 0xC0) != 0x80 && ++characters > kMostCharacters) {
      out += "...";
      break;
    }
    if (byte < 0x20 || byte == 0x7F) {
      constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out + "\"";
}

}  // namespace loadgraph::plot
