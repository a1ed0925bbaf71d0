#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/units/units_probe_run.h"

namespace loadgraph {
namespace {

// The screen and the keyboard on one terminal: one channel and one line
// state. Typed lines end in LF; Ctrl-D ends the input.
class TerminalRuns : public ::testing::Test {
 protected:
  ProbeResult Run(std::vector<std::string> arguments, const std::string& script,
                  const std::string& typed, std::vector<std::string> environment = {}) const {
    ProbeRun run;
    run.arguments = std::move(arguments);
    run.script = script;
    run.input = typed;
    run.directory = dir;
    run.environment = std::move(environment);
    return RunProbeOnTerminal(run);
  }
  const ScratchDir scratch;
  const std::string dir = scratch.path().string();
};

TEST_F(TerminalRuns, PromptAndQuestionShareTheScreenLine) {
  const ProbeResult result = Run({"out.txt"},
                                 "w 0  Menu\nn 0         ==>\nr\nw 0  Load?\nr\nw 0  after\n"
                                 "w 1  report",
                                 "5\n7\r\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.log, "[5]\n[7]\n");
  EXPECT_EQ(result.screen, "Menu\r\n       ==>Load?\r\nafter\r\n");
  EXPECT_EQ(ReadFile(dir + "/out.txt"), " report\r\n");
}

struct TypedCase {
  const char* what;
  std::string script;
  std::string typed;
  std::string log;
};

void PrintTo(const TypedCase& c, std::ostream* out) {
  *out << c.what;
}

class TypedLines : public TerminalRuns, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedLines, GiveTheirLinesAndStatuses) {
  const ProbeResult result = Run({"NUL"}, GetParam().script, GetParam().typed);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedLines,
    ::testing::Values(TypedCase{"ctrl d ends the input", "r\nr",
                                "\x04"
                                "5\n",
                                "#-1\n[5]\n"},
                      TypedCase{"ctrl z before enter ends the input", "r\nr", "5\x1a\n6\n",
                                "#-1\n[6]\n"},
                      TypedCase{"a line over 132 bytes is too long", "r\nr",
                                std::string(140, 'x') + "\n5\n", "#6407\n[5]\n"},
                      TypedCase{"a refused line is dropped", "x\nr", "ab cd\nef\n", "?ab\n[ef]\n"}),
    [](const ::testing::TestParamInfo<TypedCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(*c) ? *c : '_';
      return name;
    });

// The answer typed on the terminal loses its line end, LF or CR LF, and
// nothing else; a blank answer asks again, right under the answer line.
TEST_F(TerminalRuns, NameAnswerLosesOnlyItsLineEnd) {
  for (const char* end : {"\n", "\r\n"}) {
    const ProbeResult result =
        Run({}, "w 0  Hours?\nr\nw 1  rep", std::string("8760\n  \n  term.txt") + end);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.screen, "Hours?\r\n" + kUnit1Question + kUnit1Question);
    EXPECT_EQ(ReadFile(dir + "/term.txt"), " rep\r\n");
    std::filesystem::remove(dir + "/term.txt");
  }
}

// A typed name longer than 81 bytes keeps 81, the cut moved in front of a
// UTF-8 character that it would split; the rest of the line is dropped.
TEST_F(TerminalRuns, NameAnswerCutKeepsWholeUtf8Characters) {
  const std::string a78(78, 'a'), a80(80, 'a'), b80(80, 'b');
  const struct {
    std::string typed, name;
  } cases[] = {
      {b80 + "я.txt", b80},
      {a78 + "\U0001F600" + std::string(40, 'z'), a78},
      {a80 + "\xa0\xa1", a80 + "\xa0"},
  };
  for (const auto& c : cases) {
    const ProbeResult result = Run({}, "w 1  x", c.typed + "\n");
    EXPECT_EQ(result.status, 0) << c.name;
    EXPECT_EQ(ReadFile(dir + "/" + c.name), " x\r\n") << c.name;
    std::filesystem::remove(dir + "/" + c.name);
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << c.name;
  }
}

// Code page 866 becomes UTF-8 on a terminal whose locale wants it; the
// report file keeps its code page 866 bytes. A locale this machine does not
// have is taken by its name: the first of LC_ALL, LC_CTYPE and LANG that is
// not empty wants UTF-8 when it says "UTF-8" or "utf8", in any case.
TEST_F(TerminalRuns, CodePageBecomesUtf8OnlyInAUtf8Locale) {
  const std::string script = "w 0  \\x8f\\xa8\\xaa \\xc9\\xcd\\xbb\nw 1  \\x8f\\xa8\\xaa";
  const std::string utf8 = "Пик ╔═╗\r\n";
  const std::string cp866 = "\x8f\xa8\xaa \xc9\xcd\xbb\r\n";
  const struct {
    const char* all;
    const char* ctype;
    const char* lang;
    const std::string& screen;
  } cases[] = {
      {"C.UTF-8", "", "", utf8},
      {"C", "", "en_US.UTF-8", cp866},
      {"xx_XX.UTF-8", "", "", utf8},
      {"", "xx_XX.utf8", "", utf8},
      {"", "", "xx_XX.Utf-8", utf8},
      {"", "", "xx_XX.UTF8", utf8},
      {"xx_XX.ISO-8859-5", "", "xx_XX.UTF-8", cp866},
      {"", "xx_XX.KOI8-R", "xx_XX.UTF-8", cp866},
      {"", "", "", cp866},
  };
  for (const auto& c : cases) {
    const ProbeResult result =
        Run({"out.txt"}, script, "",
            {std::string("LC_ALL=") + c.all, std::string("LC_CTYPE=") + c.ctype,
             std::string("LANG=") + c.lang});
    EXPECT_EQ(result.screen, c.screen) << c.all << " " << c.ctype << " " << c.lang;
    EXPECT_EQ(ReadFile(dir + "/out.txt"), " \x8f\xa8\xaa\r\n");
  }
}

}  // namespace
}  // namespace loadgraph
