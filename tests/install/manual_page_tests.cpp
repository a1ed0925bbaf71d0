// The manual page formats without a single groff warning, is plain ASCII,
// names the version it describes and covers what an administrator and a
// planner look it up for.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "install/command.h"

namespace loadgraph::testing {
namespace {

std::string ManualPagePath() {
  return (SourceDir() / "doc/loadgraph.1").string();
}

// The section names of the page (".SH" lines), in order.
std::vector<std::string> Sections(const std::string& page) {
  std::vector<std::string> names;
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".SH ", 0) == 0) names.push_back(line.substr(4));
  }
  return names;
}

TEST(ManualPageTest, GroffReportsNoWarning) {
  for (const char* device : {"", "-Tutf8"}) {
    SCOPED_TRACE(device);
    std::vector<std::string> argv{LOADGRAPH_GROFF, "-man", "-ww", "-z"};
    if (*device != '\0') argv.push_back(device);
    argv.push_back(ManualPagePath());
    const CommandResult result = RunCommand(argv);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
  }
}

TEST(ManualPageTest, IsPlainAsciiWithTheSectionsItNeeds) {
  const std::string page = ReadFile(ManualPagePath());
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(std::all_of(page.begin(), page.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  EXPECT_EQ(page.rfind(".TH LOADGRAPH 1 ", 0), 0u);

  const std::vector<std::string> sections = Sections(page);
  for (const char* needed :
       {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "DIALOGUE", "REPORT FILE", "DEVICES",
        "CHARACTER SET", "EXIT STATUS", "DIAGNOSTICS", "ENVIRONMENT", "NOTES", "EXAMPLE"}) {
    EXPECT_NE(std::find(sections.begin(), sections.end(), needed), sections.end()) << needed;
  }
  ASSERT_FALSE(sections.empty());
  EXPECT_EQ(sections.back(), "SEE ALSO");
}

// The footer of the page shows the version of the program it describes.
TEST(ManualPageTest, TitleLineNamesTheProjectVersion) {
  const std::string page = ReadFile(ManualPagePath());
  const std::string title = page.substr(0, page.find('\n'));
  EXPECT_NE(title.find("\"loadgraph " LOADGRAPH_VERSION "\""), std::string::npos) << title;
}

// Each entry must appear in the page source: the numbers the program
// prints, the device names with the Linux devices behind them, the
// question it asks, how a report file is read, the options (the answers'
// with their ranges, their usage error and its exit status) and how a file
// of an option's name is named, the print command as it is started, the
// locale variables and the pages it refers to.
TEST(ManualPageTest, NamesEveryDiagnosticDeviceAndTheQuestion) {
  const std::string page = ReadFile(ManualPagePath());
  const char* const needed[] = {
      "F6412",
      "F6413",
      "F6414",
      "F6415",
      "F6416",
      "F6417",
      "F6418",
      "F6421",
      "F6422",
      "F6501",
      "F6700",
      "OPEN(",
      "WRITE",
      "CLOSE",
      "PRN",
      "LPT1",
      ".BR lp (1)",
      "LPT2",
      "/dev/lp1",
      "/dev/lp3",
      "COM1",
      "AUX",
      "LINE",
      "/dev/ttyS0",
      ".B NUL",
      "/dev/null",
      ".B ERR",
      "USER",
      "UNIT 1?",
      "File name missing or blank",
      "code page 866",
      "iconv \\-f CP866",
      "1000 to 120000",
      "4000 to 8760",
      ".B \\-\\-help",
      ".BI \\-\\-region \" region\"",
      ".BI \\-\\-maximum \" mw\"",
      ".BI \\-\\-hours \" hours\"",
      ".BR far\\-south",
      "loadgraph: \\-\\-hours: expected the hours of use of the maximum, 4000 to 8760 h, found",
      "exit status 4",
      ".B \\-\\-version",
      ".BR ./\\-\\-help",
      ".BR \"lp \\-t loadgraph\"",
      "/dev/stdout",
      "FIFO",
      "LC_ALL",
      "LC_CTYPE",
      "LANG",
      ".BR iconv (1)",
      "A name with a folder is always a file",
  };
  for (const char* text : needed) EXPECT_NE(page.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace loadgraph::testing
