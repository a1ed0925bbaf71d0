#pragma once

#include <csignal>
#include <stdexcept>
#include <string>

namespace loadgraph::plot {

// A failure to make the workbook: its temporary file, or the library.
struct WorkbookError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Holds back, while it lives, every signal that another process or the
// terminal can send to end the run, and lets the held ones take effect when
// it ends. Faults of the process itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGTRAP, SIGSYS) are never held.
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t saved_;
};

// A new empty file of mode 0600 in a new folder of mode 0700 of its own
// under $TMPDIR (or /tmp when it is unset or empty), for a library that
// writes only to a file it opens by name. Nobody else can open, replace or
// link the file. Both are removed when it ends. Throws WorkbookError naming
// the folder when either cannot be made.
class PrivateFile {
 public:
  PrivateFile();
  ~PrivateFile();
  PrivateFile(const PrivateFile&) = delete;
  PrivateFile& operator=(const PrivateFile&) = delete;

  const std::string& path() const { return path_; }
  const std::string& folder() const { return folder_; }
  // The whole file as it is now. Throws WorkbookError when it cannot be read.
  std::string Bytes() const;

 private:
  std::string folder_;
  std::string path_;
};

}  // namespace loadgraph::plot
