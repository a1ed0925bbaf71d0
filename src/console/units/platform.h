#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace loadgraph {

// Every call the console layer makes into the system goes through this
// table, so that a test can put a failing stand-in in place of one entry and
// see the diagnostic of a failure the system will not produce on demand.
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
  int (*isatty)(int fd);
  // Starts the print command with its standard input on inputFd; returns 0
  // or an errno value, like posix_spawnp.
  int (*spawnPrinter)(pid_t* pid, int inputFd);
  pid_t (*waitpid)(pid_t pid, int* status, int options);
  int (*pipe2)(int ends[2], int flags);
  // A write to a pipe whose reader has gone fails with EPIPE instead of
  // ending the process.
  void (*ignoreBrokenPipe)();
  // The character set of the locale the environment names (LANG, LC_ALL,
  // LC_CTYPE), after taking it for the character type; null when that
  // locale cannot be had.
  const char* (*localeCodeset)();
};

// The calls in use; the system's own unless a test has replaced some.
extern PlatformCalls gPlatform;

// The system's own calls, for a test to put back.
extern const PlatformCalls kSystemCalls;

// Standard streams by number.
inline constexpr int kStdin = 0;
inline constexpr int kStdout = 1;
inline constexpr int kStderr = 2;

// read() and write() retried on EINTR. WriteAll also carries on after a
// partial write, and returns 0 or the errno value of the failure (ENOSPC
// when the system takes no byte without saying why).
ssize_t ReadRetrying(int fd, void* buffer, std::size_t length);
int WriteAll(int fd, const char* bytes, std::size_t length);

}  // namespace loadgraph
