// Every command that README.md and the two manual pages show runs as
// written from the root of the source tree: the commands are taken from
// the documents' code blocks (README's indented blocks, the pages' .EX
// blocks), each document's in its order, and run by the shell in a scratch
// copy of the root's doc/examples, with the programs of this build on the
// PATH. A command must end with exit status 0; one shown after "$ " must
// also print the lines shown under it (a line ending in "..." is the start
// of its line, and one that begins with "..." ends what is shown).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "install/command.h"

namespace loadgraph::testing {
namespace {

struct DocumentedCommand {
  std::string where;  // file:line of its first line
  std::string text;   // as the shell gets it, continued lines joined by "\\\n"
  bool session;       // shown after "$ ", with its output under it
  std::vector<std::string> shown;
};

// The lines of one code block, with the number of the document's line of
// the first.
struct Block {
  int firstLine;
  std::vector<std::string> lines;
};

// The words a command of the documents starts with; other lines of a code
// block are output, sessions or commands of the build.
bool IsCommand(const std::string& line) {
  const std::string word = line.substr(0, line.find(' '));
  for (const char* command : {"loadgraph", "loadgraph-plot", "./build-release/loadgraph",
                              "./build-release/loadgraph-plot", "printf", "iconv"}) {
    if (word == command) return true;
  }
  return false;
}

std::vector<DocumentedCommand> CommandsOf(const std::string& file,
                                          const std::vector<Block>& blocks) {
  std::vector<DocumentedCommand> commands;
  for (const Block& block : blocks) {
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
      const bool session = block.lines[i].starts_with("$ ");
      DocumentedCommand command{file + ":" + std::to_string(block.firstLine + i),
                                block.lines[i].substr(session ? 2 : 0),
                                session,
                                {}};
      if (!IsCommand(command.text)) continue;
      while (command.text.ends_with("\\") && i + 1 < block.lines.size()) {
        command.text += "\n" + block.lines[++i];
      }
      while (session && i + 1 < block.lines.size() && !block.lines[i + 1].starts_with("$ ") &&
             !IsCommand(block.lines[i + 1])) {
        command.shown.push_back(block.lines[++i]);
      }
      commands.push_back(command);
    }
  }
  return commands;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.ends_with("\r")) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// README's code blocks: lines indented by four blanks after an empty line,
// to the next empty line.
std::vector<Block> MarkdownBlocks(const std::string& text) {
  std::vector<Block> blocks;
  const std::vector<std::string> lines = LinesOf(text);
  bool afterEmpty = true;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (afterEmpty && lines[i].starts_with("    ")) {
      Block block{static_cast<int>(i) + 1, {}};
      for (; i < lines.size() && lines[i].starts_with("    "); ++i) {
        block.lines.push_back(lines[i].substr(4));
      }
      blocks.push_back(block);
      if (i == lines.size()) break;
    }
    afterEmpty = lines[i].empty();
  }
  return blocks;
}

// A line of a manual page as it is shown: the escapes that its examples use.
std::string Unescaped(std::string line) {
  const std::pair<std::string, std::string> escapes[] = {
      {"\\-", "-"}, {"\\(aq", "'"}, {"\\(dq", "\""}, {"\\e", "\\"}, {"\\~", " "}};
  std::string shown;
  for (std::size_t at = 0; at < line.size();) {
    bool replaced = false;
    for (const auto& [escape, text] : escapes) {
      if (line.compare(at, escape.size(), escape) == 0) {
        shown += text;
        at += escape.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) shown += line[at++];
  }
  return shown;
}

// A manual page's examples: the lines between .EX and .EE.
std::vector<Block> ManualBlocks(const std::string& page) {
  std::vector<Block> blocks;
  const std::vector<std::string> lines = LinesOf(page);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != ".EX") continue;
    Block block{static_cast<int>(i) + 2, {}};
    for (++i; i < lines.size() && lines[i] != ".EE"; ++i) {
      block.lines.push_back(Unescaped(lines[i]));
    }
    blocks.push_back(block);
  }
  return blocks;
}

