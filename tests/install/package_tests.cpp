// `cpack -G DEB` from this build makes a Debian package that holds exactly
// the program, its (compressed) manual page, its copyright file and its
// (compressed) changelog, with the control fields a package archive needs,
// and that lintian passes without an error or a warning; and, when
// loadgraph-plot is built, a package of its own made the same way, which
// carries loadgraph-plan and its manual page as well when that is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "install/command.h"

namespace loadgraph::testing {
namespace {

namespace fs = std::filesystem;

// Builds the packages into `dir` and gives the path of the .deb of `package`.
std::vector<fs::path> BuildPackages(const fs::path& dir) {
  const CommandResult result =
      RunCommand({LOADGRAPH_CPACK, "-G", "DEB", "--config",
                  (BuildDir() / "CPackConfig.cmake").string(), "-B", dir.string()});
  EXPECT_EQ(result.exitStatus, 0) << result.out << result.err;
  std::vector<fs::path> debs;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() == ".deb") debs.push_back(entry.path());
  }
  std::sort(debs.begin(), debs.end());
  return debs;
}

// The file name of a package of this build.
std::string DebName(const std::string& package) {
  return package + "_" + LOADGRAPH_VERSION + "_" + LOADGRAPH_DEB_ARCH + ".deb";
}

// The last word of every line of `dpkg-deb -c`: the member paths.
std::vector<std::string> Members(const fs::path& deb) {
  const CommandResult listing = RunCommand({LOADGRAPH_DPKG_DEB, "-c", deb.string()});
  EXPECT_EQ(listing.exitStatus, 0) << listing.err;
  std::vector<std::string> paths;
  std::istringstream lines(listing.out);
  for (std::string line; std::getline(lines, line);) {
    paths.push_back(line.substr(line.find_last_of(' ') + 1));
  }
  return paths;
}

std::string Field(const fs::path& deb, const char* name) {
  CommandResult result = RunCommand({LOADGRAPH_DPKG_DEB, "-f", deb.string(), name});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  while (!result.out.empty() && result.out.back() == '\n') result.out.pop_back();
  return result.out;
}

