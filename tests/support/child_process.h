#pragma once

// Runs a program as a child process with its standard streams on files,
// pipes or a pseudo-terminal, and gives back what it wrote: the one runner
// of the tests, for the finished programs, the probes and the tools.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/scratch.h"

namespace loadgraph::testing {

// What a finished child left behind.
struct CommandResult {
  int exitStatus;  // the exit status, or 128 + the number of the signal that ended it
  std::string out;
  std::string err;
};

// Where a standard stream of the child is. A file is made by the runner
// and, for output, read back when the child has ended; a pipe is fed or
// drained by the runner while the child runs; a path is opened as it is
// (a directory to read, /dev/full to write) and nothing of it is kept; the
// terminal is that of a TerminalProcess, for its input.
enum class StreamKind { file, pipe, path, terminal };

struct ChildInput {
  StreamKind kind = StreamKind::file;
  std::string bytes;  // file and pipe
  std::string path;   // file: where the bytes are put (a scratch file when empty); path
  // Pipe only: when given, the input is these pieces instead of the bytes,
  // each written once the child has read all of the one before, so that
  // every piece ends one of the child's reads (as a writer that pauses
  // gives them). A piece must fit in the pipe (64 KiB).
  std::vector<std::string> pieces = {};
};

struct ChildOutput {
  StreamKind kind = StreamKind::file;
  std::string path;  // file: where it is made (a scratch file when empty); path
  // File only: what the file holds before the run, which is then appended
  // to as the shell's ">>" does; else the file is made empty.
  std::optional<std::string> before = std::nullopt;
};

struct ChildProcess {
  // argv[0] is looked up on PATH (the child's own) unless it holds a slash.
  std::vector<std::string> argv;
  // NAME=value entries set on top of the test's own environment, in order,
  // or, with environmentAlone, the child's whole environment.
  std::vector<std::string> environment = {};
  bool environmentAlone = false;
  std::string directory = "";  // the working directory, when given
  // The largest size in bytes a file of the child may grow to (the limit
  // that ulimit -f sets), when given.
  std::optional<long> fileSizeLimit = std::nullopt;
  ChildInput input = {};
  ChildOutput output = {};
  ChildOutput errors = {};
  // A child still running after this long is killed.
  std::chrono::milliseconds limit = std::chrono::milliseconds(20000);
  // Signals the child starts with ignored, as a caller (nohup, a shell's
  // background job) may leave them.
  std::vector<int> ignoredSignals = {};
  // Called with the child's process id each time it stops (SIGSTOP, say,
  // that it sends itself); it sends the signals that decide how the child
  // goes on, SIGCONT or another. Output streams that are pipes would not be
  // read meanwhile, so RunChild takes it with files or paths only.
  std::function<void(pid_t)> whenStopped = {};
};

// Runs the child to its end. Its signals have their default dispositions
// but the ignored ones, whatever the test's process does with them.
CommandResult RunChild(const ChildProcess& child);

// A program (argv[0] looked up on PATH) with `input` on its standard input
// and `env` ("NAME=value") added to the environment; both output streams
// are kept.
CommandResult RunCommand(const std::vector<std::string>& argv, const std::string& input = "",
                         const std::vector<std::string>& env = {});

// How the pseudo-terminal treats what is typed: in line mode always, with
// output processing off, so that the screen holds the program's own bytes.
struct TerminalMode {
  // The terminal echoes the typed lines, as a user's terminal does; without
  // echo the screen holds the program's bytes alone.
  bool echo = true;
  // The keys arrive as typed: no signal keys, and no translation of CR and
  // LF.
  bool keysAsTyped = false;
};

// The child on a pseudo-terminal: a session of its own with the terminal as
// its controlling terminal, its standard output the terminal, its standard
// input the terminal when the child's input is StreamKind::terminal (else as
// it says: a file, say), its standard error as the child's errors say (a
// file, kept for Finish).
class TerminalProcess {
 public:
  TerminalProcess(const ChildProcess& child, TerminalMode mode);
  ~TerminalProcess();
  TerminalProcess(const TerminalProcess&) = delete;
  TerminalProcess& operator=(const TerminalProcess&) = delete;

  // Reads the screen until it holds at least `size` bytes in all, or the
  // program ends, or the time runs out. Returns whether the size was reached.
  bool WaitForScreen(std::size_t size,
                     std::chrono::milliseconds limit = std::chrono::milliseconds(5000));
  // Types bytes on the keyboard (a line ends with "\n"; "\x04" is Ctrl-D).
  // They wait in the terminal until the program reads them.
  void Type(const std::string& bytes);
  // Reads the rest of the screen until the program has closed the terminal,
  // then collects its status and errors; a program that has not closed it
  // within `limit` is killed. The screen is the result's out.
  CommandResult Finish(std::chrono::milliseconds limit = std::chrono::milliseconds(10000));

  const std::string& screen() const { return screen_; }

 private:
  bool ReadSome(int timeoutMs);

  std::unique_ptr<ScratchDir> scratch_;
  std::string errorsPath_;
  int master_ = -1;
  pid_t child_ = -1;
  bool closed_ = false;
  std::string screen_;
};

}  // namespace loadgraph::testing
