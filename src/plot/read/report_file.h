#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace loadgraph::plot {

// A report is about 4.6 kB; anything past this size is no report, and
// reading stops there instead of taking in all of an endless input.
inline constexpr std::size_t kMostReportBytes = 1 << 20;

// What stands for the report at `path` in messages: "standard input" for
// "-", else the name as ShownText shows it.
std::string ReportName(const std::string& path);

// The bytes of the file at `path` ("-": standard input). Throws PlotError
// naming the file when it cannot be opened or read, or when it is larger
// than kMostReportBytes.
std::string ReadReportBytes(const std::string& path);

// The same for any input file of at most `most` bytes, which a longer one
// is refused as, naming `what` it should be ("a report", "a plan").
std::string ReadFileBytes(const std::string& path, std::size_t most, std::string_view what);

}  // namespace loadgraph::plot
