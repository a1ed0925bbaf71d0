#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "console/write_all.h"

namespace loadgraph::testing {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

int OpenOrFail(const std::string& path, int flags) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) Fail("open " + path);
  return fd;
}

// One standard stream: the descriptor the child gets, the end the runner
// keeps of a pipe, and the file to read back.
struct Ends {
  int child = -1;
  int runner = -1;
  std::string collect;
};

std::string FileFor(const std::string& path, const ScratchDir& scratch, const char* name) {
  return path.empty() ? scratch.File(name) : path;
}

Ends InputEnds(const ChildInput& input, const ScratchDir& scratch) {
  Ends ends;
  int pipeEnds[2];
  switch (input.kind) {
    case StreamKind::file: {
      const std::string path = FileFor(input.path, scratch, "stdin");
      WriteFile(path, input.bytes);
      ends.child = OpenOrFail(path, O_RDONLY);
      break;
    }
    case StreamKind::pipe:
      if (pipe2(pipeEnds, O_CLOEXEC) != 0) Fail("pipe2");
      ends.child = pipeEnds[0];
      ends.runner = pipeEnds[1];
      break;
    case StreamKind::path:
      ends.child = OpenOrFail(input.path, O_RDONLY);
      break;
    case StreamKind::terminal:
      break;
  }
  return ends;
}

Ends OutputEnds(const ChildOutput& output, const ScratchDir& scratch, const char* name) {
  Ends ends;
  int pipeEnds[2];
  switch (output.kind) {
    case StreamKind::file:
      ends.collect = FileFor(output.path, scratch, name);
      if (output.before) {
        WriteFile(ends.collect, *output.before);
        ends.child = OpenOrFail(ends.collect, O_WRONLY | O_APPEND);
      } else {
        ends.child = OpenOrFail(ends.collect, O_WRONLY | O_CREAT | O_TRUNC);
      }
      break;
    case StreamKind::pipe:
      if (pipe2(pipeEnds, O_CLOEXEC) != 0) Fail("pipe2");
      ends.child = pipeEnds[1];
      ends.runner = pipeEnds[0];
      break;
    case StreamKind::path:
      ends.child = OpenOrFail(output.path, O_WRONLY);
      break;
    case StreamKind::terminal:
      throw std::logic_error("an output on a terminal is the terminal process's own");
  }
  return ends;
}

void CloseIfOpen(int fd) {
  if (fd >= 0) close(fd);
}

// In the child: fd becomes standard stream `target`, open across the exec.
void Place(int fd, int target) {
  if (fd == target) {
    fcntl(fd, F_SETFD, 0);
  } else {
    dup2(fd, target);
  }
}

