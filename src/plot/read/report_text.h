#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace loadgraph::plot {

// The lines of a report as UTF-8 text, without their line ends (CR LF or
// LF). A report is taken as UTF-8 (a copy converted with iconv or saved by
// an editor) when it begins with a byte-order mark, which is dropped, or
// when it holds more well-formed multi-byte UTF-8 sequences than bytes
// outside them; else as code page 866, as the program writes it (no code
// page 866 report holds a multi-byte UTF-8 sequence). A byte of a UTF-8
// report that is no part of a well-formed sequence throws PlotError
// "NAME:LINE:COLUMN: expected ..., found the byte 0xNN", `name` standing for
// the report.
std::vector<std::string> ReportLines(std::string_view bytes, std::string_view name);

// The column, counted in characters from 1, of the byte at `offset` of a
// UTF-8 line.
std::size_t CharacterColumn(std::string_view line, std::size_t offset);

// A piece of text of a report as it can be quoted in a message: at most 40
// characters, in quotation marks, shown as ShownText shows it.
std::string Quoted(std::string_view text);

}  // namespace loadgraph::plot
