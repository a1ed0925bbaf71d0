#include "plot/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "plot/plot_error.h"

namespace loadgraph::plot {
namespace {

[[noreturn]] void Fail(const std::string& name, const std::string& what, int error) {
  throw PlotError(name + ": " + what + ": " + std::strerror(error));
}

void WriteAll(int fd, std::string_view bytes, const std::string& name) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(name, "cannot write", errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name that `path` stands for once symbolic links in its last component
// are followed, existing or not (a link may point to a file still to be
// made).
std::string FinalName(const std::string& path) {
  constexpr int kMostLinks = 40;  // as many as the kernel follows
  std::string name = path;
  for (int links = 0; links < kMostLinks; ++links) {
    struct stat status;
    if (lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return name;
    char target[PATH_MAX];
    const ssize_t length = readlink(name.c_str(), target, sizeof target);
    if (length < 0) Fail(path, "cannot follow the link", errno);
    if (static_cast<std::size_t>(length) == sizeof target) {
      Fail(path, "cannot follow the link", ENAMETOOLONG);
    }
    const std::string next(target, static_cast<std::size_t>(length));
    name = next.starts_with('/') ? next : DirectoryOf(name) + "/" + next;
  }
  Fail(path, "cannot follow the link", ELOOP);
}

// The temporary file of the write under way, removed by the handler of the
// signals that end the process, so that a signal leaves nothing behind.
char gTemporary[PATH_MAX];
volatile std::sig_atomic_t gTemporarySet = 0;
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGXFSZ};

extern "C" void RemoveTemporaryAndDie(int signal) {
  if (gTemporarySet) unlink(gTemporary);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Owns the temporary file from its creation to its rename: removes it on any
// failure and while it exists lets no signal leave it behind.
class Temporary {
 public:
  Temporary(const std::string& path, int fd) : path_(path), fd_(fd) {
    if (path.size() < sizeof gTemporary) {
      std::memcpy(gTemporary, path.c_str(), path.size() + 1);
      gTemporarySet = 1;
    }
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndDie;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      sigaction(kEndingSignals[i], &action, &saved_[i]);
    }
  }
  ~Temporary() {
    if (fd_ >= 0) close(fd_);
    if (!kept_) unlink(path_.c_str());
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      sigaction(kEndingSignals[i], &saved_[i], nullptr);
    }
    gTemporarySet = 0;
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // Closes the file; it is still removed unless Keep() follows.
  int Close() {
    const int result = close(fd_);
    fd_ = -1;
    return result;
  }
  void Keep() { kept_ = true; }

 private:
  std::string path_;
  int fd_;
  bool kept_ = false;
  struct sigaction saved_[std::size(kEndingSignals)];
};

// The permissions of a new file: those the umask leaves of rw-rw-rw-.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void TakeOwnerAndMode(int fd, const struct stat* existing) {
  if (existing == nullptr) {
    fchmod(fd, NewFileMode());
    return;
  }
  // Only a privileged user can give the file another owner; for anyone
  // else it is the writer's own file, as any new file would be.
  if (existing->st_uid != geteuid() || existing->st_gid != getegid()) {
    (void)!fchown(fd, existing->st_uid, existing->st_gid);
  }
  fchmod(fd, existing->st_mode & 07777);
}

void ReplaceRegularFile(const std::string& path, const std::string& final,
                        const struct stat* existing, std::string_view bytes) {
  if (existing != nullptr && faccessat(AT_FDCWD, final.c_str(), W_OK, AT_EACCESS) != 0) {
    Fail(path, "cannot write", errno);
  }
  std::string pattern = DirectoryOf(final) + "/." + BaseOf(final) + ".XXXXXX";
  const int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) Fail(path, "cannot create a temporary file in " + DirectoryOf(final), errno);
  Temporary temporary(pattern, fd);
  TakeOwnerAndMode(fd, existing);
  WriteAll(fd, bytes, path);
  // On the disk before the rename, so that a crash cannot leave an empty
  // file in place of the old one.
  if (fsync(fd) != 0) Fail(path, "cannot write", errno);
  if (temporary.Close() != 0) Fail(path, "cannot write", errno);
  if (rename(temporary.path().c_str(), final.c_str()) != 0) Fail(path, "cannot replace", errno);
  temporary.Keep();
}

void WriteInPlace(const std::string& path, int flags, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | flags);
  if (fd < 0) Fail(path, "cannot open", errno);
  try {
    WriteAll(fd, bytes, path);
  } catch (...) {
    close(fd);
    throw;
  }
  if (close(fd) != 0) Fail(path, "cannot write", errno);
}

}  // namespace

bool StandardOutputIsTerminal() {
  return isatty(STDOUT_FILENO) == 1;
}

void WriteStandardOutput(std::string_view bytes) {
  WriteAll(STDOUT_FILENO, bytes, "standard output");
}

void WriteOutputFile(const std::string& path, std::string_view bytes) {
  struct stat existing;
  if (stat(path.c_str(), &existing) != 0) {
    if (errno != ENOENT) Fail(path, "cannot write", errno);
    ReplaceRegularFile(path, FinalName(path), nullptr, bytes);
    return;
  }
  // A device, a FIFO or a terminal is written, never replaced: a rename
  // over /dev/full would put a file in the device's place.
  if (!S_ISREG(existing.st_mode)) return WriteInPlace(path, 0, bytes);
  const std::string final = FinalName(path);
  struct stat named;
  if (lstat(final.c_str(), &named) == 0 && named.st_dev == existing.st_dev &&
      named.st_ino == existing.st_ino) {
    return ReplaceRegularFile(path, final, &existing, bytes);
  }
  // A file reached through a link of /proc that names no path of its own
  // (standard output on a deleted file) has no folder to rename in.
  WriteInPlace(path, O_TRUNC, bytes);
}

}  // namespace loadgraph::plot
