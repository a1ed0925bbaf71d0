// Loaded into loadgraph-plot with LD_PRELOAD by the tests of what no real
// file does on demand. With LOADGRAPH_WRITE_SHIM=stop the process stops
// (SIGSTOP) at its first write to a regular file, so that a test can send a
// signal while the temporary file is being written; with =zero every write
// to a regular file returns 0, as a write that makes no progress does. Other
// writes (standard output and error, pipes, devices) go through unchanged.
// The writes are those of write() and of fwrite(), through which the
// libraries write the files they make (the workbook's library, its zip
// library).
#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool ToRegularFile(int fd) {
  struct stat status;
  return fd > STDERR_FILENO && fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// Whether the write goes through: false when it is to return 0 instead. The
// process stops once only, at whichever kind of write comes first.
bool Proceeds(int fd) {
  static bool stopped = false;
  const char* mode = std::getenv("LOADGRAPH_WRITE_SHIM");
  if (mode == nullptr || !ToRegularFile(fd)) return true;
  if (std::strcmp(mode, "zero") == 0) return false;
  if (std::strcmp(mode, "stop") == 0 && !stopped) {
    stopped = true;
    raise(SIGSTOP);
  }
  return true;
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t count) {
  using Write = ssize_t (*)(int, const void*, size_t);
  static const Write real = Real<Write>("write");
  if (!Proceeds(fd)) return 0;
  return real(fd, bytes, count);
}

extern "C" size_t fwrite(const void* items, size_t size, size_t count, FILE* stream) {
  using Fwrite = size_t (*)(const void*, size_t, size_t, FILE*);
  static const Fwrite real = Real<Fwrite>("fwrite");
  if (!Proceeds(fileno(stream))) return 0;
  return real(items, size, count, stream);
}