// The program named as its package, with its manual page and documents,
// the `others` it carries with their manual pages, and the folders and files
// of `libraries` under usr/lib.
void ExpectExactlyTheProgramAndItsDocuments(const fs::path& deb, const std::string& program,
                                            const std::vector<std::string>& others = {},
                                            const std::vector<std::string>& libraries = {}) {
  std::vector<std::string> expected{"./usr/", "./usr/bin/", "./usr/bin/" + program};
  for (const std::string& other : others) expected.push_back("./usr/bin/" + other);
  for (const std::string& library : libraries) expected.push_back("./usr/lib/" + library);
  expected.insert(expected.end(), {
                                      "./usr/share/",
                                      "./usr/share/doc/",
                                      "./usr/share/doc/" + program + "/",
                                      "./usr/share/doc/" + program + "/changelog.gz",
                                      "./usr/share/doc/" + program + "/copyright",
                                      "./usr/share/man/",
                                      "./usr/share/man/man1/",
                                      "./usr/share/man/man1/" + program + ".1.gz",
                                  });
  for (const std::string& other : others) {
    expected.push_back("./usr/share/man/man1/" + other + ".1.gz");
  }
  std::vector<std::string> members = Members(deb);
  std::sort(members.begin(), members.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(members, expected);
}

void ExpectDocumentsUnpackToTheSource(const fs::path& deb, const std::string& program,
                                      const fs::path& scratch,
                                      const std::vector<std::string>& others = {}) {
  const fs::path root = scratch / ("unpacked-" + program);
  ASSERT_EQ(RunCommand({LOADGRAPH_DPKG_DEB, "-x", deb.string(), root.string()}).exitStatus, 0);
  const std::string doc = "usr/share/doc/" + program;
  std::vector<std::pair<std::string, std::string>> compressed = {
      {"usr/share/man/man1/" + program + ".1.gz", "doc/" + program + ".1"},
      {doc + "/changelog.gz", "doc/changelog"}};
  for (const std::string& other : others) {
    compressed.emplace_back("usr/share/man/man1/" + other + ".1.gz", "doc/" + other + ".1");
  }
  for (const auto& [packaged, source] : compressed) {
    const CommandResult text = RunCommand({"gzip", "-dc", (root / packaged).string()});
    EXPECT_EQ(text.exitStatus, 0) << packaged << text.err;
    EXPECT_EQ(text.out, ReadFile(SourceDir() / source)) << packaged;
  }
  EXPECT_EQ(ReadFile(root / doc / "copyright"), ReadFile(SourceDir() / "doc/copyright"));
}

// The fields every package of this build has.
void ExpectCommonFields(const fs::path& deb, const std::string& package) {
  EXPECT_EQ(Field(deb, "Package"), package);
  EXPECT_EQ(Field(deb, "Version"), LOADGRAPH_VERSION);
  EXPECT_EQ(Field(deb, "Architecture"), LOADGRAPH_DEB_ARCH);
  // Whatever the build was configured with; lintian checks the address.
  EXPECT_EQ(Field(deb, "Maintainer"), LOADGRAPH_MAINTAINER);
}

void ExpectControlFields(const fs::path& deb) {
  ExpectCommonFields(deb, "loadgraph");
  EXPECT_EQ(Field(deb, "Suggests"), "cups-client");
  EXPECT_EQ(Field(deb, "Recommends"), "");
  EXPECT_NE(Field(deb, "Description").find("load"), std::string::npos);
  // A sanitizer build links its runtime libraries, which then appear here;
  // a normal build needs glibc alone, the C++ runtime being linked in.
  if (!LOADGRAPH_SANITIZED) {
    const std::string depends = Field(deb, "Depends");
    EXPECT_EQ(depends.rfind("libc6 (>= ", 0), 0u) << depends;
    EXPECT_EQ(depends.find(','), std::string::npos) << depends;
  }
}

// Every line of lintian's report that is an error, a warning or a note of a
// section the program does not need; in a build with the hardening flags
// also every hardening note but the one on immediate binding, which is left
// out on purpose, and those named in `unneeded`.
std::vector<std::string> LintianComplaints(const fs::path& deb,
                                           const std::vector<std::string>& unneeded) {
  const CommandResult result = RunCommand({LOADGRAPH_LINTIAN, "--display-info", deb.string()});
  std::vector<std::string> complaints;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    const bool note = line.rfind("I: ", 0) == 0;
    const bool serious = line.rfind("E: ", 0) == 0 || line.rfind("W: ", 0) == 0 ||
                         (note && line.find(" binary-has-unneeded-section") != std::string::npos);
    const bool excused = std::any_of(unneeded.begin(), unneeded.end(), [&](const std::string& tag) {
      return line.find(" " + tag + " ") != std::string::npos;
    });
    const bool unhardened = LOADGRAPH_HARDENED && note && !excused &&
                            line.find(" hardening-") != std::string::npos &&
                            line.find(" hardening-no-bindnow ") == std::string::npos;
    if (serious || unhardened) complaints.push_back(line);
  }
  if (result.exitStatus != 0 && complaints.empty()) {
    complaints.push_back("lintian ended with status " + std::to_string(result.exitStatus) + ": " +
                         result.err);
  }
  return complaints;
}

