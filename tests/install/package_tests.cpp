// `cpack -G DEB` from this build makes a Debian package that holds exactly
// the program, its (compressed) manual page, its copyright file and its
// (compressed) changelog, with the control fields a package archive needs,
// and that lintian passes without an error or a warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "install/command.h"

namespace loadgraph::testing {
namespace {

namespace fs = std::filesystem;

// Builds the package into `dir` and gives the path of the .deb.
fs::path BuildPackage(const fs::path& dir) {
  const CommandResult result =
      RunCommand({LOADGRAPH_CPACK, "-G", "DEB", "--config",
                  (BuildDir() / "CPackConfig.cmake").string(), "-B", dir.string()});
  EXPECT_EQ(result.exitStatus, 0) << result.out << result.err;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() == ".deb") return entry.path();
  }
  ADD_FAILURE() << "no .deb in " << dir << "\n" << result.out;
  return {};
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

void ExpectExactlyTheProgramAndItsDocuments(const fs::path& deb) {
  const std::vector<std::string> expected{
      "./usr/",
      "./usr/bin/",
      "./usr/bin/loadgraph",
      "./usr/share/",
      "./usr/share/doc/",
      "./usr/share/doc/loadgraph/",
      "./usr/share/doc/loadgraph/changelog.gz",
      "./usr/share/doc/loadgraph/copyright",
      "./usr/share/man/",
      "./usr/share/man/man1/",
      "./usr/share/man/man1/loadgraph.1.gz",
  };
  EXPECT_EQ(Members(deb), expected);
}

void ExpectDocumentsUnpackToTheSource(const fs::path& deb, const fs::path& scratch) {
  const fs::path root = scratch / "unpacked";
  ASSERT_EQ(RunCommand({LOADGRAPH_DPKG_DEB, "-x", deb.string(), root.string()}).exitStatus, 0);
  const struct {
    const char* packaged;
    const char* source;
  } compressed[] = {{"usr/share/man/man1/loadgraph.1.gz", "doc/loadgraph.1"},
                    {"usr/share/doc/loadgraph/changelog.gz", "doc/changelog"}};
  for (const auto& file : compressed) {
    const CommandResult text = RunCommand({"gzip", "-dc", (root / file.packaged).string()});
    EXPECT_EQ(text.exitStatus, 0) << file.packaged << text.err;
    EXPECT_EQ(text.out, ReadFile(SourceDir() / file.source)) << file.packaged;
  }
  EXPECT_EQ(ReadFile(root / "usr/share/doc/loadgraph/copyright"),
            ReadFile(SourceDir() / "doc/copyright"));
}

void ExpectControlFields(const fs::path& deb) {
  EXPECT_EQ(Field(deb, "Package"), "loadgraph");
  EXPECT_EQ(Field(deb, "Version"), LOADGRAPH_VERSION);
  EXPECT_EQ(Field(deb, "Architecture"), LOADGRAPH_DEB_ARCH);
  // Whatever the build was configured with; lintian checks the address.
  EXPECT_EQ(Field(deb, "Maintainer"), LOADGRAPH_MAINTAINER);
  EXPECT_EQ(Field(deb, "Suggests"), "cups-client");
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
// out on purpose.
std::vector<std::string> LintianComplaints(const fs::path& deb) {
  const CommandResult result = RunCommand({LOADGRAPH_LINTIAN, "--display-info", deb.string()});
  std::vector<std::string> complaints;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    const bool note = line.rfind("I: ", 0) == 0;
    const bool serious = line.rfind("E: ", 0) == 0 || line.rfind("W: ", 0) == 0 ||
                         (note && line.find(" binary-has-unneeded-section") != std::string::npos);
    const bool unhardened = LOADGRAPH_HARDENED && note &&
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

// One test, so that the package is made once per run of the suite.
TEST(PackageTest, DebianPackageIsCompleteAndLintianClean) {
  ScratchDir scratch;
  const fs::path deb = BuildPackage(scratch.path());
  ASSERT_FALSE(deb.empty());
  ExpectExactlyTheProgramAndItsDocuments(deb);
  ExpectDocumentsUnpackToTheSource(deb, scratch.path());
  ExpectControlFields(deb);
  if (*LOADGRAPH_LINTIAN == '\0') GTEST_SKIP() << "lintian is not installed";
  EXPECT_EQ(LintianComplaints(deb), std::vector<std::string>{});
}

}  // namespace
}  // namespace loadgraph::testing
