// File names in messages are shown as loadgraph shows them, with control
// bytes, C1 controls, direction marks and stray bytes escaped, and so in the
// summary, the CSV tables and a PDF's Title; in the legend, the CSV tables
// and the summary a name that is no UTF-8 shows U+FFFD, with no warning of
// the text library. A CSV text that a spreadsheet would run as a formula
// gets an apostrophe in front.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "support/plot/plot_run.h"
#include "support/plot/required_tool.h"

namespace loadgraph::plot::testing {
namespace {

namespace fs = std::filesystem;

// The ordinary study with June's mean changed by 1 MW, as if edited by
// hand: no inputs reproduce it, so its file's name names it.
std::string Edited() {
  std::string report = Ordinary();
  report.replace(report.find("  34375."), 8, "  34376.");
  return report;
}

// loadgraph and loadgraph-plot show the same name of a file they cannot
// open alike.
TEST(PlotShownNames, AsLoadgraphShowsThem) {
  ScratchDir scratch;
  const std::string name = "no/such\tdir\x1B\x7F/r\r.txt";
  const CommandResult loadgraph = loadgraph::testing::RunCommand(
      {(loadgraph::testing::BuildDir() / "loadgraph").string(), name}, "4\n120000\n8760\n");
  const std::string shown = "no/such\\tdir\\033\\177/r\\r.txt";
  EXPECT_NE(loadgraph.err.find("OPEN(" + shown + ")"), std::string::npos) << loadgraph.err;
  const CommandResult plot = RunPlot(scratch.path(), {name, "--table", "day"});
  EXPECT_EQ(plot.exitStatus, 2);
  EXPECT_EQ(plot.err, "loadgraph-plot: " + shown + ": cannot open: No such file or directory\n");
}

// Every message that names a report: cannot open, a fault, a warning.
TEST(PlotShownNames, InEveryMessageOfAReport) {
  ScratchDir scratch;
  const fs::path dir = scratch.path();
  const std::string missing =
      "\x1B]0;x\x07\xE2\x80\xAE"
      "fdp.\xFF";
  const std::string cut = "cut\n\xC2\x9B.txt";
  const std::string wide = "wide\t\xE2\x81\xA6.txt";
  WriteFile(dir / cut, FirstLines(12));
  std::vector<std::string> lines = Lines(FarSouth());
  lines[44].replace(lines[44].find("  122875."), 9, "*********");
  WriteFile(dir / wide, Joined(lines));
  const CommandResult absent = RunPlot(dir, {missing, "-o", "out.csv"});
  EXPECT_EQ(absent.err,
            "loadgraph-plot: \\033]0;x\\007\\342\\200\\256fdp.\\377: cannot open: No such file or "
            "directory\n");
  const CommandResult fault = RunPlot(dir, {cut, "-o", "out.csv"});
  EXPECT_EQ(fault.err,
            "loadgraph-plot: cut\\n\\302\\233.txt:13: expected the row of month 5, found the end "
            "of the file\n");
  const CommandResult warned = RunPlot(dir, {wide, "-o", "out.csv"});
  EXPECT_EQ(warned.exitStatus, 0);
  EXPECT_EQ(warned.err,
            "loadgraph-plot: wide\\t\\342\\201\\246.txt:45:10: warning: the winter load of row 13 "
            "is a field of asterisks (a value too wide for its field), read as a missing point\n"
            "loadgraph-plot: wide\\t\\342\\201\\246.txt: warning: the winter day reaches 126427 "
            "MW at hour 4, above the annual maximum of 120000 MW\n");
}

// The output's name in the messages of its writing: a folder that does not
// exist, and an output that is one of the reports.
TEST(PlotShownNames, InTheMessagesOfTheOutput) {
  ScratchDir scratch;
  const fs::path dir = scratch.path();
  WriteFile(dir / "r\x1B.txt", Ordinary());
  const CommandResult absent = RunPlot(dir, {"r\x1B.txt", "-o", "no\x1B/out.csv"});
  EXPECT_EQ(absent.exitStatus, 2);
  EXPECT_EQ(absent.err,
            "loadgraph-plot: no\\033/out.csv: cannot create a temporary file in no\\033: No such "
            "file or directory\n");
  const CommandResult over = RunPlot(dir, {"r\x1B.txt", "--format", "csv", "-o", "r\x1B.txt"});
  EXPECT_EQ(over.exitStatus, 2);
  EXPECT_EQ(over.err,
            "loadgraph-plot: r\\033.txt: cannot write over the report r\\033.txt (the same "
            "file)\n");
  EXPECT_EQ(ReadFile(dir / "r\x1B.txt"), Ordinary());
}

// A name in code page 866 (no UTF-8): U+FFFD for each of its stray bytes
// in the legend, the CSV heading and the summary, where it tells apart two
// studies of the same inputs; the picture is drawn without a warning.
TEST(PlotShownNames, ANameThatIsNoUtf8ShowsReplacementCharacters) {
  ScratchDir scratch;
  const fs::path dir = scratch.path();
  const std::string name = "\x9E\xA3.txt";  // "юг" in code page 866
  WriteFile(dir / name, Ordinary());
  WriteFile(dir / "r.txt", Ordinary());
  for (const char* picture : {"page.png", "page.svg", "page.pdf"}) {
    const CommandResult run = RunPlot(dir, {name, "r.txt", "-o", picture});
    EXPECT_EQ(run.exitStatus, 0) << picture;
    EXPECT_EQ(run.err, "") << picture;
  }
  const CommandResult table = RunPlot(dir, {name, "r.txt", "--table", "annual"});
  const std::string inputs = "Центр · 50000 МВт · 6000 ч";
  EXPECT_EQ(Lines(table.out).at(0), "month," + inputs + " (\uFFFD\uFFFD.txt) maximum MW," + inputs +
                                        " (\uFFFD\uFFFD.txt) average MW," + inputs +
                                        " (r.txt) maximum MW," + inputs + " (r.txt) average MW");
  const CommandResult summary = RunPlot(dir, {"--summary", name, "r.txt"});
  const std::string heading = summary.out.substr(0, summary.out.find('\n'));
  EXPECT_NE(heading.find("  " + inputs + " (\uFFFD\uFFFD.txt)  "), std::string::npos) << heading;
  EXPECT_TRUE(heading.ends_with("  " + inputs + " (r.txt)")) << heading;
}

// The summary heads its columns with the names on a terminal, and heads its
// notes with them: a control byte in a file's name that names a study is
// shown escaped, so it can neither move the cursor nor break the alignment.
TEST(PlotShownNames, TheSummaryEscapesControlsInNames) {
  ScratchDir scratch;
  const std::string name = "tab\t\x1B[2J.txt";
  WriteFile(scratch.path() / name, Edited());
  const CommandResult summary = RunPlot(scratch.path(), {"--summary", name});
  EXPECT_EQ(summary.exitStatus, 0);
  const std::string heading = summary.out.substr(0, summary.out.find('\n'));
  EXPECT_TRUE(heading.ends_with("  tab\\t\\033[2J.txt")) << heading;
  EXPECT_TRUE(summary.out.ends_with("\n\ntab\\t\\033[2J.txt: inputs not recovered\n"))
      << summary.out;
  EXPECT_EQ(summary.out.find('\x1B'), std::string::npos);
}

// The fields of a record as RFC 4180 joins them: a field that holds the
// separator, a quote or a line end in quotes, its quotes doubled.
std::string Record(const std::vector<std::string>& fields, char separator) {
  std::string record;
  for (const std::string& field : fields) {
    if (&field != &fields.front()) record += separator;
    if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
      record += field;
      continue;
    }
    record += '"';
    for (const char c : field) record += c == '"' ? std::string("\"\"") : std::string(1, c);
    record += '"';
  }
  return record;
}

// The fields of a CSV record that holds no quotes.
std::vector<std::string> Fields(const std::string& record, char separator) {
  std::vector<std::string> fields;
  std::istringstream stream(record);
  for (std::string field; std::getline(stream, field, separator);) fields.push_back(field);
  return fields;
}

// A table as CSV on standard output and as TSV in a file.
struct Tabled {
  CommandResult csv;
  CommandResult tsv;
  std::string tsvText;
};

Tabled BothTables(const fs::path& dir, const std::vector<std::string>& args) {
  std::vector<std::string> tabbed = args;
  tabbed.insert(tabbed.end(), {"-o", "out.tsv"});
  fs::remove(dir / "out.tsv");
  Tabled made{RunPlot(dir, args), RunPlot(dir, tabbed), ""};
  if (fs::exists(dir / "out.tsv")) made.tsvText = ReadFile(dir / "out.tsv");
  return made;
}

// A text cell that a spreadsheet would run as a formula, from a label, a
// file's name that names a study, a placement's name, in a heading or in a
// row: in CSV and in TSV the text gets an apostrophe in front, which keeps
// it text; a text that only holds such a character later, and the numbers,
// negative ones too, stay as they are.
TEST(PlotShownNames, CellsThatWouldRunAsFormulasStayText) {
  ScratchDir scratch;
  const fs::path dir = scratch.path();
  WriteFile(dir / "r.txt", Ordinary());
  for (const char* name : {"=1+2.txt", "-5.txt", "\t=x.txt", "a=b.txt"}) {
    WriteFile(dir / name, Edited());
  }
  const std::string link = "=HYPERLINK(\"http://x.example/\",\"click\")";
  const struct {
    std::vector<std::string> args;
    std::size_t line;
    std::vector<std::string> start;  // the first fields of that line
  } cases[] = {
      {{"r.txt", "--label", link, "--table", "annual"},
       0,
       {"month", "'" + link + " maximum MW", "'" + link + " average MW"}},
      {{"=1+2.txt", "a=b.txt", "--table", "day"},
       0,
       {"hour", "'=1+2.txt winter MW", "'=1+2.txt summer MW", "a=b.txt winter MW"}},
      {{"r.txt", "./-5.txt", "--label", "@SUM(1;2)", "--table", "summary"},
       0,
       {"figure", "'@SUM(1;2) value", "'-5.txt value"}},
      {{"\t=x.txt", "--table", "day"}, 0, {"hour", "\\t=x.txt winter MW"}},
      {{"r.txt", "--table", "plants", "--plant", "@SUM(1;2):300:1.5"},
       1,
       {"Центр · 50000 МВт · 6000 ч", "winter", "1", "'@SUM(1;2)", "plant"}},
      {{"r.txt", "--label", "+5", "--table", "plants", "--plant", "=1+1:300:1.5", "--pumped",
        "-x:100:100:0.75"},
       1,
       {"'+5", "winter", "1", "'=1+1", "plant", "capacity", "46650"}},
      {{"r.txt", "--label", "+5", "--table", "plants", "--plant", "=1+1:300:1.5", "--pumped",
        "-x:100:100:0.75"},
       2,
       {"'+5", "winter", "2", "'-x", "pumped", "exact", "49600"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const Tabled made = BothTables(dir, c.args);
    ASSERT_EQ(made.csv.exitStatus, 0) << made.csv.err;
    ASSERT_EQ(made.tsv.exitStatus, 0) << made.tsv.err;
    EXPECT_TRUE(Lines(made.csv.out).at(c.line).starts_with(Record(c.start, ',')))
        << Lines(made.csv.out).at(c.line);
    EXPECT_TRUE(Lines(made.tsvText).at(c.line).starts_with(Record(c.start, '\t')))
        << Lines(made.tsvText).at(c.line);
  }
  // Pumping is negative in the schedule: numbers as they are, in both.
  const Tabled schedule = BothTables(
      dir, {"r.txt", "--label", "-5", "--table", "schedule", "--pumped", "-x:1000:1000:0.75"});
  for (const auto& [text, separator] :
       {std::pair{schedule.csv.out, ','}, std::pair{schedule.tsvText, '\t'}}) {
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 1u + 2 * 24);
    EXPECT_EQ(Fields(lines[0], separator).at(4), "'-x MW");
    std::size_t negative = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::vector<std::string> fields = Fields(lines[i], separator);
      EXPECT_EQ(fields.at(0), "'-5");
      for (std::size_t f = 1; f < fields.size(); ++f) {
        EXPECT_FALSE(fields[f].starts_with('\'')) << lines[i];
        negative += fields[f].starts_with('-') && fields[f].size() > 1 &&
                    std::isdigit(static_cast<unsigned char>(fields[f][1]));
      }
    }
    EXPECT_GT(negative, 0u) << text;
  }
}

// A file's name with control characters that names a study: the CSV's
// header and rows, the TSV's and a PDF's Title show them as the summary
// does, so that none reaches a terminal or a viewer as it is.
TEST(PlotShownNames, ControlsInANameAreShownEscapedInTheTablesAndThePdfTitle) {
  REQUIRE_TOOL("pdfinfo");
  ScratchDir scratch;
  const fs::path dir = scratch.path();
  const std::string name =
      "a<b>&c\x01\x1B"
      "d\x0C.txt";
  const std::string shown = "a<b>&c\\001\\033d\\014.txt";
  WriteFile(dir / name, Edited());
  const Tabled annual = BothTables(dir, {name, "--table", "annual"});
  for (const auto& [text, separator] :
       {std::pair{annual.csv.out, ','}, std::pair{annual.tsvText, '\t'}}) {
    EXPECT_TRUE(Lines(text).at(0).starts_with(Record({"month", shown + " maximum MW"}, separator)))
        << text;
    EXPECT_EQ(text.find_first_of("\x01\x1B\x0C"), std::string::npos);
  }
  const Tabled plants = BothTables(dir, {name, "--table", "plants", "--plant", "p:300:1.5"});
  EXPECT_TRUE(Lines(plants.csv.out).at(1).starts_with(shown + ",winter,1,p,")) << plants.csv.out;
  EXPECT_TRUE(Lines(plants.tsvText).at(1).starts_with(shown + "\twinter\t1\tp\t"))
      << plants.tsvText;
  const CommandResult summary = RunPlot(dir, {"--summary", name});
  EXPECT_TRUE(summary.out.substr(0, summary.out.find('\n')).ends_with("  " + shown));
  ASSERT_EQ(RunPlot(dir, {name, "-o", "page.pdf"}).exitStatus, 0);
  const CommandResult info = RunShell(dir, "pdfinfo page.pdf");
  EXPECT_NE(info.out.find("Title:           " + shown + "\n"), std::string::npos) << info.out;
  EXPECT_EQ(info.out.find_first_of("\x01\x1B\x0C"), std::string::npos);
}

}  // namespace
}  // namespace loadgraph::plot::testing
