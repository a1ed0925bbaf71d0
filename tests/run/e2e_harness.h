#pragma once

// Runs the finished program as a user meets it: with its standard streams
// redirected to files or pipes, or on a pseudo-terminal where lines are typed
// after the screen shows what comes before them.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/scratch.h"

namespace loadgraph::e2e {

// The program under test, from the build directory the tests run for.
std::string ProgramPath();
// A file of the sources (its path from the root of the tree), and one of
// the test data kept with them (tests/run/data), read whole.
std::string SourceFile(const std::string& path);
std::string TestData(const std::string& name);

using testing::ReadFile;
using testing::ScratchDir;
using testing::WriteFile;

bool FileExists(const std::string& path);

// The names in a scratch directory, but for the harness's own files (whose
// names begin with a dot).
std::set<std::string> FilesIn(const ScratchDir& dir);

// How the program ended: its exit status, or 128 + the signal that ended it
// (SIGKILL when it had to be stopped because it did not end in time).
struct Outcome {
  int exitStatus = -1;
  std::string screen;  // everything written to standard output (or the terminal)
  std::string errors;  // everything written to standard error
};

// The search path the program gets unless a case asks for another.
inline const std::string kSearchPath = "/usr/local/bin:/usr/bin:/bin";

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
  // Files only: standard input opened on this path instead of a file of
  // `input` (a directory, say, which cannot be read).
  std::string inputPath = "";
  // The search path the program is started with.
  std::string searchPath = kSearchPath;
  // The largest size in bytes a file of the program may grow to (the limit
  // that ulimit -f sets), when given.
  std::optional<long> fileSizeLimit = std::nullopt;
  // The input in pieces, behind `input`: through pipes each piece is written once
  // the program has read the one before, so that every piece ends one of
  // its reads; from files they are one file.
  std::vector<std::string> pieces = {};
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

  // Reads the screen until it holds at least `size` bytes in all, or the
  // program ends, or the time runs out. Returns whether the size was reached.
  bool WaitForScreen(std::size_t size,
                     std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    return terminal_.WaitForScreen(size, limit);
  }
  // Types bytes on the keyboard (a line ends with "\n"; "\x04" is Ctrl-D).
  void Type(const std::string& bytes) { terminal_.Type(bytes); }
  // Reads the rest of the screen until the program has closed the terminal,
  // then collects its exit status.
  Outcome Finish(std::chrono::milliseconds limit = std::chrono::milliseconds(10000));

  const std::string& screen() const { return terminal_.screen(); }

 private:
  testing::TerminalProcess terminal_;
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
