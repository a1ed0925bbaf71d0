#pragma once

// Runs the finished program as a user meets it: with its standard streams
// redirected to files or pipes, or on a pseudo-terminal where lines are typed
// after the screen shows what comes before them.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/scratch.h"

namespace loadgraph::e2e {

// The program under test, from the build directory the tests run for.
std::string ProgramPath();
// A file of the test data kept with the sources, read whole.
std::string TestData(const std::string& name);

using testing::ReadFile;
using testing::ScratchDir;
using testing::WriteFile;

bool FileExists(const std::string& path);

// How the program ended: its exit status, or -1 when a signal ended it (or it
// had to be stopped because it did not end in time).
struct Outcome {
  int exitStatus = -1;
  std::string screen;  // everything written to standard output (or the terminal)
  std::string errors;  // everything written to standard error
};

// Input and output both redirected, so the screen and the keyboard are two
// channels. The input is given either as a regular file or through a pipe,
// and the output is taken likewise.
enum class Plumbing { kFiles, kPipes };
inline void PrintTo(Plumbing plumbing, std::ostream* out) {
  *out << (plumbing == Plumbing::kFiles ? "files" : "pipes");
}

struct RedirectedRun {
  std::vector<std::string> args;  // command-line arguments after the program name
  std::string input;
  Plumbing plumbing = Plumbing::kFiles;
  std::string locale = "C";
  // Files only: what the screen's and the errors' files hold before the run;
  // when given, the file is opened for appending, as the shell's ">>" does.
  std::optional<std::string> screenBefore = std::nullopt;
  std::optional<std::string> errorsBefore = std::nullopt;
  // Files only: standard output opened on this path instead (/dev/full, say);
  // its bytes are then not collected.
  std::string screenPath = "";
};

Outcome RunRedirected(const ScratchDir& dir, const RedirectedRun& run);

// The program on a pseudo-terminal: its standard input and output are the
// slave side (its controlling terminal), in canonical mode with echo on and
// output processing off, so the bytes the program writes arrive unchanged and
// the typed lines appear where the terminal echoes them. Standard error goes
// to a file of its own. Given `redirectedInput`, standard input is instead a
// file holding it, and only the screen is the terminal.
class TerminalRun {
 public:
  TerminalRun(const ScratchDir& dir, const std::vector<std::string>& args,
              const std::string& locale,
              const std::optional<std::string>& redirectedInput = std::nullopt);
  ~TerminalRun();
  TerminalRun(const TerminalRun&) = delete;
  TerminalRun& operator=(const TerminalRun&) = delete;

  // Reads the screen until it holds at least `size` bytes in all, or the
  // program ends, or the time runs out. Returns whether the size was reached.
  bool WaitForScreen(std::size_t size,
                     std::chrono::milliseconds limit = std::chrono::milliseconds(5000));
  // Types bytes on the keyboard (a line ends with "\n"; "\x04" is Ctrl-D).
  void Type(const std::string& bytes);
  // Reads the rest of the screen until the program has closed the terminal,
  // then collects its exit status.
  Outcome Finish(std::chrono::milliseconds limit = std::chrono::milliseconds(10000));

  const std::string& screen() const { return screen_; }

 private:
  bool ReadSome(int timeoutMs);

  std::string errorsPath_;
  int master_ = -1;
  pid_t child_ = -1;
  bool closed_ = false;
  std::string screen_;
};

// A dialogue on the terminal, written as the screen a user should meet: the
// bytes the program shows, and the lines typed at the points where the user
// types them (the terminal echoes a typed line, so it is part of the screen;
// Ctrl-D is not echoed).
class Script {
 public:
  void Show(const std::string& bytes) { screen_ += bytes; }
  void Type(const std::string& line);
  void TypeEndOfInput();  // Ctrl-D at the start of a line
  const std::string& screen() const { return screen_; }

  // Plays the dialogue: before each typed line, waits until the screen holds
  // everything expected in front of it; then reads the rest to the end.
  Outcome Play(TerminalRun& terminal) const;

 private:
  struct Step {
    std::size_t screenBefore;
    std::string keys;
  };
  std::string screen_;
  std::vector<Step> steps_;
};

// Code page 866 bytes of a UTF-8 text (every character must exist there).
std::string Cp866(const std::string& utf8);

// Shows bytes with control and non-ASCII bytes escaped, for failure messages.
std::string Visible(const std::string& bytes);

// Whole byte streams compared: on a difference, the first differing offset
// and both streams around it, escaped.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected);

}  // namespace loadgraph::e2e
