#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace loadgraph::plot {

// Every call that loadgraph-plot makes into the system to make, write,
// replace and remove files (its output, the temporary file it is written to
// first, and the workbook's private file) goes through this table, so that
// a test can put a failing stand-in in place of one entry and see what a
// failure the system will not produce on demand says and leaves behind.
// So do the looks at a file by its name (stat, lstat, readlink, faccessat).
// Calls on a descriptor the process holds (fstat, fcntl, isatty) and the
// reading of reports do not: a test hands the program real descriptors,
// terminals, pipes and reports.
struct FileCalls {
  int (*stat)(const char* path, struct stat* status);
  int (*lstat)(const char* path, struct stat* status);
  ssize_t (*readlink)(const char* path, char* buffer, std::size_t length);
  int (*faccessat)(int folder, const char* path, int mode, int flags);
  int (*open)(const char* path, int flags, mode_t mode);
  // mkostemp and mkdtemp: a new file or folder of a name made of the
  // pattern, whose last six letters are replaced.
  int (*makeTemporaryFile)(char* pattern, int flags);
  char* (*makeTemporaryFolder)(char* pattern);
  ssize_t (*read)(int fd, void* buffer, std::size_t length);
  ssize_t (*write)(int fd, const void* buffer, std::size_t length);
  int (*fsync)(int fd);
  int (*fchmod)(int fd, mode_t mode);
  int (*fchown)(int fd, uid_t owner, gid_t group);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*unlink)(const char* path);
  // The removal that a signal makes of a temporary file or folder.
  int (*unlinkat)(int folder, const char* path, int flags);
  int (*rmdir)(const char* path);
};

// The calls in use; the system's own unless a test has replaced some.
extern FileCalls gFileCalls;

// The system's own calls, for a test to put back.
extern const FileCalls kSystemFileCalls;

}  // namespace loadgraph::plot
