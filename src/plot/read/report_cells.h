#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace loadgraph::plot {

// The line without the blanks at its ends.
std::string_view Trimmed(std::string_view line);

// Whether the line, without its blanks, is one or more of `rule` (the
// UTF-8 text of one box-drawing character).
bool IsRule(std::string_view line, std::string_view rule);

// A field of a table row: its text without the blanks around it, and the
// byte offset in the line where that text starts (where the field starts
// when it is blank).
struct Cell {
  std::string_view text;
  std::size_t offset;
};

// The fields between the column separators "│" of a row; nothing when the
// line has no separator or holds more than blanks outside the outer ones.
std::optional<std::vector<Cell>> SplitRow(std::string_view line);

// The value of a number as a fixed field prints it: an optional minus, digits
// and a decimal point with digits on either side or both ("120000.", ".000",
// "-3164.954"). Nothing for any other text.
std::optional<double> PrintedNumber(std::string_view text);

// Whether the text is a field of asterisks, the mark of a value too wide for
// its field.
bool IsAsterisks(std::string_view text);

}  // namespace loadgraph::plot
