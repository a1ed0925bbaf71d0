#include "console/units/units_probe_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace loadgraph {
namespace {

std::string ProbePath() {
  return std::string(std::getenv("LOADGRAPH_BUILD")) + "/console-probe";
}

int WaitStatus(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// In the child: the environment, the directory, and the exec.
[[noreturn]] void StartChild(const ProbeRun& run, const std::string& logPath) {
  setenv("PROBE_SCRIPT", run.script.c_str(), 1);
  setenv("PROBE_LOG", logPath.c_str(), 1);
  setenv("LC_ALL", "C", 1);  // a test that wants another locale says so
  for (const std::string& entry : run.environment) putenv(const_cast<char*>(entry.c_str()));
  if (!run.directory.empty() && chdir(run.directory.c_str()) != 0) _exit(120);
  std::vector<std::string> words = run.wrapper;
  words.push_back(ProbePath());
  words.insert(words.end(), run.arguments.begin(), run.arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(121);
}

void WriteAllTo(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t sent = write(fd, bytes.data() + done, bytes.size() - done);
    if (sent <= 0) return;
    done += static_cast<std::size_t>(sent);
  }
}

}  // namespace

ProbeResult RunProbe(const ProbeRun& run) {
  const ScratchDir scratch;
  const std::string inputPath = scratch.File("stdin"), screenPath = scratch.File("stdout"),
                    errorPath = scratch.File("stderr"), logPath = scratch.File("log");
  WriteFile(inputPath, run.input);
  int feed[2] = {-1, -1};
  if (run.inputKind == InputKind::pipe && pipe(feed) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = run.inputKind == InputKind::pipe ? feed[0] : open(inputPath.c_str(), O_RDONLY);
    const std::string& screen = run.screenPath.empty() ? screenPath : run.screenPath;
    const int out = open(screen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int err = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (feed[1] >= 0) close(feed[1]);
    StartChild(run, logPath);
  }
  if (feed[1] >= 0) {
    close(feed[0]);
    signal(SIGPIPE, SIG_IGN);
    WriteAllTo(feed[1], run.input);
    close(feed[1]);
  }
  ProbeResult result;
  result.status = WaitStatus(pid);
  result.screen = ReadFile(screenPath);
  result.errors = ReadFile(errorPath);
  result.log = ReadFile(logPath);
  return result;
}

ProbeResult RunProbeOnTerminal(const ProbeRun& run) {
  const ScratchDir scratch;
  const std::string errorPath = scratch.File("stderr"), logPath = scratch.File("log");
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return {};
  const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  termios mode{};
  tcgetattr(slave, &mode);
  mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ISIG);
  mode.c_lflag |= ICANON;
  mode.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR);
  tcsetattr(slave, TCSANOW, &mode);
  const pid_t pid = fork();
  if (pid == 0) {
    setsid();
    close(master);
    const int err = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    dup2(slave, 0);
    dup2(slave, 1);
    dup2(err, 2);
    close(slave);
    StartChild(run, logPath);
  }
  close(slave);
  // Each typed line waits in the terminal's queue until a read takes it.
  WriteAllTo(master, run.input);
  ProbeResult result;
  char chunk[4096];
  for (;;) {
    pollfd ready = {master, POLLIN, 0};
    if (poll(&ready, 1, 10000) <= 0) {
      kill(pid, SIGKILL);  // waiting for input it will never get
      break;
    }
    const ssize_t got = read(master, chunk, sizeof chunk);
    if (got <= 0) break;
    result.screen.append(chunk, static_cast<std::size_t>(got));
  }
  close(master);
  result.status = WaitStatus(pid);
  result.errors = ReadFile(errorPath);
  result.log = ReadFile(logPath);
  return result;
}

}  // namespace loadgraph
