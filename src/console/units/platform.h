#pragma once

#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace loadgraph {

// Every call the program makes into the system goes through this table, so
// that a test can put a failing stand-in in place of one entry and see the
// diagnostic of a failure the system will not produce on demand. Only the
// console's units include it: the run writes on the standard streams
// through units.h, and the formats stop at an internal error through
// console/internal_error.h, defined here with the table.
struct PlatformCalls {
  ssize_t (*read)(int fd, void* buffer, std::size_t length);
  ssize_t (*write)(int fd, const void* buffer, std::size_t length);
  int (*open)(const char* path, int flags, mode_t mode);
  int (*close)(int fd);
  int (*ftruncate)(int fd, off_t length);
  int (*fstat)(int fd, struct stat* status);
  int (*stat)(const char* path, struct stat* status);
  int (*lstat)(const char* path, struct stat* status);
  int (*unlink)(const char* path);
  // The report that replaces a file, or takes a name still free, is
  // written under a name of its own in the target's folder first.
  int (*openat)(int folder, const char* path, int flags, mode_t mode);
  int (*fstatat)(int folder, const char* name, struct stat* status, int flags);
  // The path of an existing file with every link followed, into a buffer
  // of PATH_MAX bytes (realpath).
  char* (*realpath)(const char* path, char* resolved);
  // Bytes hard to guess, for the name of a file made in a shared folder
  // (getrandom).
  ssize_t (*getrandom)(void* buffer, std::size_t length);
  int (*fchmod)(int fd, mode_t mode);
  int (*fchown)(int fd, uid_t owner, gid_t group);
  int (*fsync)(int fd);
  int (*renameat)(int fromFolder, const char* from, int toFolder, const char* to);
  // Gives the file `from` of `folder` the name `to` only when no file has
  // that name; fails with EEXIST otherwise and replaces nothing.
  int (*renameNoReplace)(int folder, const char* from, const char* to);
  int (*unlinkat)(int folder, const char* name, int flags);
  uid_t (*geteuid)();
  int (*sigaction)(int signal, const struct sigaction* action, struct sigaction* saved);
  int (*isatty)(int fd);
  // Starts the print command with its standard input on inputFd and the
  // environment given (none when null); returns 0 or an errno value, like
  // posix_spawnp.
  int (*spawnPrinter)(pid_t* pid, int inputFd, char** environment);
  pid_t (*waitpid)(pid_t pid, int* status, int options);
  int (*pipe2)(int ends[2], int flags);
  // A write to a pipe whose reader has gone fails with EPIPE instead of
  // ending the process.
  void (*ignoreBrokenPipe)();
  // A write beyond the limit on file sizes (ulimit -f) fails with EFBIG
  // instead of ending the process; the print command gets the disposition
  // back that this program was started with.
  void (*ignoreFileSizeSignal)();
  // The character set of the locale the environment names (LANG, LC_ALL,
  // LC_CTYPE), after taking it for the character type; null when that
  // locale cannot be had.
  const char* (*localeCodeset)();
  // The value of an environment variable, or null when it is not set.
  const char* (*getenv)(const char* name);
  // Leaves the process at once with the status, flushing and closing
  // nothing (_exit).
  void (*exitProcess)(int status);
};

// The calls in use; the system's own unless a test has replaced some.
extern PlatformCalls gPlatform;

// The system's own calls, for a test to put back.
extern const PlatformCalls kSystemCalls;

// Standard streams by number.
inline constexpr int kStdin = 0;
inline constexpr int kStdout = 1;
inline constexpr int kStderr = 2;

// read() retried on EINTR; write() through console/write_all.h, retried and
// carried on after a partial write. WriteAll returns 0 or the errno value of
// the failure (ENOSPC when the system takes no byte without saying why).
ssize_t ReadRetrying(int fd, void* buffer, std::size_t length);
int WriteAll(int fd, const char* bytes, std::size_t length);

// Leaves the process through exitProcess; a stand-in that comes back is
// followed by the system's own _exit, so that the caller never goes on.
[[noreturn]] void LeaveProcess(int status);

}  // namespace loadgraph
