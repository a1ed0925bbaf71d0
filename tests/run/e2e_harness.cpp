#include "run/e2e_harness.h"

#include <fcntl.h>
#include <iconv.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace loadgraph::e2e {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

// The child's environment: nothing of the test runner's but a search path,
// so the locale is exactly the one the case asks for.
std::vector<std::string> ChildEnvironment(const std::string& locale) {
  return {"PATH=/usr/local/bin:/usr/bin:/bin", "LC_ALL=" + locale, "TERM=dumb"};
}

// argv and envp for execve; the strings must outlive the call.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs in the forked child only: no allocation after fork matters here, the
// process is single-threaded and execs at once.
[[noreturn]] void ExecProgram(const std::string& dir, std::vector<std::string> argv,
                              std::vector<std::string> env) {
  if (chdir(dir.c_str()) != 0) _exit(126);
  std::vector<char*> argp = Pointers(argv);
  std::vector<char*> envp = Pointers(env);
  execve(argp[0], argp.data(), envp.data());
  _exit(127);
}

std::vector<std::string> CommandLine(const std::vector<std::string>& args) {
  std::vector<std::string> argv{ProgramPath()};
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}

// Waits for the child; a child that does not end in time is stopped (it is
// this test's own process) and counts as ended by a signal.
int Reap(pid_t child, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0 && errno != EINTR) Fail("waitpid");
    if (Clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int OpenOrFail(const std::string& path, int flags) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) Fail("open " + path);
  return fd;
}

// An output file replaced (">"), or appended to behind what it holds (">>").
int OpenOutput(const std::string& path, const std::optional<std::string>& before) {
  if (!before) return OpenOrFail(path, O_WRONLY | O_CREAT | O_TRUNC);
  WriteFile(path, *before);
  return OpenOrFail(path, O_WRONLY | O_APPEND);
}

// Reads both pipes until both are closed or the time runs out.
void DrainPipes(int out, int err, Outcome& outcome, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
  std::string* sinks[2] = {&outcome.screen, &outcome.errors};
  int open = 2;
  while (open > 0 && Clock::now() < deadline) {
    if (poll(fds, 2, 100) < 0 && errno != EINTR) Fail("poll");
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

// The build and source directories: from the environment the test runner
// sets, else the ones this test was built for.
std::string Directory(const char* variable, const char* builtFor) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0' ? value : builtFor;
}

std::string ProgramPath() {
  return Directory("LOADGRAPH_BUILD", LOADGRAPH_E2E_BUILD_DIR) + "/loadgraph";
}

std::string TestData(const std::string& name) {
  const std::string path =
      Directory("LOADGRAPH_SOURCE", LOADGRAPH_E2E_SOURCE_DIR) + "/tests/run/data/" + name;
  if (!FileExists(path)) throw std::runtime_error("missing test data " + path);
  return ReadFile(path);
}

bool FileExists(const std::string& path) {
  return std::filesystem::exists(path);
}

Outcome RunRedirected(const ScratchDir& dir, const RedirectedRun& run) {
  const std::string inputPath = dir.File(".input");
  const std::string outputPath = dir.File(".screen");
  const std::string errorsPath = dir.File(".errors");
  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
  int err[2] = {-1, -1};
  if (run.plumbing == Plumbing::kFiles) {
    WriteFile(inputPath, run.input);
    in[0] = OpenOrFail(inputPath, O_RDONLY);
    out[1] = run.screenPath.empty() ? OpenOutput(outputPath, run.screenBefore)
                                    : OpenOrFail(run.screenPath, O_WRONLY);
    err[1] = OpenOutput(errorsPath, run.errorsBefore);
  } else if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 ||
             pipe2(err, O_CLOEXEC) != 0) {
    Fail("pipe2");
  }
  const pid_t child = fork();
  if (child < 0) Fail("fork");
  if (child == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    ExecProgram(dir.path(), CommandLine(run.args), ChildEnvironment(run.locale));
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  Outcome outcome;
  const auto limit = std::chrono::milliseconds(20000);
  if (run.plumbing == Plumbing::kPipes) {
    // The answers are far smaller than a pipe holds, so they can all be
    // written before the output is read; closing the pipe ends the input.
    signal(SIGPIPE, SIG_IGN);
    if (write(in[1], run.input.data(), run.input.size()) !=
        static_cast<ssize_t>(run.input.size())) {
      Fail("write to the program's input");
    }
    close(in[1]);
    DrainPipes(out[0], err[0], outcome, limit);
    close(out[0]);
    close(err[0]);
    outcome.exitStatus = Reap(child, limit);
  } else {
    outcome.exitStatus = Reap(child, limit);
    outcome.screen = ReadFile(outputPath);
    outcome.errors = ReadFile(errorsPath);
  }
  return outcome;
}

TerminalRun::TerminalRun(const ScratchDir& dir, const std::vector<std::string>& args,
                         const std::string& locale,
                         const std::optional<std::string>& redirectedInput)
    : errorsPath_(dir.File(".errors")) {
  int input = -1;
  if (redirectedInput) {
    WriteFile(dir.File(".input"), *redirectedInput);
    input = OpenOrFail(dir.File(".input"), O_RDONLY);
  }
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0) Fail("posix_openpt");
  if (grantpt(master_) != 0 || unlockpt(master_) != 0) Fail("grantpt/unlockpt");
  const std::string slaveName = ptsname(master_);
  const int errors = OpenOrFail(errorsPath_, O_WRONLY | O_CREAT | O_TRUNC);
  child_ = fork();
  if (child_ < 0) Fail("fork");
  if (child_ == 0) {
    // A session of its own with the slave as its controlling terminal, as a
    // program started from a shell in a terminal window has.
    setsid();
    const int slave = open(slaveName.c_str(), O_RDWR);
    if (slave < 0 || ioctl(slave, TIOCSCTTY, 0) != 0) _exit(125);
    termios mode{};
    tcgetattr(slave, &mode);
    mode.c_lflag |= ICANON | ECHO;
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(slave, TCSANOW, &mode);
    dup2(input >= 0 ? input : slave, 0);
    dup2(slave, 1);
    dup2(errors, 2);
    if (slave > 2) close(slave);
    ExecProgram(dir.path(), CommandLine(args), ChildEnvironment(locale));
  }
  close(errors);
  if (input >= 0) close(input);
}

