#include "console/units/platform.h"

#include <fcntl.h>
#include <langinfo.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "console/internal_error.h"
#include "console/write_all.h"

namespace loadgraph {
namespace {

// SIGXFSZ was ignored already when the program started, and so stays
// ignored for the print command as well. Taken once: a second start of the
// console (in a test) finds the program's own disposition.
bool gFileSizeSignalTaken = false;
bool gFileSizeSignalIgnoredAtStart = false;

ssize_t SystemRead(int fd, void* buffer, std::size_t length) {
  return ::read(fd, buffer, length);
}

ssize_t SystemWrite(int fd, const void* buffer, std::size_t length) {
  return ::write(fd, buffer, length);
}

// The calls of one kind go through one entry of the C library: each other
// entry would be bound at its first call, which costs a run more than the
// call itself.
int SystemOpen(const char* path, int flags, mode_t mode) {
  return ::openat(AT_FDCWD, path, flags, mode);
}

int SystemClose(int fd) {
  return ::close(fd);
}

int SystemFtruncate(int fd, off_t length) {
  return ::ftruncate(fd, length);
}

int SystemFstat(int fd, struct stat* status) {
  return ::fstatat(fd, "", status, AT_EMPTY_PATH);
}

int SystemStat(const char* path, struct stat* status) {
  return ::fstatat(AT_FDCWD, path, status, 0);
}

int SystemLstat(const char* path, struct stat* status) {
  return ::fstatat(AT_FDCWD, path, status, AT_SYMLINK_NOFOLLOW);
}

int SystemUnlink(const char* path) {
  return ::unlink(path);
}

int SystemOpenat(int folder, const char* path, int flags, mode_t mode) {
  return ::openat(folder, path, flags, mode);
}

int SystemFstatat(int folder, const char* name, struct stat* status, int flags) {
  return ::fstatat(folder, name, status, flags);
}

char* SystemRealpath(const char* path, char* resolved) {
  return ::realpath(path, resolved);
}

// getrandom and renameat2 are asked of the kernel through syscall: their
// own entries in the C library are of versions of their own, which the
// loader checks at every start of the program, whether a run calls them or
// not. The calls are the same.
ssize_t SystemGetrandom(void* buffer, std::size_t length) {
  return ::syscall(SYS_getrandom, buffer, length, 0);
}

int SystemFchmod(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}

int SystemFchown(int fd, uid_t owner, gid_t group) {
  return ::fchown(fd, owner, group);
}

int SystemFsync(int fd) {
  return ::fsync(fd);
}

int SystemRenameat(int fromFolder, const char* from, int toFolder, const char* to) {
  return ::renameat(fromFolder, from, toFolder, to);
}

// One call where the file system knows it; else a second name linked and
// the first removed, which a name taken meanwhile refuses as well.
int SystemRenameNoReplace(int folder, const char* from, const char* to) {
  if (::syscall(SYS_renameat2, folder, from, folder, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  if (::linkat(folder, from, folder, to, 0) != 0) return -1;
  ::unlinkat(folder, from, 0);
  return 0;
}

int SystemUnlinkat(int folder, const char* name, int flags) {
  return ::unlinkat(folder, name, flags);
}

uid_t SystemGeteuid() {
  return ::geteuid();
}

int SystemSigaction(int signal, const struct sigaction* action, struct sigaction* saved) {
  return ::sigaction(signal, action, saved);
}

int SystemIsatty(int fd) {
  return ::isatty(fd);
}

// The print command is found on PATH and started without a shell and with
// no word of the user's on its command line. Its standard output goes to
// standard error, so that what it says never mixes with the screen's records.
int SystemSpawnPrinter(pid_t* pid, int inputFd, char** environment) {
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
  if (!gFileSizeSignalIgnoredAtStart) sigaddset(&defaults, SIGXFSZ);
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
  char* none[] = {nullptr};
  if (failure == 0) {
    failure = posix_spawnp(pid, command, &actions, &attributes, arguments,
                           environment != nullptr ? environment : none);
  }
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

// Ignores the signal; true when it was ignored already.
bool IgnoreSignal(int signal) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;  // no mask: no handler runs
  struct sigaction found {};
  ::sigaction(signal, &ignore, &found);
  return found.sa_handler == SIG_IGN && (found.sa_flags & SA_SIGINFO) == 0;
}

void SystemIgnoreBrokenPipe() {
  IgnoreSignal(SIGPIPE);
}

void SystemIgnoreFileSizeSignal() {
  if (gFileSizeSignalTaken) return;
  gFileSizeSignalTaken = true;
  gFileSizeSignalIgnoredAtStart = IgnoreSignal(SIGXFSZ);
}

const char* SystemLocaleCodeset() {
  if (std::setlocale(LC_CTYPE, "") == nullptr) return nullptr;
  return ::nl_langinfo(CODESET);
}

const char* SystemGetenv(const char* name) {
  return std::getenv(name);
}

void SystemExitProcess(int status) {
  ::_exit(status);
}

constexpr PlatformCalls kOwnCalls = {&SystemRead,
                                     &SystemWrite,
                                     &SystemOpen,
                                     &SystemClose,
                                     &SystemFtruncate,
                                     &SystemFstat,
                                     &SystemStat,
                                     &SystemLstat,
                                     &SystemUnlink,
                                     &SystemOpenat,
                                     &SystemFstatat,
                                     &SystemRealpath,
                                     &SystemGetrandom,
                                     &SystemFchmod,
                                     &SystemFchown,
                                     &SystemFsync,
                                     &SystemRenameat,
                                     &SystemRenameNoReplace,
                                     &SystemUnlinkat,
                                     &SystemGeteuid,
                                     &SystemSigaction,
                                     &SystemIsatty,
                                     &SystemSpawnPrinter,
                                     &SystemWaitpid,
                                     &SystemPipe2,
                                     &SystemIgnoreBrokenPipe,
                                     &SystemIgnoreFileSizeSignal,
                                     &SystemLocaleCodeset,
                                     &SystemGetenv,
                                     &SystemExitProcess};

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
  const int error = WriteAll(gPlatform.write, fd, bytes, length);
  return error == kNothingWritten ? ENOSPC : error;
}

void LeaveProcess(int status) {
  gPlatform.exitProcess(status);
  ::_exit(status);
}

void StopAtInternalError(const char* what) {
  constexpr char kWords[] = "loadgraph: internal error: ";
  // The longest words of the program's own faults fit with room to spare;
  // longer ones are cut rather than sent in two writes.
  char line[256];
  std::size_t length = sizeof kWords - 1;
  std::memcpy(line, kWords, length);
  const std::size_t room = sizeof line - 1 - length;
  const std::size_t size = strnlen(what, room);
  std::memcpy(line + length, what, size);
  length += size;
  line[length++] = '\n';
  WriteAll(kStderr, line, length);
  LeaveProcess(2);
}

}  // namespace loadgraph