// loadgraph-plot draws with cairo and pango, writes PNG with libpng and
// workbooks with libxlsxwriter (which its module links), found by
// dpkg-shlibdeps, and draws with the DejaVu fonts; the C++ runtime is
// linked in. It reads reports of loadgraph, but needs no loadgraph to do
// so.
void ExpectPlotControlFields(const fs::path& deb) {
  ExpectCommonFields(deb, "loadgraph-plot");
  EXPECT_EQ(Field(deb, "Recommends"), "fonts-dejavu-core");
  EXPECT_EQ(Field(deb, "Suggests"), "loadgraph");
  EXPECT_TRUE(Field(deb, "Description").starts_with("pictures and spreadsheet tables"));
  const std::string depends = Field(deb, "Depends");
  for (const char* library :
       {"libc6 (>= ", "libcairo2 (>= ", "libpango-1.0-0 (>= ", "libpangocairo-1.0-0 (>= ",
        "libpng16-16 (>= ", "libxlsxwriter4 (>= "}) {
    EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;
  }
  EXPECT_EQ(depends.find("libstdc++"), std::string::npos) << depends;
  EXPECT_EQ(depends.find("loadgraph"), std::string::npos) << depends;
}

void ExpectLintianClean(const fs::path& deb, const std::vector<std::string>& unneeded = {}) {
  if (*LOADGRAPH_LINTIAN == '\0') GTEST_SKIP() << "lintian is not installed";
  EXPECT_EQ(LintianComplaints(deb, unneeded), std::vector<std::string>{}) << deb;
}

// One test, so that the packages are made once per run of the suite: the
// program's, and loadgraph-plot's when it is built.
TEST(PackageTest, DebianPackagesAreCompleteAndLintianClean) {
  ScratchDir scratch;
  const std::vector<fs::path> debs = BuildPackages(scratch.path());
  std::vector<std::string> names;
  for (const fs::path& deb : debs) names.push_back(deb.filename().string());
  std::vector<std::string> expected{DebName("loadgraph")};
  if (LOADGRAPH_PLOT_BUILT) expected.insert(expected.begin(), DebName("loadgraph-plot"));
  ASSERT_EQ(names, expected);
  const fs::path deb = scratch.path() / DebName("loadgraph");
  ExpectExactlyTheProgramAndItsDocuments(deb, "loadgraph");
  ExpectDocumentsUnpackToTheSource(deb, "loadgraph", scratch.path());
  ExpectControlFields(deb);
  if (LOADGRAPH_PLOT_BUILT) {
    const fs::path plot = scratch.path() / DebName("loadgraph-plot");
    const std::vector<std::string> others = LOADGRAPH_PLAN_BUILT
                                                ? std::vector<std::string>{"loadgraph-plan"}
                                                : std::vector<std::string>{};
    ExpectExactlyTheProgramAndItsDocuments(
        plot, "loadgraph-plot", others,
        {"", "loadgraph-plot/", "loadgraph-plot/modules/", "loadgraph-plot/modules/xlsx.so"});
    ExpectDocumentsUnpackToTheSource(plot, "loadgraph-plot", scratch.path(), others);
    // The packaged program loads the packaged module: its path, padded to
    // the size of its section, is in the program instead of the build's.
    const std::string program =
        ReadFile(scratch.path() / "unpacked-loadgraph-plot/usr/bin/loadgraph-plot");
    EXPECT_NE(program.find("/usr/lib/loadgraph-plot/modules/xlsx.so    "), std::string::npos);
    EXPECT_EQ(program.find((BuildDir() / "src/plot/workbook/xlsx.so").string()), std::string::npos);
    // loadgraph-plan writes its workbooks with the same module.
    if (LOADGRAPH_PLAN_BUILT) {
      const std::string plan =
          ReadFile(scratch.path() / "unpacked-loadgraph-plot/usr/bin/loadgraph-plan");
      EXPECT_NE(plan.find("/usr/lib/loadgraph-plot/modules/xlsx.so    "), std::string::npos);
    }
    if (!LOADGRAPH_SANITIZED) ExpectPlotControlFields(plot);
    // loadgraph-plot is built with the same flags, but its own code makes no
    // C library call that a fortified form would check (its reads and copies
    // have lengths that the compiler proves to fit), so lintian finds no
    // fortified function in it to be sure of them.
    ExpectLintianClean(plot, {"hardening-no-fortify-functions"});
  }
  ExpectLintianClean(deb);
}

}  // namespace
}  // namespace loadgraph::testing
