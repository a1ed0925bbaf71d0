/*
 * Rewrites a text for a sheet's cell in one pass over its bytes, putting an escape where a
 * character cannot stand as it is and copying the rest.
 */
#include "plot/workbook/cell_text.h"

#include <algorithm>

namespace loadgraph::plot {
namespace {

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Whether an escape "_xHHHH_" starts at text[at].
bool EscapeAt(std::string_view text, std::size_t at) {
  const std::string_view seven = text.substr(at, 7);
  return seven.size() == 7 && seven.starts_with("_x") && seven.ends_with('_') &&
         std::all_of(seven.begin() + 2, seven.end() - 1, IsHexDigit);
}

std::string Escape(unsigned code) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string escape = "_x";
  // Four digits, the highest first: 0x1F gives _x001F_.
  for (int shift = 12; shift >= 0; shift -= 4) escape += kHex[(code >> shift) & 0xF];
  return escape + "_";
}

}  // namespace

std::string CellText(std::string_view text) {
  std::string cell;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::string_view three = text.substr(at, 3);
    if (byte < 0x20 && byte != '\t' && byte != '\n') {
      cell += Escape(byte);
    } else if (three == "\xEF\xBF\xBE" || three == "\xEF\xBF\xBF") {
      cell += Escape(three.back() == '\xBE' ? 0xFFFE : 0xFFFF);
      // The loop's own step passes the third byte.
      at += 2;
    } else if (EscapeAt(text, at)) {
      // Only the "_" is replaced, and the characters after it are copied in later turns: _x0041_
      // becomes _x005F_x0041_.
      cell += Escape('_');
    } else {
      cell += text[at];
    }
  }
  return cell;
}

}  // namespace loadgraph::plot
