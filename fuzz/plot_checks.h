#pragma once

// What the fuzz targets of loadgraph-plot check on every input, shared with
// the replay of their seeds and regression cases in the test suite. A broken
// rule is printed on standard error and aborts the process.

#include <string_view>

namespace fuzzing {

// The bytes as a report: read by the reader, and when it reads them, taken
// through every CSV table, the summary and the page layout. Only PlotError
// escapes, and its message names a line of the report; warnings name a line
// and column of the report where a field of asterisks starts; every text is
// valid UTF-8; the study's values and its figures are finite, and so is
// every coordinate of the layout. The same report with the other line ends
// and in the other encoding reads the same.
void CheckReport(std::string_view bytes);

// The bytes as arguments separated by NUL bytes, through the command line's
// parser: only PlotError escapes, its message is valid UTF-8, and a command
// line it accepts is consistent with the arguments, its placement's numbers
// in their ranges. The placement it asks for is made on studies of the
// target's own: every figure of its tables and summary lines is finite and
// prints short, and so is every coordinate of its pages
// (plot_output_checks.h).
void CheckCommandLine(std::string_view bytes);

// Prints the rule that was broken and the text concerned, then aborts.
[[noreturn]] void Broken(std::string_view rule, std::string_view text = {});

}  // namespace fuzzing
