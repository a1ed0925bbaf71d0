#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "plan/placement_options.h"
#include "plot/cli/output_options.h"
#include "plot/draw/picture.h"
#include "plot/tables/csv_table.h"
#include "plot/tables/placement_tables.h"
#include "plot/tables/study_tables.h"

namespace loadgraph::plot {

// What a run does: write the picture or table, print the summary table,
// print the help or the version.
enum class Action { output, summary, help, version };

struct CommandLine {
  Action action = Action::output;
  std::vector<std::string> reports;  // as given; "-" is standard input
  // --label, in the order given: label i names the study of report i, in
  // place of its recovered inputs or its file's name. At most one a report.
  std::vector<std::string> labels;
  std::optional<std::string> output;  // -o; none (or "-"): standard output
  OutputFormat format = OutputFormat::svg;
  PictureOptions picture{PictureFormat::svg};  // its format follows `format`
  CsvTable table = CsvTable::day;
  CsvSeparator separator = CsvSeparator::comma;
  bool byteOrderMark = false;  // --bom: the CSV starts with U+FEFF
  // The placement of plants in the studies' days, and a table of it for CSV
  // output (instead of `table`).
  plan::PlacementOptions placement;
  std::optional<PlacementTable> placementTable;
};

// The command line after the program name. Throws PlotError for an unknown
// option, a missing or wrong value, an unknown extension of -o, options that
// do not go together, no report, more labels than reports, or a label that
// cannot name a study (PlainNameFault). The extension .tsv is CSV separated
// by tabs, unless --format or --separator says otherwise.
CommandLine ParseCommandLine(std::span<const std::string> args);

}  // namespace loadgraph::plot
