// The command line: what each form of the options gives, and what is
// refused with which message.
#include <gtest/gtest.h>

#include "plot/command_line.h"
#include "plot/plot_error.h"

namespace loadgraph::plot {
namespace {

using Args = std::vector<std::string>;

struct Accepted {
  Args args;
  Action action;
  std::optional<std::string> output;
  OutputFormat format;
  CsvTable table;
  CsvSeparator separator;
  int width;
  bool fit;
  Args reports;
};

constexpr auto kSvg = OutputFormat::svg;
constexpr auto kCsv = OutputFormat::csv;
constexpr auto kDay = CsvTable::day;
constexpr auto kComma = CsvSeparator::comma;

TEST(CommandLine, AcceptedForms) {
  const Accepted cases[] = {
      {{"r.txt"}, Action::output, {}, kSvg, kDay, kComma, 1600, false, {"r.txt"}},
      {{"r.txt", "-o", "r.pdf"},
       Action::output,
       "r.pdf",
       OutputFormat::pdf,
       kDay,
       kComma,
       1600,
       false,
       {"r.txt"}},
      {{"-or.PNG", "r.txt", "--size", "800x600"},
       Action::output,
       "r.PNG",
       OutputFormat::png,
       kDay,
       kComma,
       800,
       false,
       {"r.txt"}},
      {{"--output=out/r.svg", "--fit", "a", "b"},
       Action::output,
       "out/r.svg",
       kSvg,
       kDay,
       kComma,
       1600,
       true,
       {"a", "b"}},
      {{"r.txt", "-o", "r.dat", "--format", "csv"},
       Action::output,
       "r.dat",
       kCsv,
       kDay,
       kComma,
       1600,
       false,
       {"r.txt"}},
      {{"r.txt", "-o", "x.csv", "--table=integral", "--separator", ";"},
       Action::output,
       "x.csv",
       kCsv,
       CsvTable::integral,
       CsvSeparator::semicolon,
       1600,
       false,
       {"r.txt"}},
      // A table without -o goes to standard output.
      {{"-", "--table", "summary", "--separator", "tab"},
       Action::output,
       {},
       kCsv,
       CsvTable::summary,
       CsvSeparator::tab,
       1600,
       false,
       {"-"}},
      {{"r.txt", "--separator", ","},
       Action::output,
       {},
       kCsv,
       kDay,
       kComma,
       1600,
       false,
       {"r.txt"}},
      {{"--summary", "n.txt", "s.txt"},
       Action::summary,
       {},
       kSvg,
       kDay,
       kComma,
       1600,
       false,
       {"n.txt", "s.txt"}},
      {{"--", "-o", "--fit"}, Action::output, {}, kSvg, kDay, kComma, 1600, false, {"-o", "--fit"}},
      {{"r.txt", "--help"}, Action::help, {}, kSvg, kDay, kComma, 1600, false, {}},
      {{"--version"}, Action::version, {}, kSvg, kDay, kComma, 1600, false, {}},
  };
  for (const Accepted& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.reports, c.reports);
    if (line.action != Action::output) continue;
    EXPECT_EQ(line.output, c.output);
    EXPECT_EQ(line.format, c.format);
    EXPECT_EQ(line.table, c.table);
    EXPECT_EQ(line.separator, c.separator);
    EXPECT_EQ(line.picture.width, c.width);
    EXPECT_EQ(line.picture.fit, c.fit);
  }
}

TEST(CommandLine, PictureFormatFollowsTheOutput) {
  const std::pair<Args, PictureFormat> cases[] = {
      {{"r", "-o", "a.pdf"}, PictureFormat::pdf},
      {{"r", "-o", "a.Png"}, PictureFormat::png},
      {{"r", "-o", "a.pdf", "--format", "svg"}, PictureFormat::svg},
      {{"r"}, PictureFormat::svg},
  };
  for (const auto& [args, format] : cases) {
    EXPECT_EQ(ParseCommandLine(args).picture.format, format) << ::testing::PrintToString(args);
  }
  EXPECT_EQ(ParseCommandLine(Args{"r", "-o", "a.png", "--size", "3000x2000"}).picture.height, 2000);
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