// What the shell gets: the build's programs for those of build-release.
std::string ForShell(const std::string& text) {
  std::string command = text;
  const std::string release = "./build-release/";
  const std::string built = BuildDir().string() + "/";
  for (std::size_t at = command.find(release); at != std::string::npos;
       at = command.find(release, at + built.size())) {
    command.replace(at, release.size(), built);
  }
  return command;
}

::testing::AssertionResult PrintsWhatIsShown(const DocumentedCommand& command,
                                             const std::string& out) {
  const std::vector<std::string> lines = LinesOf(out);
  for (std::size_t k = 0; k < command.shown.size(); ++k) {
    const std::string& shown = command.shown[k];
    if (shown.find_first_not_of(' ') == shown.find("...")) break;
    const std::string printed = k < lines.size() ? lines[k] : "(nothing)";
    const bool same = shown.ends_with("...")
                          ? printed.starts_with(shown.substr(0, shown.size() - 3))
                          : printed == shown;
    if (!same) {
      return ::testing::AssertionFailure()
             << "line " << k + 1 << " shown\n  " << shown << "\nprinted\n  " << printed;
    }
  }
  return ::testing::AssertionSuccess();
}

// The answers a user would type to a command that asks: the centre at 60000
// MW and 6000 hours, and a report's name if it is asked for.
const std::string kTypedAnswers = "2\n60000\n6000\nreport.txt\n";

void RunAsWritten(const std::string& file, const std::vector<Block>& blocks) {
  const std::vector<DocumentedCommand> commands = CommandsOf(file, blocks);
  ASSERT_FALSE(commands.empty()) << "no command found in " << file;
  ScratchDir root;
  std::filesystem::create_directories(root.File("doc"));
  std::filesystem::copy(SourceDir() / "doc/examples", root.File("doc/examples"));
  const std::string path = "PATH=" + BuildDir().string() + ":/usr/bin:/bin";
  int skipped = 0;
  for (const DocumentedCommand& command : commands) {
    SCOPED_TRACE(command.where + ": " + command.text);
    if (!LOADGRAPH_PLOT_BUILT && command.text.find("loadgraph-plot") != std::string::npos) {
      ++skipped;
      continue;
    }
    ChildProcess child{{"/bin/sh", "-c", ForShell(command.text)}};
    // Under LeakSanitizer, what fontconfig keeps to the end of the companions'
    // runs is no leak of theirs (the suppressions of the companion's tests).
    child.environment = {path, "LC_ALL=C",
                         "LSAN_OPTIONS=print_suppressions=0:suppressions=" +
                             (SourceDir() / "tests/support/plot/lsan.supp").string()};
    child.directory = root.path().string();
    child.input.bytes = kTypedAnswers;
    const CommandResult result = RunChild(child);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    if (command.session) {
      EXPECT_TRUE(PrintsWhatIsShown(command, result.out));
    }
  }
  if (skipped > 0) {
    const char* ci = std::getenv("CI");
    if (ci != nullptr && std::string(ci) == "true") {
      FAIL() << "loadgraph-plot is not built (CI=true)";
    }
    GTEST_SKIP() << skipped << " commands of loadgraph-plot not run: it is not built";
  }
}

TEST(DocumentedCommands, OfTheReadmeRunAsWritten) {
  RunAsWritten("README.md", MarkdownBlocks(ReadFile(SourceDir() / "README.md")));
}

TEST(DocumentedCommands, OfTheManualPageRunAsWritten) {
  RunAsWritten("doc/loadgraph.1", ManualBlocks(ReadFile(SourceDir() / "doc/loadgraph.1")));
}

TEST(DocumentedCommands, OfTheCompanionsManualPageRunAsWritten) {
  RunAsWritten("doc/loadgraph-plot.1",
               ManualBlocks(ReadFile(SourceDir() / "doc/loadgraph-plot.1")));
}

}  // namespace
}  // namespace loadgraph::testing
