#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "plot/csv_table.h"
#include "plot/picture.h"

namespace loadgraph::plot {

enum class OutputFormat { pdf, png, svg, csv };

// What a run does: write the picture or table, print the summary table,
// print the help or the version.
enum class Action { output, summary, help, version };

struct CommandLine {
  Action action = Action::output;
  std::vector<std::string> reports;   // as given; "-" is standard input
  std::optional<std::string> output;  // -o; none: standard output
  OutputFormat format = OutputFormat::svg;
  PictureOptions picture{PictureFormat::svg};  // its format follows `format`
  CsvTable table = CsvTable::day;
  CsvSeparator separator = CsvSeparator::comma;
};

// The command line after the program name. Throws PlotError for an unknown
// option, a missing or wrong value, an unknown extension of -o, options that
// do not go together, or no report.
CommandLine ParseCommandLine(std::span<const std::string> args);

std::string HelpText();
std::string VersionText();

}  // namespace loadgraph::plot
