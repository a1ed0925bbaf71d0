#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace loadgraph::plot {

// The lines of a report as UTF-8 text, without their line ends. A report is
// taken as UTF-8 when all its bytes form valid UTF-8 (a copy converted with
// iconv), else as code page 866 (as the program writes it: no code page 866
// report of box-drawing rules is valid UTF-8). Lines end with CR LF or LF.
std::vector<std::string> ReportLines(std::string_view bytes);

// The column, counted in characters from 1, of the byte at `offset` of a
// UTF-8 line.
std::size_t CharacterColumn(std::string_view line, std::size_t offset);

// A piece of text of a report as it can be quoted in a message: at most 40
// characters, control characters shown as \xNN.
std::string Quoted(std::string_view text);

}  // namespace loadgraph::plot
