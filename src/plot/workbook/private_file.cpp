/*
 * Ties a temporary file and a block on signals to the lifetimes of two objects. PrivateFile makes
 * its folder and then the file inside it, and removes them in the reverse order; Bytes opens the
 * file anew by its path at each call. Failures to create or read are thrown as WorkbookError with
 * the system's words.
 */
#include "plot/workbook/private_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "plot/files/file_calls.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plot {
namespace {

// The faults that the process raises itself: holding one back would not
// stop it, and would hide where it happened.
constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};

std::string TemporaryRoot() {
  const char* root = std::getenv("TMPDIR");
  return root != nullptr && *root != '\0' ? root : "/tmp";
}

[[noreturn]] void Fail(const std::string& what, const std::string& where, int error) {
  throw WorkbookError(what + " " + ShownText(where) + ": " + std::strerror(error));
}

}  // namespace

HeldSignals::HeldSignals() {
  sigset_t held;
  sigfillset(&held);
  for (const int fault : kFaults) sigdelset(&held, fault);
  // The former mask is kept, so that signals blocked before this object stay blocked after it.
  sigprocmask(SIG_BLOCK, &held, &saved_);
}

HeldSignals::~HeldSignals() {
  sigprocmask(SIG_SETMASK, &saved_, nullptr);
}

PrivateFile::PrivateFile() {
  const std::string root = TemporaryRoot();
  std::string folder = root + "/loadgraph-plot.XXXXXX";
  if (gFileCalls.makeTemporaryFolder(folder.data()) == nullptr) {
    Fail("cannot create a temporary folder in", root, errno);
  }
  std::string path = folder + "/workbook.XXXXXX";
  const int fd = gFileCalls.makeTemporaryFile(path.data(), O_CLOEXEC);
  if (fd < 0) {
    // The error is saved first, as rmdir may change errno. The folder is removed here because the
    // destructor does not run when the constructor throws.
    const int error = errno;
    gFileCalls.rmdir(folder.c_str());
    Fail("cannot create a temporary file in", folder, error);
  }
  gFileCalls.close(fd);
  folder_ = std::move(folder);
  path_ = std::move(path);
}

PrivateFile::~PrivateFile() {
  // The file goes first, as rmdir removes only an empty folder.
  gFileCalls.unlink(path_.c_str());
  gFileCalls.rmdir(folder_.c_str());
}

std::string PrivateFile::Bytes() const {
  const int fd = gFileCalls.open(path_.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) Fail("cannot read the temporary file", path_, errno);
  std::string bytes;
  char block[65536];
  for (;;) {
    const ssize_t got = gFileCalls.read(fd, block, sizeof block);
    // A signal interrupted the read before it got any bytes, so it is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      gFileCalls.close(fd);
      Fail("cannot read the temporary file", path_, error);
    }
    if (got == 0) break;
    bytes.append(block, static_cast<std::size_t>(got));
  }
  gFileCalls.close(fd);
  return bytes;
}

}  // namespace loadgraph::plot
