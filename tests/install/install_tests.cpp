// `cmake --install` from this build puts the program, its manual page, its
// copyright file and its changelog in place (and the same of loadgraph-plot
// when it is built, with the module of its workbook writer, and
// loadgraph-plan and its manual page when that is built), under a prefix
// and under DESTDIR, and nothing else; the installed loadgraph-plot loads
// the installed module, and says so and stops when it is missing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "install/command.h"

namespace loadgraph::testing {
namespace {

namespace fs = std::filesystem;

struct InstallCase {
  const char* label;
  const char* prefix;  // relative to the scratch dir unless useDestDir
  bool useDestDir;     // then the prefix is absolute and DESTDIR is the scratch "stage"
};

constexpr InstallCase kInstallCases[] = {
    {"prefix only", "opt/loadgraph", false},
    {"DESTDIR with /usr", "/usr", true},
    {"DESTDIR with /usr/local", "/usr/local", true},
};

// Where the installed tree ends up for a case, and the command that makes it.
fs::path InstallRoot(const ScratchDir& scratch, const InstallCase& c) {
  return c.useDestDir ? scratch.path() / "stage" / fs::path(c.prefix).relative_path()
                      : scratch.path() / c.prefix;
}

CommandResult Install(const ScratchDir& scratch, const InstallCase& c) {
  const std::string prefix =
      c.useDestDir ? std::string(c.prefix) : (scratch.path() / c.prefix).string();
  std::vector<std::string> env;
  if (c.useDestDir) env.push_back("DESTDIR=" + (scratch.path() / "stage").string());
  return RunCommand({LOADGRAPH_CMAKE, "--install", BuildDir().string(), "--prefix", prefix}, "",
                    env);
}

TEST(InstallTest, PutsExactlyTheProgramAndItsDocumentsInPlace) {
  for (const InstallCase& c : kInstallCases) {
    SCOPED_TRACE(c.label);
    ScratchDir scratch;
    const CommandResult result = Install(scratch, c);
    ASSERT_EQ(result.exitStatus, 0) << result.out << result.err;

    std::vector<std::string> expected{"bin/loadgraph", "share/doc/loadgraph/changelog",
                                      "share/doc/loadgraph/copyright",
                                      "share/man/man1/loadgraph.1"};
    if (LOADGRAPH_PLOT_BUILT) {
      expected.insert(expected.end(),
                      {"bin/loadgraph-plot", "lib/loadgraph-plot/modules/xlsx.so",
                       "share/doc/loadgraph-plot/changelog", "share/doc/loadgraph-plot/copyright",
                       "share/man/man1/loadgraph-plot.1"});
      if (LOADGRAPH_PLAN_BUILT) {
        expected.insert(expected.end(), {"bin/loadgraph-plan", "share/man/man1/loadgraph-plan.1"});
      }
      std::sort(expected.begin(), expected.end());
    }
    const fs::path root = InstallRoot(scratch, c);
    EXPECT_EQ(FilesBelow(root), expected);
    if (c.useDestDir) {
      // Nothing may land outside DESTDIR + prefix.
      EXPECT_EQ(FilesBelow(scratch.path()).size(), expected.size());
    }
    EXPECT_EQ(ReadFile(root / "share/man/man1/loadgraph.1"),
              ReadFile(SourceDir() / "doc/loadgraph.1"));
    for (const char* document : {"changelog", "copyright"}) {
      EXPECT_EQ(ReadFile(root / "share/doc/loadgraph" / document),
                ReadFile(SourceDir() / "doc" / document));
    }

    struct stat program {};
    ASSERT_EQ(stat((root / "bin/loadgraph").c_str(), &program), 0);
    EXPECT_TRUE(S_ISREG(program.st_mode));
    EXPECT_EQ(program.st_mode & 0111, 0111u) << "not executable by everyone";
  }
}

// The installed copy runs from its new place and writes the same report as
// the program in the build tree.
TEST(InstallTest, InstalledProgramRunsLikeTheBuiltOne) {
  ScratchDir scratch;
  const InstallCase c{"prefix only", "inst", false};
  ASSERT_EQ(Install(scratch, c).exitStatus, 0);
  const std::string answers = "4\n120000\n8760\n";
  const fs::path installedReport = scratch.path() / "installed.txt";
  const fs::path builtReport = scratch.path() / "built.txt";

  const CommandResult installed = RunCommand(
      {(InstallRoot(scratch, c) / "bin/loadgraph").string(), installedReport.string()}, answers);
  const CommandResult built =
      RunCommand({(BuildDir() / "loadgraph").string(), builtReport.string()}, answers);

  EXPECT_EQ(installed.exitStatus, 0) << installed.err;
  EXPECT_EQ(installed.exitStatus, built.exitStatus);
  EXPECT_EQ(installed.out, built.out);
  EXPECT_EQ(ReadFile(installedReport), ReadFile(builtReport));
}

// The installed loadgraph-plot writes a workbook with the module installed
// beside it, never the build's; without it, the run names the module and
// fails with status 2.
TEST(InstallTest, InstalledPlotLoadsTheInstalledWorkbookWriter) {
  if (!LOADGRAPH_PLOT_BUILT) GTEST_SKIP() << "loadgraph-plot is not built";
  ScratchDir scratch;
  const InstallCase c{"prefix only", "inst", false};
  ASSERT_EQ(Install(scratch, c).exitStatus, 0);
  const fs::path root = InstallRoot(scratch, c);
  const std::string plot = (root / "bin/loadgraph-plot").string();
  const fs::path module = root / "lib/loadgraph-plot/modules/xlsx.so";
  const fs::path report = SourceDir() / "doc/examples/north.txt";
  const fs::path workbook = scratch.path() / "north.xlsx";

  const CommandResult written = RunCommand(
      {"/usr/bin/env", "LD_DEBUG=files", plot, report.string(), "-o", workbook.string()});
  EXPECT_EQ(written.exitStatus, 0) << written.err;
  EXPECT_TRUE(ReadFile(workbook).starts_with("PK\x03\x04"));
  EXPECT_NE(written.err.find("file=" + module.string() + " "), std::string::npos) << written.err;
  EXPECT_EQ(written.err.find((BuildDir() / "src").string()), std::string::npos) << written.err;

  ASSERT_TRUE(fs::remove(module));
  fs::remove(workbook);
  const CommandResult missing = RunCommand({plot, report.string(), "-o", workbook.string()});
  EXPECT_EQ(missing.exitStatus, 2);
  EXPECT_EQ(missing.err,
            "loadgraph-plot: " + workbook.string() +
                ": cannot make the workbook: cannot load the workbook writer: " + module.string() +
                ": cannot open shared object file: No such file or directory\n");
  EXPECT_FALSE(fs::exists(workbook));
}

}  // namespace
}  // namespace loadgraph::testing