// In the child, its standard streams in place: the signals the test's
// process may have changed back at their defaults, the limit, the
// environment and the folder, then the program. The test's process is
// single-threaded, so the child may allocate; the strings are its copies.
[[noreturn]] void Exec(const ChildProcess& child) {
  signal(SIGPIPE, SIG_DFL);
  signal(SIGXFSZ, SIG_DFL);
  for (const int ignored : child.ignoredSignals) signal(ignored, SIG_IGN);
  if (child.fileSizeLimit) {
    const rlimit limit = {static_cast<rlim_t>(*child.fileSizeLimit),
                          static_cast<rlim_t>(*child.fileSizeLimit)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(125);
  }
  if (child.environmentAlone) clearenv();
  for (const std::string& entry : child.environment) putenv(const_cast<char*>(entry.c_str()));
  if (!child.directory.empty() && chdir(child.directory.c_str()) != 0) _exit(126);
  std::vector<char*> argv;
  for (const std::string& word : child.argv) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  const std::string failed = "cannot start " + child.argv[0] + ": " + std::strerror(errno) + "\n";
  if (write(2, failed.data(), failed.size()) < 0) _exit(127);
  _exit(127);
}

int StatusOf(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Waits for the child until the deadline; one that runs on is killed. A
// child that stops is handed to whenStopped, when there is one.
int Reap(pid_t child, Clock::time_point deadline,
         const std::function<void(pid_t)>& whenStopped = {}) {
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(child, &status, WNOHANG | (whenStopped ? WUNTRACED : 0));
    if (done == child && WIFSTOPPED(status)) {
      whenStopped(child);
      continue;
    }
    if (done == child) return StatusOf(status);
    if (done < 0 && errno != EINTR) Fail("waitpid");
    if (Clock::now() > deadline) {
      kill(child, SIGKILL);
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      return StatusOf(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// A write to a pipe whose reader has gone fails instead of ending the test.
void IgnoreBrokenPipes() {
  signal(SIGPIPE, SIG_IGN);
}

// The pieces of a pipe's input still to be written, and the pipe.
struct Feed {
  int fd = -1;
  const std::vector<std::string>* pieces = nullptr;
  std::size_t next = 0;
};

// Writes the next piece once the child has read everything before it; a
// child that has closed its end gets no more. Closing the pipe after the
// last piece ends the input. Returns whether pieces are still to come.
bool FeedOn(Feed& feed, short events) {
  int unread = 0;
  if ((events & (POLLERR | POLLHUP)) == 0) {
    if (ioctl(feed.fd, FIONREAD, &unread) != 0) Fail("ioctl FIONREAD");
    if (unread > 0) return true;
    const std::string& piece = (*feed.pieces)[feed.next++];
    WriteAll(&::write, feed.fd, piece.data(), piece.size());
    if (feed.next < feed.pieces->size()) return true;
  }
  close(feed.fd);
  feed.fd = -1;
  return false;
}

// Reads the pipes of standard output and error until both are closed or
// the deadline passes, feeding the input's pieces meanwhile.
void Drain(int out, int err, Feed& feed, CommandResult& result, Clock::time_point deadline) {
  pollfd fds[3] = {{out, POLLIN, 0}, {err, POLLIN, 0}, {feed.fd, 0, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = (out >= 0) + (err >= 0);
  while ((open > 0 || fds[2].fd >= 0) && Clock::now() < deadline) {
    // While pieces wait, the pipe is looked at every millisecond: the child
    // taking its bytes shows in no event.
    if (poll(fds, 3, fds[2].fd >= 0 ? 1 : 100) < 0 && errno != EINTR) Fail("poll");
    if (fds[2].fd >= 0 && !FeedOn(feed, fds[2].revents)) fds[2].fd = -1;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char chunk[4096];
      const ssize_t got = read(fds[i].fd, chunk, sizeof chunk);
      if (got > 0) {
        sinks[i]->append(chunk, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

}  // namespace

CommandResult RunChild(const ChildProcess& child) {
  if (child.input.kind == StreamKind::terminal) {
    throw std::logic_error("a terminal for input needs a TerminalProcess");
  }
  if (child.whenStopped &&
      (child.output.kind == StreamKind::pipe || child.errors.kind == StreamKind::pipe)) {
    throw std::logic_error("a child that stops cannot write to pipes");
  }
  const ScratchDir scratch;
  const Ends in = InputEnds(child.input, scratch);
  const Ends out = OutputEnds(child.output, scratch, "stdout");
  const Ends err = OutputEnds(child.errors, scratch, "stderr");
  const auto deadline = Clock::now() + child.limit;
  const pid_t pid = fork();
  if (pid < 0) Fail("fork");
  if (pid == 0) {
    Place(in.child, 0);
    Place(out.child, 1);
    Place(err.child, 2);
    Exec(child);
  }
  for (const int fd : {in.child, out.child, err.child}) CloseIfOpen(fd);
  CommandResult result{-1, "", ""};
  Feed feed;
  if (in.runner >= 0) IgnoreBrokenPipes();
  if (in.runner >= 0 && !child.input.pieces.empty()) {
    feed = {in.runner, &child.input.pieces};
  } else if (in.runner >= 0) {
    // The bytes are far fewer than a pipe holds, so they are all written
    // before the output is read; closing the pipe ends the input. A child
    // that has stopped reading gets what it took.
    WriteAll(&::write, in.runner, child.input.bytes.data(), child.input.bytes.size());
    close(in.runner);
  }
  Drain(out.runner, err.runner, feed, result, deadline);
  CloseIfOpen(feed.fd);
  CloseIfOpen(out.runner);
  CloseIfOpen(err.runner);
  result.exitStatus = Reap(pid, deadline, child.whenStopped);
  if (!out.collect.empty()) result.out = ReadFile(out.collect);
  if (!err.collect.empty()) result.err = ReadFile(err.collect);
  return result;
}

CommandResult RunCommand(const std::vector<std::string>& argv, const std::string& input,
                         const std::vector<std::string>& env) {
  ChildProcess child{argv, env};
  child.input.bytes = input;
  child.limit = std::chrono::minutes(10);
  return RunChild(child);
}

TerminalProcess::TerminalProcess(const ChildProcess& child, TerminalMode mode)
    : scratch_(std::make_unique<ScratchDir>()) {
  const Ends in = InputEnds(child.input, *scratch_);
  const Ends err = OutputEnds(child.errors, *scratch_, "stderr");
  errorsPath_ = err.collect;
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0) Fail("posix_openpt");
  if (grantpt(master_) != 0 || unlockpt(master_) != 0) Fail("grantpt/unlockpt");
  // The mode is set before anything can be typed, since the terminal
  // treats the keys as it stands when they come.
  const int slave = OpenOrFail(ptsname(master_), O_RDWR | O_NOCTTY);
  termios settings{};
  if (tcgetattr(slave, &settings) != 0) Fail("tcgetattr");
  settings.c_lflag |= ICANON;
  settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  if (mode.echo) {
    settings.c_lflag |= ECHO;
  } else {
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  }
  if (mode.keysAsTyped) {
    settings.c_lflag &= ~static_cast<tcflag_t>(ISIG);
    settings.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR);
  }
  if (tcsetattr(slave, TCSANOW, &settings) != 0) Fail("tcsetattr");
  child_ = fork();
  if (child_ < 0) Fail("fork");
  if (child_ == 0) {
    // A session of its own with the terminal as its controlling terminal,
    // as a program started from a shell in a terminal window has.
    setsid();
    if (ioctl(slave, TIOCSCTTY, 0) != 0) _exit(125);
    Place(in.child >= 0 ? in.child : slave, 0);
    Place(slave, 1);
    Place(err.child, 2);
    Exec(child);
  }
  for (const int fd : {slave, in.child, err.child}) CloseIfOpen(fd);
}

TerminalProcess::~TerminalProcess() {
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

// One poll and read on the master; false when nothing came in time. When
// every holder of the slave has closed it, the read fails with EIO.
bool TerminalProcess::ReadSome(int timeoutMs) {
  if (closed_) return false;
  pollfd fd{master_, POLLIN, 0};
  const int ready = poll(&fd, 1, timeoutMs);
  if (ready <= 0) return false;
  char chunk[4096];
  const ssize_t got = read(master_, chunk, sizeof chunk);
  if (got > 0) {
    screen_.append(chunk, static_cast<std::size_t>(got));
    return true;
  }
  if (got < 0 && errno == EINTR) return false;
  closed_ = true;
  return false;
}

bool TerminalProcess::WaitForScreen(std::size_t size, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (screen_.size() < size && !closed_ && Clock::now() < deadline) ReadSome(50);
  return screen_.size() >= size;
}

void TerminalProcess::Type(const std::string& bytes) {
  if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    Fail("write to the terminal");
  }
}

CommandResult TerminalProcess::Finish(std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (!closed_ && Clock::now() < deadline) ReadSome(50);
  CommandResult result{-1, screen_, ""};
  result.exitStatus = Reap(child_, Clock::now() + (closed_ ? limit : Clock::duration::zero()));
  child_ = -1;
  if (!errorsPath_.empty()) result.err = ReadFile(errorsPath_);
  return result;
}

}  // namespace loadgraph::testing
