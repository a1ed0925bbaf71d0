/*
 * Reads a whole report into memory, from standard input for "-" or else from a file it opens and
 * closes itself. Failures of the system calls and reports over the size limit leave as PlotError.
 */
#include "plot/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "plot/plot_error.h"

namespace loadgraph::plot {
namespace {

// Takes errno as a value, since building the message may change it before strerror runs.
[[noreturn]] void Fail(const std::string& name, const char* what, int error) {
  throw PlotError(name + ": " + what + ": " + std::strerror(error));
}

std::string ReadAll(int fd, const std::string& name) {
  std::string bytes;
  char block[16384];
  for (;;) {
    const ssize_t got = read(fd, block, sizeof block);
    if (got == 0) return bytes;
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail(name, "cannot read", errno);
    }
    // Checked before the append, so an endless input stops here; exactly kMostReportBytes still
    // passes.
    if (bytes.size() + static_cast<std::size_t>(got) > kMostReportBytes) {
      throw PlotError(name + ":1: expected a report of at most " +
                      std::to_string(kMostReportBytes) + " bytes, found a longer file");
    }
    bytes.append(block, static_cast<std::size_t>(got));
  }
}

}  // namespace

std::string ReadReportBytes(const std::string& path) {
  if (path == "-") return ReadAll(STDIN_FILENO, "standard input");
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) Fail(path, "cannot open", errno);
  try {
    std::string bytes = ReadAll(fd, path);
    close(fd);
    return bytes;
  } catch (...) {
    // ReadAll throws on failure, and the descriptor would leak without this.
    close(fd);
    throw;
  }
}

}  // namespace loadgraph::plot
