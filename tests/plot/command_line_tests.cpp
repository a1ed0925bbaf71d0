// The command line: what each form of the options gives, and what is
// refused with which message.
#include <gtest/gtest.h>

#include <tuple>

#include "plot/cli/command_line.h"
#include "plot/layout/layout.h"
#include "plot/read/plot_error.h"

namespace loadgraph::plot {
namespace {

using Args = std::vector<std::string>;

// What a run depends on, in one value that tests compare.
auto Fields(const CommandLine& l) {
  return std::make_tuple(l.action, l.reports, l.labels, l.output, l.format, l.table, l.separator,
                         l.byteOrderMark, l.picture.format, l.picture.width, l.picture.height,
                         l.picture.fit);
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
      // The sizes at the ends of the range, with the x in either case.
      {{"r.txt", "-o", "r.png", "--size", "640X400"},
       Line({"r.txt"},
            [](CommandLine& l) {
              To(l, "r.png", OutputFormat::png);
              l.picture.width = 640;
              l.picture.height = 400;
            })},
      {{"r.txt", "-o", "r.png", "--size=10000x10000"},
       Line({"r.txt"},
            [](CommandLine& l) {
              To(l, "r.png", OutputFormat::png);
              l.picture.width = 10000;
              l.picture.height = 10000;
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
      // The format's name in either case, as the extension of -o.
      {{"r.txt", "-o", "r.bin", "--format", "PDF"},
       Line({"r.txt"}, [](CommandLine& l) { To(l, "r.bin", OutputFormat::pdf); })},
      {{"r.txt", "-o", "r", "--format=Csv"},
       Line({"r.txt"}, [](CommandLine& l) { To(l, "r", OutputFormat::csv); })},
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
      // A workbook holds every table; .tsv is CSV separated by tabs, unless
      // --separator says otherwise; --bom alone asks for CSV.
      {{"r.txt", "-o", "study.XLSX"},
       Line({"r.txt"}, [](CommandLine& l) { To(l, "study.XLSX", OutputFormat::xlsx); })},
      {{"r.txt", "-o", "study.bin", "--format", "xlsx"},
       Line({"r.txt"}, [](CommandLine& l) { To(l, "study.bin", OutputFormat::xlsx); })},
      {{"r.txt", "-o", "day.tsv"},
       Line({"r.txt"},
            [](CommandLine& l) {
              To(l, "day.tsv", OutputFormat::csv);
              l.separator = CsvSeparator::tab;
            })},
      {{"r.txt", "-o", "day.TSV", "--separator", ";", "--bom"},
       Line({"r.txt"},
            [](CommandLine& l) {
              To(l, "day.TSV", OutputFormat::csv);
              l.separator = CsvSeparator::semicolon;
              l.byteOrderMark = true;
            })},
      {{"r.txt", "-o", "day.tsv", "--format", "xlsx"},
       Line({"r.txt"}, [](CommandLine& l) { To(l, "day.tsv", OutputFormat::xlsx); })},
      {{"r.txt", "--bom"},
       Line({"r.txt"},
            [](CommandLine& l) {
              l.format = OutputFormat::csv;
              l.byteOrderMark = true;
            })},
      // "-o -" is standard output, as without -o.
      {{"r.txt", "-o", "-"}, Line({"r.txt"})},
      {{"r.txt", "-o-", "--table", "day"},
       Line({"r.txt"}, [](CommandLine& l) { l.format = OutputFormat::csv; })},
      {{"--summary", "n.txt", "s.txt"},
       Line({"n.txt", "s.txt"}, [](CommandLine& l) { l.action = Action::summary; })},
      {{"--", "-o", "--fit"}, Line({"-o", "--fit"})},
      // Labels in their order, wherever they stand; the value of --label
      // is taken as it is, as the value of -o.
      {{"--label", "Север, 2030", "n.txt", "--label=-", "s.txt", "--label", "--fit", "x.txt"},
       Line({"n.txt", "s.txt", "x.txt"},
            [](CommandLine& l) {
              l.labels = {"Север, 2030", "-", "--fit"};
            })},
      {{"--summary", "a", "b", "--label", "A"},
       Line({"a", "b"},
            [](CommandLine& l) {
              l.action = Action::summary;
              l.labels = {"A"};
            })},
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
       "r.txt: expected the extension .pdf, .png, .svg, .csv, .tsv or .xlsx (or --format), found "
       "\"txt\""},
      {{"r", "-o", "v1.d/report"},
       "v1.d/report: expected the extension .pdf, .png, .svg, .csv, .tsv or .xlsx (or --format), "
       "found \"\""},
      {{"r", "--format", "gif"}, "--format: expected pdf, png, svg, csv or xlsx, found \"gif\""},
      {{"r", "--format", "tsv"}, "--format: expected pdf, png, svg, csv or xlsx, found \"tsv\""},
      {{"r", "--table", "week"},
       "--table: expected annual, day, integral, summary, plants, zones, shave or schedule, "
       "found \"week\""},
      {{"r", "--separator", "|"}, "--separator: expected ,, ; or tab, found \"|\""},
      {{"r", "-o", "a.png", "--size", "1600x"},
       "--size: expected WIDTHxHEIGHT in pixels, as 1600x1000, found \"1600x\""},
      {{"r", "-o", "a.png", "--size", "+800x600"},
       "--size: expected WIDTHxHEIGHT in pixels, as 1600x1000, found \"+800x600\""},
      {{"r", "-o", "a.png", "--size", "-800x600"},
       "--size: expected WIDTHxHEIGHT in pixels, as 1600x1000, found \"-800x600\""},
      {{"r", "-o", "a.png", "--size", "800x600x2"},
       "--size: expected WIDTHxHEIGHT in pixels, as 1600x1000, found \"800x600x2\""},
      {{"r", "-o", "a.png", "--size", "800*600"},
       "--size: expected WIDTHxHEIGHT in pixels, as 1600x1000, found \"800*600\""},
      // Smaller than the page's texts and plots fit in.
      {{"r", "-o", "a.png", "--size", "639x1000"},
       "--size: the page needs at least 640x400 pixels, found \"639x1000\""},
      {{"r", "-o", "a.png", "--size", "1600X399"},
       "--size: the page needs at least 640x400 pixels, found \"1600X399\""},
      {{"r", "-o", "a.png", "--size", "0x0"},
       "--size: the page needs at least 640x400 pixels, found \"0x0\""},
      {{"r", "-o", "a.png", "--size", "800x10001"},
       "--size: a picture has at most 10000x10000 pixels, found \"800x10001\""},
      {{"r", "-o", "a.png", "--size", "99999999999x600"},
       "--size: a picture has at most 10000x10000 pixels, found \"99999999999x600\""},
      {{"r", "-o", "a.pdf", "--table", "day"}, "--table applies to CSV output only"},
      {{"r", "--separator", ";", "-o", "a.svg"}, "--separator applies to CSV output only"},
      {{"r", "-o", "a.svg", "--size", "800x600"}, "--size applies to PNG output only"},
      {{"r", "-o", "a.csv", "--fit"}, "--fit applies to pictures only"},
      {{"r", "-o", "a.xlsx", "--fit"}, "--fit applies to pictures only"},
      {{"r", "-o", "a.xlsx", "--table", "day"}, "--table applies to CSV output only"},
      {{"r", "-o", "a.xlsx", "--separator", "tab"}, "--separator applies to CSV output only"},
      {{"r", "-o", "a.xlsx", "--bom"}, "--bom applies to CSV output only"},
      {{"r", "-o", "a.pdf", "--bom"}, "--bom applies to CSV output only"},
      {{"--summary", "r", "--bom"},
       "--summary prints its table on standard output and takes no --bom (a file of the "
       "figures: --table summary -o FILE.csv)"},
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

std::string RefusalOf(const Args& args) {
  try {
    ParseCommandLine(args);
  } catch (const PlotError& error) {
    return error.what();
  }
  return "accepted";
}

// Every option with a value reads it the same way: after a blank or joined
// to the name, and none given, at the end or empty, is refused in the same
// words; a label and the output's name may be empty here, to be refused as
// names.
TEST(CommandLine, EveryOptionWithAValueReadsItAlike) {
  for (const char* option : {"-o", "--output", "--format", "--size", "--table", "--separator",
                             "--plant", "--pumped", "--thermal-minimum", "--shave", "--label"}) {
    SCOPED_TRACE(option);
    const std::string name = option;
    const std::string joined = name == "-o" ? name : name + "=";
    const std::string needs = "option " + name + " needs a value";
    const bool output = name == "-o" || name == "--output";
    const std::string empty =
        name == "--label" ? "--label: expected the name of a study, found \"\""
        : output          ? name + ": the name is empty (-o - or no -o writes to standard output)"
                          : needs;
    EXPECT_EQ(RefusalOf({"r", option}), needs);
    EXPECT_EQ(RefusalOf({"r", option, ""}), empty);
    // "-o" joined to nothing is "-o" with no value.
    EXPECT_EQ(RefusalOf({"r", joined}), name == "-o" ? needs : empty);
    // The value is taken as it is, whatever it looks like, and then checked
    // as that option checks it.
    EXPECT_EQ(RefusalOf({"r", option, "-x"}), RefusalOf({"r", joined + "-x"}));
  }
  EXPECT_EQ(RefusalOf({"r", "--plantx=a:1:1"}),
            "unknown option \"--plantx=a:1:1\" (loadgraph-plot --help lists the options)");
  EXPECT_EQ(RefusalOf({"r", "--outputx"}),
            "unknown option \"--outputx\" (loadgraph-plot --help lists the options)");
}

// The reports must name files that can each be read: standard input once,
// no empty name.
TEST(CommandLine, StandardInputOnceAndNoEmptyName) {
  const std::string twice = "standard input (-) is named twice: it can be read only once";
  EXPECT_EQ(RefusalOf({"-", "-"}), twice);
  EXPECT_EQ(RefusalOf({"-", "r.txt", "-", "--table", "day"}), twice);
  EXPECT_EQ(RefusalOf({"--summary", "-", "--", "-"}), twice);
  EXPECT_EQ(RefusalOf({"-", "r.txt", "./-", "--summary"}), "accepted");
  const std::string empty = "\"\": an empty name names no report";
  EXPECT_EQ(RefusalOf({""}), empty);
  EXPECT_EQ(RefusalOf({"r.txt", "--", "", "--table", "day"}), empty);
}

// A page takes kMostStudiesOnAPage reports; a CSV table, the summary or a
// PDF of placements takes any number.
TEST(CommandLine, APageTakesALimitedNumberOfReports) {
  const Args full(kMostStudiesOnAPage, "r.txt");
  Args over = full;
  over.push_back("r.txt");
  const std::string refused = "a page shows at most " + std::to_string(kMostStudiesOnAPage) +
                              " reports, found " + std::to_string(over.size()) +
                              " (a CSV table, a workbook or the summary takes any number)";
  for (const char* picture : {"p.pdf", "p.png", "p.svg"}) {
    Args args = full;
    args.insert(args.end(), {"-o", picture});
    EXPECT_EQ(RefusalOf(args), "accepted") << picture;
    args.push_back("r.txt");
    EXPECT_EQ(RefusalOf(args), refused) << picture;
  }
  EXPECT_EQ(RefusalOf(over), refused);  // SVG on standard output
  const Args many(1000, "r.txt");
  for (const Args& extra :
       {Args{"--table", "day"}, Args{"--summary"}, Args{"-o", "t.csv"}, Args{"-o", "t.xlsx"}}) {
    Args args = many;
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(RefusalOf(args), "accepted") << extra[0];
  }
  // A PDF of placements has a page for each report, so it takes any number.
  for (const Args& placing : {Args{"--zones"}, Args{"--plant", "hydro:300:1.5"}}) {
    Args args = many;
    args.insert(args.end(), {"-o", "p.pdf"});
    args.insert(args.end(), placing.begin(), placing.end());
    EXPECT_EQ(RefusalOf(args), "accepted") << placing[0];
    EXPECT_TRUE(ParseCommandLine(args).picture.zones == (placing[0] == std::string("--zones")));
  }
}

// `count` placements, plants and pumped storage in turn.
Args Placements(std::size_t count) {
  Args args;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string name = "p" + std::to_string(i);
    if (i % 2 == 0) args.insert(args.end(), {"--plant", name + ":300:1.5"});
    if (i % 2 == 1) args.insert(args.end(), {"--pumped", name + ":200:200:0.75"});
  }
  return args;
}

// A page of placements takes kMostPlacementsOnAPage of them, a picture of
// one report or of a page for each; a table, the summary or a picture that
// draws no placement takes any number.
TEST(CommandLine, APageTakesALimitedNumberOfPlacements) {
  const std::size_t most = kMostPlacementsOnAPage;
  const std::string refused = "a page shows at most " + std::to_string(most) +
                              " plants and pumped-storage plants (--plant, --pumped), found " +
                              std::to_string(most + 1) +
                              " (a CSV table, a workbook or the summary takes any number)";
  for (const Args& picture : {Args{"-o", "p.pdf"}, Args{"-o", "p.png"}, Args{"-o", "p.svg"},
                              Args{"--zones"}, Args{"r.txt", "-o", "p.pdf"}}) {
    SCOPED_TRACE(::testing::PrintToString(picture));
    Args args = {"r.txt"};
    args.insert(args.end(), picture.begin(), picture.end());
    Args full = args;
    const Args placements = Placements(most);
    full.insert(full.end(), placements.begin(), placements.end());
    EXPECT_EQ(RefusalOf(full), "accepted");
    full.insert(full.end(), {"--plant", "one more:100:1"});
    EXPECT_EQ(RefusalOf(full), refused);
  }
  const Args many = Placements(1000);
  for (const Args& table :
       {Args{"--table", "plants"}, Args{"--table", "schedule"}, Args{"--summary"},
        Args{"-o", "t.csv", "--table", "zones"}, Args{"-o", "t.xlsx"}}) {
    Args args = {"r.txt", "r.txt"};
    args.insert(args.end(), table.begin(), table.end());
    args.insert(args.end(), many.begin(), many.end());
    EXPECT_EQ(RefusalOf(args), "accepted") << table[1];
  }
}

// Names and values given on the command line are shown in messages with
// their control bytes, C1 controls, direction marks and stray bytes
// escaped.
TEST(CommandLine, NamesAndValuesInMessagesAreEscaped) {
  EXPECT_EQ(RefusalOf({"r", "--format", "p\ndf"}),
            "--format: expected pdf, png, svg, csv or xlsx, found \"p\\ndf\"");
  EXPECT_EQ(RefusalOf({"r", "--\x1B]0;x\x07"}),
            "unknown option \"--\\033]0;x\\007\" (loadgraph-plot --help lists the options)");
  EXPECT_EQ(RefusalOf({"r", "-o", "a.png", "--size", "\t800x600"}),
            "--size: expected WIDTHxHEIGHT in pixels, as 1600x1000, found \"\\t800x600\"");
  EXPECT_EQ(RefusalOf({"r", "-o",
                       "report\xE2\x80\xAE"
                       "fdp.\xFF"}),
            "report\\342\\200\\256fdp.\\377: expected the extension .pdf, .png, .svg, .csv, "
            ".tsv or .xlsx (or --format), found \"\\377\"");
  EXPECT_EQ(RefusalOf({"r", "--separator", "\xC2\x9B"}),
            "--separator: expected ,, ; or tab, found \"\\302\\233\"");
}

}  // namespace
}  // namespace loadgraph::plot
