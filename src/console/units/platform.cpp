#include "console/units/platform.h"

#include <fcntl.h>
#include <langinfo.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>

extern char** environ;

namespace loadgraph {
namespace {

ssize_t SystemRead(int fd, void* buffer, std::size_t length) {
  return ::read(fd, buffer, length);
}

ssize_t SystemWrite(int fd, const void* buffer, std::size_t length) {
  return ::write(fd, buffer, length);
}

int SystemOpen(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}

int SystemClose(int fd) {
  return ::close(fd);
}

int SystemFtruncate(int fd, off_t length) {
  return ::ftruncate(fd, length);
}

int SystemFstat(int fd, struct stat* status) {
  return ::fstat(fd, status);
}

int SystemStat(const char* path, struct stat* status) {
  return ::stat(path, status);
}

int SystemLstat(const char* path, struct stat* status) {
  return ::lstat(path, status);
}

int SystemUnlink(const char* path) {
  return ::unlink(path);
}

int SystemIsatty(int fd) {
  return ::isatty(fd);
}

// The print command is found on PATH and started without a shell and with
// no word of the user's on its command line. Its standard output goes to
// standard error, so that what it says never mixes with the screen's records.
int SystemSpawnPrinter(pid_t* pid, int inputFd) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  int failure = posix_spawn_file_actions_init(&actions);
  if (failure != 0) return failure;
  failure = posix_spawnattr_init(&attributes);
  if (failure != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return failure;
  }
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  if (failure == 0) failure = posix_spawn_file_actions_adddup2(&actions, inputFd, 0);
  if (failure == 0) failure = posix_spawn_file_actions_adddup2(&actions, 2, 1);
  if (failure == 0) failure = posix_spawnattr_setsigdefault(&attributes, &defaults);
  if (failure == 0) failure = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  // The job is titled, so that it shows in the queue under the program's
  // name rather than as standard input.
  char command[] = "lp";
  char titleOption[] = "-t";
  char title[] = "loadgraph";
  char* arguments[] = {command, titleOption, title, nullptr};
  if (failure == 0) failure = posix_spawnp(pid, command, &actions, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return failure;
}

pid_t SystemWaitpid(pid_t pid, int* status, int options) {
  return ::waitpid(pid, status, options);
}

int SystemPipe2(int ends[2], int flags) {
  return ::pipe2(ends, flags);
}

void SystemIgnoreBrokenPipe() {
  ::signal(SIGPIPE, SIG_IGN);
}

const char* SystemLocaleCodeset() {
  if (std::setlocale(LC_CTYPE, "") == nullptr) return nullptr;
  return ::nl_langinfo(CODESET);
}

constexpr PlatformCalls kOwnCalls = {&SystemRead,         &SystemWrite,
                                     &SystemOpen,         &SystemClose,
                                     &SystemFtruncate,    &SystemFstat,
                                     &SystemStat,         &SystemLstat,
                                     &SystemUnlink,       &SystemIsatty,
                                     &SystemSpawnPrinter, &SystemWaitpid,
                                     &SystemPipe2,        &SystemIgnoreBrokenPipe,
                                     &SystemLocaleCodeset};

}  // namespace

constinit const PlatformCalls kSystemCalls = kOwnCalls;

constinit PlatformCalls gPlatform = kOwnCalls;

ssize_t ReadRetrying(int fd, void* buffer, std::size_t length) {
  for (;;) {
    const ssize_t got = gPlatform.read(fd, buffer, length);
    if (got >= 0 || errno != EINTR) return got;
  }
}

int WriteAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t sent = gPlatform.write(fd, bytes, length);
    if (sent < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (sent == 0) return ENOSPC;
    bytes += sent;
    length -= static_cast<std::size_t>(sent);
  }
  return 0;
}

}  // namespace loadgraph
