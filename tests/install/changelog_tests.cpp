// The changelog is in the Debian format that the package carries: every
// entry parses without a warning and the latest is the project's version.
#include <gtest/gtest.h>

#include <string>

#include "install/command.h"

namespace loadgraph::testing {
namespace {

std::string Parse(const std::vector<std::string>& options) {
  std::vector<std::string> argv{LOADGRAPH_DPKG_PARSECHANGELOG, "-l",
                                (SourceDir() / "doc/changelog").string()};
  argv.insert(argv.end(), options.begin(), options.end());
  const CommandResult result = RunCommand(argv);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.err, "");
  return result.out;
}

TEST(ChangelogTest, LatestEntryIsTheProjectVersion) {
  EXPECT_EQ(Parse({"-S", "Version"}), LOADGRAPH_VERSION "\n");
  EXPECT_EQ(Parse({"-S", "Source"}), "loadgraph\n");
}

TEST(ChangelogTest, EveryEntryParsesWithoutWarning) {
  const std::string text = ReadFile(SourceDir() / "doc/changelog");
  std::size_t headings = 0;
  for (std::size_t at = 0; (at = text.find("loadgraph (", at)) != std::string::npos; ++at) {
    if (at == 0 || text[at - 1] == '\n') ++headings;
  }
  // One stanza an entry, each with its Version field.
  const std::string all = "\n" + Parse({"--all", "--format", "rfc822"});
  std::size_t versions = 0;
  for (std::size_t at = 0; (at = all.find("\nVersion: ", at)) != std::string::npos; ++at) {
    ++versions;
  }
  EXPECT_GE(headings, 2u);
  EXPECT_EQ(versions, headings) << all;
}

}  // namespace
}  // namespace loadgraph::testing
