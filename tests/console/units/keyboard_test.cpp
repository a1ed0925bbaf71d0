#include <gtest/gtest.h>

#include <string>

#include "console/units/unit_table.h"
#include "console/units/units.h"
#include "console/units/units_fake_input.h"

namespace loadgraph {
namespace {

using namespace std::string_literals;

// Takes bytes until the line end, as the value reader does, and finishes the
// line; gives the bytes, or "#status" when a status came instead.
std::string TakeLine(const KeyboardReader& keyboard) {
  std::string text;
  BeginInput(keyboard);
  for (;;) {
    const int c = NextChar(keyboard);
    if (c < 0 || c > 255) {
      EndInput(keyboard, static_cast<ReadStatus>(c));
      return "#" + std::to_string(c);
    }
    if (c == '\r' || c == '\n') {
      StepBack(keyboard);
      FinishLine(keyboard);
      return text;
    }
    text += static_cast<char>(c);
  }
}

std::string TakeLines(int count) {
  const KeyboardReader keyboard = KeyboardFor(KeyboardUnit);
  std::string seen;
  for (int i = 0; i < count; ++i) seen += "[" + TakeLine(keyboard) + "]";
  return seen;
}

struct LineCase {
  const char* what;
  std::string input;
  bool terminal;
  int lines;
  std::string seen;
};

void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.what;
}

class KeyboardLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(KeyboardLines, DeliverTheirBytesAndStatuses) {
  FakeConsole console(GetParam().input, GetParam().terminal, GetParam().terminal);
  StartConsole(0, nullptr);
  EXPECT_EQ(TakeLines(GetParam().lines), GetParam().seen);
}

const std::string k140(140, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyboardLines,
    ::testing::Values(
        LineCase{"lf lines from a terminal", "5\n12\n", true, 3, "[5][12][#-1]"},
        LineCase{"cr lf still accepted", "5\r\n7\r\n", true, 2, "[5][7]"},
        LineCase{"redirected lines share a read", "5\r\n7\n8", false, 4, "[5][7][8][#-1]"},
        LineCase{"empty input is end of input", "", false, 1, "[#-1]"},
        LineCase{"ctrl z before enter on a terminal", "5\x1a\n6\n", true, 2, "[#-1][6]"},
        LineCase{"ctrl z before cr lf on a terminal", "5\x1a\r\n", true, 1, "[#-1]"},
        LineCase{"ctrl z alone before enter", "\x1a\n", true, 1, "[#-1]"},
        LineCase{"ctrl z inside redirected input is a byte", "5\x1a\n6\n", false, 2, "[5\x1a][6]"},
        LineCase{"trailing ctrl z of a file ends the input", "5\n\x1a", false, 3, "[5][#-1][#-1]"},
        LineCase{"trailing zero bytes are kept for the next read", std::string("5\n\0\0", 4), false,
                 2, "[5][#-1]"},
        LineCase{"a long terminal line is too long and dropped whole", k140 + "\n5\n", true, 2,
                 "[#6407][5]"},
        LineCase{"a long redirected line runs on", k140 + "\n", false, 1, "[" + k140 + "]"}),
    [](const ::testing::TestParamInfo<LineCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(*c) ? *c : '_';
      return name;
    });

// Redirected input gives the same lines however a pipe's writer splits it:
// each case is read whole, as from a file, and in pieces of every size
// below, and must give the same lines each time.
struct PiecesCase {
  const char* what;
  std::string input;
  int lines;
  std::string seen;
};

void PrintTo(const PiecesCase& c, std::ostream* out) {
  *out << c.what;
}

class RedirectedPieces : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(RedirectedPieces, GiveTheLinesOfTheWholeInput) {
  for (const std::size_t piece : {0, 1, 2, 3, 5, 7, 131, 132, 133}) {
    FakeConsole console(GetParam().input, false, false);
    gInput.piece = piece;
    StartConsole(0, nullptr);
    EXPECT_EQ(TakeLines(GetParam().lines), GetParam().seen) << "pieces of " << piece;
  }
}

const std::string kZeros132(kDeviceRecordSize, '\0');
const std::string kZeros131(kDeviceRecordSize - 1, '\0');

INSTANTIATE_TEST_SUITE_P(
    Cases, RedirectedPieces,
    ::testing::Values(
        PiecesCase{"lines", "2\n11110\n6000\n", 4, "[2][11110][6000][#-1]"},
        PiecesCase{"cr lf lines", "5\r\n7\r\n", 3, "[5][7][#-1]"},
        PiecesCase{"a last line gets its line end", "5\n7", 3, "[5][7][#-1]"},
        // Two whole buffers: the end of input still ends the last line.
        PiecesCase{"a last line that fills the buffer",
                   std::string(131, 'x') + "\n" + std::string(132, 'y'), 3,
                   "[" + std::string(131, 'x') + "][" + std::string(132, 'y') + "][#-1]"},
        PiecesCase{"a long line runs on", std::string(300, 'y') + "\n", 2,
                   "[" + std::string(300, 'y') + "][#-1]"},
        PiecesCase{"ctrl z and zero inside a line are bytes",
                   "5\0\x1a\0"
                   "7\n\x1a\n"s,
                   3,
                   "[5\0\x1a\0"
                   "7][\x1a][#-1]"s},
        PiecesCase{"ctrl z and zero that end the input", "5\n\0\x1a"s, 3, "[5][#-1][#-1]"},
        PiecesCase{"ctrl z and zero that end the input inside a line", "5\0\x1a"s, 2, "[5][#-1]"},
        PiecesCase{"fewer than a buffer of zeros are bytes", "5" + kZeros131 + "7\n", 2,
                   "[5" + kZeros131 + "7][#-1]"},
        // As a file padded with them ends where they begin.
        PiecesCase{"a buffer of zeros ends the input for good", "5\n" + kZeros132 + "7\n", 3,
                   "[5][#-1][#-1]"},
        PiecesCase{"a buffer of zeros ends a line", "5" + kZeros132 + "7\n", 3, "[5][#-1][#-1]"}),
    [](const ::testing::TestParamInfo<PiecesCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(*c) ? *c : '_';
      return name;
    });

TEST(KeyboardReads, AskForAtMost132BytesAndRetryInterruptions) {
  FakeConsole console(std::string(300, 'y') + "\n", false, false);
  gInput.interruptions = 2;
  StartConsole(0, nullptr);
  EXPECT_EQ(TakeLines(1), "[" + std::string(300, 'y') + "]");
  EXPECT_EQ(gInput.reads, 2 + 3);  // two interrupted, then 132 + 132 + 37 bytes
}

// With the screen redirected the keyboard has its own channel, and what is
// left of a refused line is read next.
TEST(KeyboardReads, KeepTheTailOfALongTerminalLineWithTwoChannels) {
  FakeConsole console(k140 + "\n5\n", true, false);
  StartConsole(0, nullptr);
  EXPECT_EQ(TakeLines(2), "[#6407][xxxxxxxx]");
}

TEST(KeyboardReads, GiveStatus6500WhenTheReadFails) {
  FakeConsole console("5\n", false, false);
  gInput.fails = true;
  StartConsole(0, nullptr);
  EXPECT_EQ(TakeLines(1), "[#6500]");
}

// Set-back bytes 26 and 0 come first in what the next read delivers, on a
// pipe just as a file read again from that point would give them.
TEST(KeyboardReads, KeepSetBackBytesInFrontOfTheNextRead) {
  FakeConsole console("", true, true);
  gInput.data = std::string("5\x1a", 2);  // typed 5, Ctrl-Z, then Ctrl-D
  StartConsole(0, nullptr);
  const KeyboardReader keyboard = KeyboardFor(KeyboardUnit);
  EXPECT_EQ(TakeLine(keyboard), "5");  // an LF is added to the line without one
  gInput.data += "7\n";
  EXPECT_EQ(TakeLine(keyboard),
            "\x1a"
            "7");
}

TEST(KeyboardReads, StepBackGivesTheLineEndAgain) {
  FakeConsole console("ab\ncd\n", false, false);
  StartConsole(0, nullptr);
  const KeyboardReader keyboard = KeyboardFor(KeyboardUnit);
  BeginInput(keyboard);
  EXPECT_EQ(NextChar(keyboard), 'a');
  EXPECT_EQ(NextChar(keyboard), 'b');
  EXPECT_EQ(NextChar(keyboard), '\n');
  StepBack(keyboard);
  EXPECT_EQ(NextChar(keyboard), '\n');
  EXPECT_EQ(NextChar(keyboard), 'c');
}

// After a refused value the rest of its line stays for the next read when
// the keyboard has a channel of its own, and is dropped on a shared console.
TEST(KeyboardReads, KeepTheRestOfARefusedLineOnlyWithTwoChannels) {
  for (const bool shared : {false, true}) {
    FakeConsole console("ab cd\nef\n", shared, shared);
    StartConsole(0, nullptr);
    const KeyboardReader keyboard = KeyboardFor(KeyboardUnit);
    BeginInput(keyboard);
    EXPECT_EQ(NextChar(keyboard), 'a');
    EndInput(keyboard, kIntegerBadCharacter);
    EXPECT_EQ(TakeLine(keyboard), shared ? "ef" : "b cd") << shared;
  }
}

struct BeginCase {
  const char* what;
  bool shared;
  bool advance;  // the record in front of the read
  std::string screen;
  bool lineOpenAfterRead;
};

void PrintTo(const BeginCase& c, std::ostream* out) {
  *out << c.what;
}

class BeginInputs : public ::testing::TestWithParam<BeginCase> {};

TEST_P(BeginInputs, EndTheScreenLineAsTheConsoleNeeds) {
  FakeConsole console("5\n", GetParam().shared, true);
  StartConsole(0, nullptr);
  const RecordSink screen = BeginOutput(ConsoleUnit);
  AppendText(screen, " Q");
  EndRecord(screen, true);
  AppendText(screen, "        ==>");
  EndRecord(screen, GetParam().advance);
  EXPECT_EQ(TakeLines(1), "[5]");
  EXPECT_EQ(Console().screen.lineOpen, GetParam().lineOpenAfterRead);
  AppendText(screen, " next");
  EndRecord(screen, true);
  EXPECT_EQ(gCaptured[kStdout].bytes, GetParam().screen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BeginInputs,
    ::testing::Values(
        BeginCase{"shared console after the prompt", true, false, "Q\r\n       ==>next", false},
        BeginCase{"shared console after a question", true, true, "Q\r\n       ==>\r\nnext", false},
        BeginCase{"two channels after the prompt", false, false, "Q\r\n       ==> next", true},
        BeginCase{"two channels after a question", false, true, "Q\r\n       ==>\r\nnext", true}),
    [](const ::testing::TestParamInfo<BeginCase>& info) {
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(*c) ? *c : '_';
      return name;
    });

}  // namespace
}  // namespace loadgraph
