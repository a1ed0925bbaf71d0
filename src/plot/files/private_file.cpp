/*
 * Makes a temporary folder with one file in it, reads the file back and removes both. The
 * constructor makes the folder and then the file, each through MakeNoted, which ties the making to
 * a note for removal on a signal; the destructor undoes them in reverse order. Bytes opens the
 * file anew by name, so it sees what has been written there up to that call. Failures end in Fail,
 * which throws WorkbookError.
 */
#include "plot/files/private_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "console/removal_on_signal.h"
#include "plot/files/file_calls.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plot {
namespace {

std::string TemporaryRoot() {
  const char* root = std::getenv("TMPDIR");
  return root != nullptr && *root != '\0' ? root : "/tmp";
}

[[noreturn]] void Fail(const std::string& what, const std::string& where, int error) {
  throw WorkbookError(what + " " + ShownText(where) + ": " + std::strerror(error));
}

// Makes a file or folder through `make`, noted for removal on a signal
// before any signal can come between its making and the note. Returns the
// note, or -2 with errno set when `made` is false.
template <typename Make>
int MakeNoted(Make make, const std::string& path, int flags) {
  const sigset_t saved = HoldEndingSignals();
  const bool made = make();
  // Kept because the calls below may overwrite errno, which the constructor reads after -2.
  const int error = errno;
  // Reads path only after make has run: make fills in the XXXXXX of this same string, so the note
  // gets the final name.
  const int removal =
      made ? RemoveOnSignal({gFileCalls.unlinkat, &::sigaction}, AT_FDCWD, path.c_str(), flags)
           : -2;
  ReleaseEndingSignals(saved);
  errno = error;
  return removal;
}

}  // namespace

PrivateFile::PrivateFile() {
  const std::string root = TemporaryRoot();
  std::string folder = root + "/loadgraph-plot.XXXXXX";
  const int folderRemoval =
      MakeNoted([&] { return gFileCalls.makeTemporaryFolder(folder.data()) != nullptr; }, folder,
                AT_REMOVEDIR);
  if (folderRemoval == -2) Fail("cannot create a temporary folder in", root, errno);
  std::string path = folder + "/workbook.XXXXXX";
  int fd = -1;
  const int fileRemoval = MakeNoted(
      [&] {
        fd = gFileCalls.makeTemporaryFile(path.data(), O_CLOEXEC);
        return fd >= 0;
      },
      path, 0);
  if (fileRemoval == -2) {
    // The destructor does not run when a constructor throws, so the folder is removed here; errno
    // is saved before rmdir can change it.
    const int error = errno;
    gFileCalls.rmdir(folder.c_str());
    ForgetRemoval(folderRemoval);
    Fail("cannot create a temporary file in", folder, error);
  }
  gFileCalls.close(fd);
  folder_ = std::move(folder);
  path_ = std::move(path);
  folderRemoval_ = folderRemoval;
  fileRemoval_ = fileRemoval;
}

PrivateFile::~PrivateFile() {
  // The file goes first, as rmdir takes only an empty folder. Each note is dropped after its
  // removal, so a signal in between still finds it.
  gFileCalls.unlink(path_.c_str());
  ForgetRemoval(fileRemoval_);
  gFileCalls.rmdir(folder_.c_str());
  ForgetRemoval(folderRemoval_);
}

std::string PrivateFile::Bytes() const {
  const int fd = gFileCalls.open(path_.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) Fail("cannot read the temporary file", path_, errno);
  std::string bytes;
  char block[65536];
  for (;;) {
    const ssize_t got = gFileCalls.read(fd, block, sizeof block);
    // A read interrupted by a signal has taken nothing and is repeated; only 0 means the end of
    // the file.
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
