// The command line: what each form of the options gives, and what is
// refused with which message.
#include <gtest/gtest.h>

#include <tuple>

#include "plot/command_line.h"
#include "plot/plot_error.h"

namespace loadgraph::plot {
namespace {

using Args = std::vector<std::string>;

// What a run depends on, in one value that tests compare.
auto Fields(const CommandLine& l) {
  return std::make_tuple(l.action, l.reports, l.output, l.format, l.table, l.separator,
                         l.picture.format, l.picture.width, l.picture.height, l.picture.fit);
}

// The command line of these reports with all defaults, then `change`.
CommandLine Line(
    const Args& reports, void (*change)(CommandLine&) = [](CommandLine&) {}) {
  CommandLine line;
  line.reports = reports;
  change(line);
  return line;
}

void To(CommandLine& line, const char* output, OutputFormat format) {
  line.output = output;
  line.format = format;
  if (format == OutputFormat::pdf) line.picture.format = PictureFormat::pdf;
  if (format == OutputFormat::png) line.picture.format = PictureFormat::png;
}

TEST(CommandLine, AcceptedForms) {
  const std::pair<Args, CommandLine> cases[] = {
      {{"r.txt"}, Line({"r.txt"})},
      {{"r.txt", "-o", "r.pdf"},
       Line({"r.txt"}, [](CommandLine& l) { To(l, "r.pdf", OutputFormat::pdf); })},
      {{"-or.PNG", "r.txt", "--size", "800x600"},
       Line({"r.txt"},
            [](CommandLine& l) {
              To(l, "r.PNG", OutputFormat::png);
              l.picture.width = 800;
              l.picture.height = 600;
            })},
      {{"--output=out/r.svg", "--fit", "a", "b"},
       Line({"a", "b"},
            [](CommandLine& l) {
              To(l, "out/r.svg", OutputFormat::svg);
              l.picture.fit = true;
            })},
      {{"r.txt", "-o", "r.pdf", "--format", "svg"},
       Line({"r.txt"}, [](CommandLine& l) { To(l, "r.pdf", OutputFormat::svg); })},
      {{"r.txt", "-o", "r.dat", "--format", "csv"},
       Line({"r.txt"}, [](CommandLine& l) { To(l, "r.dat", OutputFormat::csv); })},
      {{"r.txt", "-o", "x.csv", "--table=integral", "--separator", ";"},
       Line({"r.txt"},
            [](CommandLine& l) {
              To(l, "x.csv", OutputFormat::csv);
              l.table = CsvTable::integral;
              l.separator = CsvSeparator::semicolon;
            })},
      // A table without -o goes to standard output.
      {{"-", "--table", "summary", "--separator", "tab"},
       Line({"-"},
            [](CommandLine& l) {
              l.format = OutputFormat::csv;
              l.table = CsvTable::summary;
              l.separator = CsvSeparator::tab;
            })},
      {{"r.txt", "--separator", ","},
       Line({"r.txt"}, [](CommandLine& l) { l.format = OutputFormat::csv; })},
      {{"--summary", "n.txt", "s.txt"},
       Line({"n.txt", "s.txt"}, [](CommandLine& l) { l.action = Action::summary; })},
      {{"--", "-o", "--fit"}, Line({"-o", "--fit"})},
      {{"r.txt", "--help"}, Line({}, [](CommandLine& l) { l.action = Action::help; })},
      {{"--version"}, Line({}, [](CommandLine& l) { l.action = Action::version; })},
  };
  for (const auto& [args, expected] : cases) {
    EXPECT_EQ(Fields(ParseCommandLine(args)), Fields(expected)) << ::testing::PrintToString(args);
  }
}

TEST(CommandLine, RefusedWithItsReason) {
  const std::pair<Args, const char*> cases[] = {
      {{}, "no report given (loadgraph-plot --help shows how to name them)"},
      {{"-o", "r.pdf"}, "no report given (loadgraph-plot --help shows how to name them)"},
      {{"r", "--colour"}, "unknown option \"--colour\" (loadgraph-plot --help lists the options)"},
      {{"r", "-x"}, "unknown option \"-x\" (loadgraph-plot --help lists the options)"},
      {{"r", "-o"}, "option -o needs a value"},
      {{"r", "--table="}, "option --table needs a value"},
      {{"r", "-o", "r.txt"},
       "r.txt: expected the extension .pdf, .png, .svg or .csv (or --format), found \"txt\""},
      {{"r", "-o", "v1.d/report"},
       "v1.d/report: expected the extension .pdf, .png, .svg or .csv (or --format), found \"\""},
      {{"r", "--format", "gif"}, "--format: expected pdf, png, svg or csv, found \"gif\""},
      {{"r", "--table", "week"},
       "--table: expected annual, day, integral or summary, found \"week\""},
      {{"r", "--separator", "|"}, "--separator: expected ,, ; or tab, found \"|\""},
      {{"r", "-o", "a.png", "--size", "99x1000"},
       "--size: expected WIDTHxHEIGHT in pixels, each from 100 to 10000, found \"99x1000\""},
      {{"r", "-o", "a.png", "--size", "1600x"},
       "--size: expected WIDTHxHEIGHT in pixels, each from 100 to 10000, found \"1600x\""},
      {{"r", "-o", "a.png", "--size", "+800x600"},
       "--size: expected WIDTHxHEIGHT in pixels, each from 100 to 10000, found \"+800x600\""},
      {{"r", "-o", "a.png", "--size", "800x10001"},
       "--size: expected WIDTHxHEIGHT in pixels, each from 100 to 10000, found \"800x10001\""},
      {{"r", "-o", "a.pdf", "--table", "day"}, "--table applies to CSV output only"},
      {{"r", "--separator", ";", "-o", "a.svg"}, "--separator applies to CSV output only"},
      {{"r", "-o", "a.svg", "--size", "800x600"}, "--size applies to PNG output only"},
      {{"r", "-o", "a.csv", "--fit"}, "--fit applies to pictures only"},
      {{"--summary", "r", "-o", "s.csv"},
       "--summary prints its table on standard output and takes no -o (a file of the figures: "
       "--table summary -o FILE.csv)"},
      {{"--summary", "r", "--table", "day"},
       "--summary prints its table on standard output and takes no --table (a file of the "
       "figures: --table summary -o FILE.csv)"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    try {
      ParseCommandLine(args);
      ADD_FAILURE() << "accepted";
    } catch (const PlotError& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
}

}  // namespace
}  // namespace loadgraph::plot
