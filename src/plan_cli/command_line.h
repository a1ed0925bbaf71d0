#pragma once

#include <optional>
#include <span>
#include <string>

#include "plot/cli/output_options.h"
#include "plot/draw/picture.h"
#include "plot/layout/plan_pages.h"
#include "plot/tables/csv_table.h"
#include "plot/tables/plan_tables.h"

namespace loadgraph::plan_cli {

// What a run does: write a table or the workbook, print the summary, the
// example plan, the help or the version.
enum class Action { output, summary, example, help, version };

struct CommandLine {
  Action action = Action::output;
  std::string plan;                   // as given; "-" is standard input
  std::optional<std::string> output;  // -o; none (or "-"): standard output
  plot::OutputFormat format = plot::OutputFormat::csv;
  plot::PlanTable table = plot::PlanTable::balance;
  plot::CsvSeparator separator = plot::CsvSeparator::comma;
  bool byteOrderMark = false;
  plot::PictureOptions picture;                // its format follows `format`
  plot::PlanPage page = plot::PlanPage::year;  // the page of a PNG or an SVG
};

// The command line after the program name, with loadgraph-plot's words for
// formats, extensions and separators. Without -o or --format the output is
// CSV. Throws plot::PlotError for an unknown option, a missing or wrong
// value, an unknown extension, options that do not go together, no plan or
// more than one, and --page but for a PNG or an SVG.
CommandLine ParseCommandLine(std::span<const std::string> args);

}  // namespace loadgraph::plan_cli
