// loadgraph-plot: reads reports written by loadgraph, then draws them as one
// page (PDF, PNG, SVG), writes one of their tables as CSV, or prints their
// summary figures. Every input is read and checked before anything is
// written; every failure ends the run with a message and exit status 2.
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "plot/command_line.h"
#include "plot/csv_table.h"
#include "plot/output_file.h"
#include "plot/picture.h"
#include "plot/plot_error.h"
#include "plot/report_reader.h"
#include "plot/summary_text.h"

namespace loadgraph::plot {
namespace {

constexpr int kFailure = 2;

std::vector<Study> ReadReports(const std::vector<std::string>& paths) {
  std::vector<Study> studies;
  for (const std::string& path : paths) {
    std::vector<std::string> warnings;
    studies.push_back(ReadReport(path, warnings));
    for (const std::string& warning : warnings) std::cerr << "loadgraph-plot: " << warning << '\n';
  }
  return studies;
}

std::string Output(const CommandLine& line, const std::vector<Study>& studies) {
  if (line.action == Action::summary) return SummaryText(studies);
  if (line.format == OutputFormat::csv) return CsvText(studies, line.table, line.separator);
  try {
    return RenderPicture(studies, line.picture);
  } catch (const PictureError& error) {
    throw PlotError(line.output.value_or("standard output") + ": cannot draw: " + error.what());
  }
}

int Run(const std::vector<std::string>& args) {
  const CommandLine line = ParseCommandLine(args);
  if (line.action == Action::help || line.action == Action::version) {
    WriteStandardOutput(line.action == Action::help ? HelpText() : VersionText());
    return 0;
  }
  const bool picture = line.action == Action::output && line.format != OutputFormat::csv;
  if (picture && !line.output && StandardOutputIsTerminal()) {
    throw PlotError("standard output is a terminal: name the picture's file with -o FILE");
  }
  const std::string bytes = Output(line, ReadReports(line.reports));
  if (line.output) {
    WriteOutputFile(*line.output, bytes);
  } else {
    WriteStandardOutput(bytes);
  }
  return 0;
}

}  // namespace
}  // namespace loadgraph::plot

int main(int argc, char** argv) {
  try {
    return loadgraph::plot::Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const loadgraph::plot::PlotError& error) {
    std::cerr << "loadgraph-plot: " << error.what() << '\n';
  } catch (const std::bad_alloc&) {
    std::cerr << "loadgraph-plot: out of memory\n";
  }
  return loadgraph::plot::kFailure;
}