TerminalRun::~TerminalRun() {
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

// One poll and read on the master; false when nothing came in time. When
// every holder of the slave has closed it, the read fails with EIO.
bool TerminalRun::ReadSome(int timeoutMs) {
  if (closed_) return false;
  pollfd fd{master_, POLLIN, 0};
  const int ready = poll(&fd, 1, timeoutMs);
  if (ready < 0 && errno == EINTR) return false;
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

bool TerminalRun::WaitForScreen(std::size_t size, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (screen_.size() < size && !closed_ && Clock::now() < deadline) ReadSome(50);
  return screen_.size() >= size;
}

void TerminalRun::Type(const std::string& bytes) {
  if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    Fail("write to the terminal");
  }
}

Outcome TerminalRun::Finish(std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (!closed_ && Clock::now() < deadline) ReadSome(50);
  Outcome outcome;
  outcome.exitStatus = Reap(child_, closed_ ? limit : std::chrono::milliseconds(0));
  child_ = -1;
  outcome.screen = screen_;
  outcome.errors = ReadFile(errorsPath_);
  return outcome;
}

void Script::Type(const std::string& line) {
  steps_.push_back({screen_.size(), line});
  screen_ += line;  // echoed by the terminal as it is typed
}

void Script::TypeEndOfInput() {
  steps_.push_back({screen_.size(), "\x04"});
}

Outcome Script::Play(TerminalRun& terminal) const {
  for (const Step& step : steps_) {
    // The screen must show everything in front of a line before the user can
    // type it: a prompt held back until the read would leave the user
    // waiting. The line is typed anyway, so that the run can go on and the
    // streams be compared.
    if (!terminal.WaitForScreen(step.screenBefore)) {
      ADD_FAILURE() << "the screen showed " << terminal.screen().size() << " of the "
                    << step.screenBefore << " bytes expected before typing " << Visible(step.keys);
    }
    terminal.Type(step.keys);
  }
  return terminal.Finish();
}

std::string Cp866(const std::string& utf8) {
  iconv_t converter = iconv_open("CP866", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) Fail("iconv_open CP866");
  std::string in = utf8;
  std::string out(in.size(), '\0');  // never longer than its UTF-8 form
  char* from = in.data();
  char* to = out.data();
  std::size_t fromLeft = in.size();
  std::size_t toLeft = out.size();
  const std::size_t done = iconv(converter, &from, &fromLeft, &to, &toLeft);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1)) Fail("no code page 866 form for \"" + utf8 + "\"");
  out.resize(out.size() - toLeft);
  return out;
}

std::string Visible(const std::string& bytes) {
  std::string shown;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\n') {
      shown += "\\n\n";
    } else if (byte >= 32 && byte < 127 && byte != '\\') {
      shown += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown;
}

::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const std::size_t from = at > 160 ? at - 160 : 0;
  return ::testing::AssertionFailure()
         << "streams differ at byte " << at << " of " << actual.size() << " (expected "
         << expected.size() << ")\n--- expected from byte " << from << ":\n"
         << Visible(expected.substr(from, 400)) << "\n--- actual from byte " << from << ":\n"
         << Visible(actual.substr(from, 400));
}

}  // namespace loadgraph::e2e
