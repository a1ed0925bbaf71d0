// loadgraph-plan's command line: what each accepted form asks for, and the
// message of each refused one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_cli/command_line.h"
#include "plot/read/plot_error.h"

namespace loadgraph::plan_cli {
namespace {

using plot::CsvSeparator;
using plot::OutputFormat;
using plot::PlanTable;

// One row holds the arguments and the five parsed fields that the loop compares. The rows are
// filled by position, so the order of these members must match the order of the values in the
// table. The plan's name and the byte order mark have no member here and are checked after the
// loop.
struct Accepted {
  std::vector<std::string> args;
  Action action;
  OutputFormat format;
  PlanTable table;
  CsvSeparator separator;
  // Empty means standard output, whether no -o was given or it was given as "-", so a caller need
  // not test for a dash itself.
  std::optional<std::string> output;
};

// The rows pin how options combine. The extension in "y.TSV" picks the tab separator whatever its
// case, while the format stays CSV. An explicit --format CSV outranks the .xlsx of the output
// name. After "--" the word --summary is a plan's name, but after a lone "-" it is still an
// option. With --version two plans raise no complaint.
const Accepted kAccepted[] = {
    {{"p.toml"}, Action::output, OutputFormat::csv, PlanTable::balance, CsvSeparator::comma, {}},
    {{"p.toml", "-o", "-"},
     Action::output,
     OutputFormat::csv,
     PlanTable::balance,
     CsvSeparator::comma,
     {}},
    {{"-o", "y.TSV", "--table=year", "p.toml"},
     Action::output,
     OutputFormat::csv,
     PlanTable::year,
     CsvSeparator::tab,
     "y.TSV"},
    {{"p.toml", "-oplan.xlsx"},
     Action::output,
     OutputFormat::xlsx,
     PlanTable::balance,
     CsvSeparator::comma,
     "plan.xlsx"},
    {{"p.toml", "--format", "CSV", "-o", "x.xlsx", "--separator", ";", "--table", "ldc"},
     Action::output,
     OutputFormat::csv,
     PlanTable::ldc,
     CsvSeparator::semicolon,
     "x.xlsx"},
    {{"--", "--summary"},
     Action::output,
     OutputFormat::csv,
     PlanTable::balance,
     CsvSeparator::comma,
     {}},
    {{"-", "--summary"},
     Action::summary,
     OutputFormat::csv,
     PlanTable::balance,
     CsvSeparator::comma,
     {}},
    {{"--example"},
     Action::example,
     OutputFormat::csv,
     PlanTable::balance,
     CsvSeparator::comma,
     {}},
    {{"--version", "p.toml", "q.toml"},
     Action::version,
     OutputFormat::csv,
     PlanTable::balance,
     CsvSeparator::comma,
     {}},
};

TEST(PlanCommandLine, TakesEachFormItAccepts) {
  for (const Accepted& c : kAccepted) {
    // Prints the row's arguments with a failure, which would otherwise point at the same line for
    // each row.
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.format, c.format);
    EXPECT_EQ(line.table, c.table);
    EXPECT_EQ(line.separator, c.separator);
    EXPECT_EQ(line.output, c.output);
  }
  // The table only shows that "--summary" after "--" left the action unchanged; this shows that
  // the word arrived as the plan's name.
  EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"--", "--summary"}).plan, "--summary");
  EXPECT_TRUE(ParseCommandLine(std::vector<std::string>{"p", "--bom"}).byteOrderMark);
}

struct Refused {
  std::vector<std::string> args;
  const char* message;
};

// The messages are the full text a user sees, so rewording one in the parser means changing it
// here. A plan without -o or --format counts as CSV output, which is why --page is refused for it.
const Refused kRefused[] = {
    {{}, "no plan given (loadgraph-plan --help shows how to name it; --example prints one)"},
    {{""}, "\"\": an empty name names no plan"},
    {{"a", "b", "c"}, "one plan at a time: found 3, \"a\" and \"b\" and more"},
    {{"p", "--plant", "x:1:1"},
     "unknown option \"--plant\" (loadgraph-plan --help lists the options)"},
    {{"p", "-o"}, "option -o needs a value"},
    {{"p", "-o", ""}, "-o: the name is empty (-o - or no -o writes to standard output)"},
    {{"p", "--output="}, "--output: the name is empty (-o - or no -o writes to standard output)"},
    {{"p", "-o", "x.txt"},
     "x.txt: expected the extension .pdf, .png, .svg, .csv, .tsv or .xlsx (or --format), found "
     "\"txt\""},
    {{"p", "-o", "x.pdf", "--page", "balance"},
     "--page names the one page of a PNG or an SVG (a PDF has every page)"},
    {{"p", "--page", "year"},
     "--page names the one page of a PNG or an SVG (a PDF has every page)"},
    {{"p", "-o", "x.png", "--page", "map"},
     "--page: expected year, balance, screening or adequacy, found \"map\""},
    {{"p", "--summary", "--page", "year"},
     "--summary prints its table on standard output and takes no --page (a file of the "
     "figures: -o FILE.xlsx, whose sheet summary has them)"},
    {{"p", "--format", "ods"}, "--format: expected pdf, png, svg, csv or xlsx, found \"ods\""},
    {{"p", "-o", "x.xlsx", "--table", "year"}, "--table applies to CSV output only"},
    {{"p", "-o", "x.xlsx", "--bom"}, "--bom applies to CSV output only"},
    {{"p", "--separator", ":"}, "--separator: expected ,, ; or tab, found \":\""},
    {{"p", "--table", "day"},
     "--table: expected months, balance, energy, year, ldc, screening, adequacy or outage table, "
     "found \"day\""},
    {{"p", "--summary", "--table", "year"},
     "--summary prints its table on standard output and takes no --table (a file of the "
     "figures: -o FILE.xlsx, whose sheet summary has them)"},
};

TEST(PlanCommandLine, RefusesEachFormWithItsMessage) {
  for (const Refused& c : kRefused) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    try {
      ParseCommandLine(c.args);
      // Reached only when the parser returned instead of throwing. The failure is not fatal, so
      // the remaining rows still run.
      ADD_FAILURE() << "accepted";
    } catch (const plot::PlotError& error) {
      // Compares the characters of the two C strings, where EXPECT_EQ would compare their
      // pointers.
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace loadgraph::plan_cli
