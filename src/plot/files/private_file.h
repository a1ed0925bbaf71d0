#pragma once

#include <stdexcept>
#include <string>

namespace loadgraph::plot {

// A failure to make the workbook: its temporary file, or the library.
struct WorkbookError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A new empty file of mode 0600 in a new folder of mode 0700 of its own
// under $TMPDIR (or /tmp when it is unset or empty), for a library that
// writes only to a file it opens by name. Nobody else can open, replace or
// link the file. Both are removed when it ends, and by a signal that ends
// the run while they exist (console/removal_on_signal.h). Throws
// WorkbookError naming the folder when either cannot be made. ($TMPDIR is
// read with getenv, not through FileCalls: a test sets the environment.)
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
  int folderRemoval_ = -1;
  int fileRemoval_ = -1;
};

}  // namespace loadgraph::plot
