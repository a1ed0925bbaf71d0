/*
 * Reads a whole file or standard input into memory, up to a size limit, and turns each failure
 * into a PlotError that starts with the input's shown name. ReadReportBytes is ReadFileBytes with
 * a report's limit and wording.
 */
#include "plot/read/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "plot/read/plot_error.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plot {
namespace {

// The caller passes errno by value, so building the message cannot change the error it tells of.
[[noreturn]] void Fail(const std::string& name, const char* what, int error) {
  throw PlotError(name + ": " + what + ": " + std::strerror(error));
}

std::string ReadAll(int fd, const std::string& name, std::size_t most, std::string_view what) {
  std::string bytes;
  char block[16384];
  for (;;) {
    const ssize_t got = read(fd, block, sizeof block);
    if (got == 0) return bytes;
    if (got < 0) {
      // A signal interrupted the read before any byte came, so it is tried again.
      if (errno == EINTR) continue;
      Fail(name, "cannot read", errno);
    }
    // Checked before appending, so `bytes` never outgrows `most`; exactly `most` bytes still pass.
    if (bytes.size() + static_cast<std::size_t>(got) > most) {
      throw PlotError(name + ":1: expected " + std::string(what) + " of at most " +
                      std::to_string(most) + " bytes, found a longer file");
    }
    bytes.append(block, static_cast<std::size_t>(got));
  }
}

}  // namespace

std::string ReportName(const std::string& path) {
  return path == "-" ? "standard input" : ShownText(path);
}

std::string ReadReportBytes(const std::string& path) {
  return ReadFileBytes(path, kMostReportBytes, "a report");
}

std::string ReadFileBytes(const std::string& path, std::size_t most, std::string_view what) {
  const std::string name = ReportName(path);
  if (path == "-") return ReadAll(STDIN_FILENO, name, most, what);
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) Fail(name, "cannot open", errno);
  // ReadAll can throw, and the descriptor must be closed on that way out too.
  try {
    std::string bytes = ReadAll(fd, name, most, what);
    close(fd);
    return bytes;
  } catch (...) {
    close(fd);
    throw;
  }
}

}  // namespace loadgraph::plot
