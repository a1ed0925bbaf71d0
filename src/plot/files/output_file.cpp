#include "plot/files/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include "console/removal_on_signal.h"
#include "console/write_all.h"
#include "plot/files/file_calls.h"
#include "plot/read/plot_error.h"
#include "plot/read/shown_text.h"

namespace loadgraph::plot {
namespace {

[[noreturn]] void Fail(const std::string& name, const std::string& what, int error) {
  throw PlotError(ShownText(name) + ": " + what + ": " + std::strerror(error));
}

void WriteBytes(int fd, std::string_view bytes, const std::string& name) {
  const int error = WriteAll(gFileCalls.write, fd, bytes.data(), bytes.size());
  if (error == kNothingWritten) {
    throw PlotError(ShownText(name) + ": cannot write: no byte was written");
  }
  if (error != 0) Fail(name, "cannot write", error);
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

bool SameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The number that a name in a folder of descriptors stands for: decimal
// digits as the kernel writes them, without a leading zero.
std::optional<int> DescriptorNumber(const std::string& text) {
  constexpr std::size_t kMostDigits = 9;  // below INT_MAX, and above any limit of open files
  if (text.empty() || text.size() > kMostDigits || (text.size() > 1 && text[0] == '0')) {
    return std::nullopt;
  }
  int number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

// Whether `folder` is this process's folder of open descriptors, by its
// usual names or by any path that reaches it.
bool IsDescriptorFolder(const std::string& folder) {
  if (folder == "/dev/fd" || folder == "/proc/self/fd") return true;
  struct stat reached;
  struct stat own;
  return gFileCalls.stat(folder.c_str(), &reached) == 0 &&
         gFileCalls.stat("/proc/self/fd", &own) == 0 && SameFile(reached, own);
}

// What `path` stands for once symbolic links in its last component are
// followed: an open descriptor, when a name on the way is in this process's
// folder of descriptors (whose links the kernel follows to the file the
// descriptor is open on, which a rename would then replace); else the name
// finally reached, existing or not (a link may point to a file still to be
// made).
struct Resolved {
  std::optional<int> descriptor;
  std::string final;
};

Resolved Resolve(const std::string& path) {
  constexpr int kMostLinks = 40;  // as many as the kernel follows
  std::string name = path;
  for (int links = 0; links < kMostLinks; ++links) {
    const std::optional<int> descriptor = DescriptorNumber(BaseOf(name));
    if (descriptor && IsDescriptorFolder(DirectoryOf(name))) return {descriptor, name};
    struct stat status;
    if (gFileCalls.lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      return {std::nullopt, name};
    }
    char target[PATH_MAX];
    const ssize_t length = gFileCalls.readlink(name.c_str(), target, sizeof target);
    if (length < 0) Fail(path, "cannot follow the link", errno);
    if (static_cast<std::size_t>(length) == sizeof target) {
      Fail(path, "cannot follow the link", ENAMETOOLONG);
    }
    const std::string next(target, static_cast<std::size_t>(length));
    name = next.starts_with('/') ? next : DirectoryOf(name) + "/" + next;
  }
  Fail(path, "cannot follow the link", ELOOP);
}

// Owns the temporary file from its creation to its rename: removes it on any
// failure (Remove() says when it cannot), and while it exists a signal that
// ends the run removes it first (console/removal_on_signal.h): one that the
// caller left ignored (SIGHUP under nohup, SIGINT in a background job) stays
// ignored. (SIGXFSZ is ignored from the start: a file past the size limit
// is a failed write.)
class Temporary {
 public:
  // Makes the file from the pattern (its last six letters replaced), noted
  // before any signal can come between its making and the note; fd() is
  // -1, with errno set, when it cannot be made.
  explicit Temporary(std::string pattern) : path_(std::move(pattern)) {
    const sigset_t saved = HoldEndingSignals();
    fd_ = gFileCalls.makeTemporaryFile(path_.data(), O_CLOEXEC);
    const int error = errno;
    if (fd_ >= 0) {
      removal_ = RemoveOnSignal({gFileCalls.unlinkat, &sigaction}, AT_FDCWD, path_.c_str(), 0);
    }
    ReleaseEndingSignals(saved);
    kept_ = fd_ < 0;
    errno = error;
  }
  ~Temporary() {
    if (!kept_) Remove();
    ForgetRemoval(removal_);
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // Closes the file; it is still removed unless Keep() follows.
  int Close() {
    const int result = gFileCalls.close(fd_);
    fd_ = -1;
    return result;
  }
  void Keep() {
    kept_ = true;
    ForgetRemoval(removal_);
    removal_ = -1;
  }
  // Closes and removes the file now; 0, or the errno value of the failed
  // removal, which leaves the file behind.
  int Remove() {
    if (fd_ >= 0) Close();
    kept_ = true;
    return gFileCalls.unlink(path_.c_str()) == 0 ? 0 : errno;
  }

 private:
  std::string path_;
  int fd_ = -1;
  int removal_ = -1;
  bool kept_ = false;
};

// The permissions of a new file: those the umask leaves of rw-rw-rw-.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Neither call's failure stops the write: the file then stays as mkostemp
// made it, the writer's own with mode 0600.
void TakeOwnerAndMode(int fd, const struct stat* existing) {
  if (existing == nullptr) {
    gFileCalls.fchmod(fd, NewFileMode());
    return;
  }
  // Only a privileged user can give the file another owner; for anyone
  // else it is the writer's own file, as any new file would be.
  if (existing->st_uid != geteuid() || existing->st_gid != getegid()) {
    gFileCalls.fchown(fd, existing->st_uid, existing->st_gid);
  }
  gFileCalls.fchmod(fd, existing->st_mode & 07777);
}

void ReplaceRegularFile(const std::string& path, const std::string& final,
                        const struct stat* existing, std::string_view bytes) {
  if (existing != nullptr && gFileCalls.faccessat(AT_FDCWD, final.c_str(), W_OK, AT_EACCESS) != 0) {
    Fail(path, "cannot write", errno);
  }
  // A short name of its own: the output's name with more letters would be
  // too long for a name of up to 255 bytes.
  Temporary temporary(DirectoryOf(final) + "/.loadgraph-plot.XXXXXX");
  const int fd = temporary.fd();
  if (fd < 0)
    Fail(path, "cannot create a temporary file in " + ShownText(DirectoryOf(final)), errno);
  try {
    TakeOwnerAndMode(fd, existing);
    WriteBytes(fd, bytes, path);
    // On the disk before the rename, so that a crash cannot leave an empty
    // file in place of the old one.
    if (gFileCalls.fsync(fd) != 0) Fail(path, "cannot write", errno);
    if (temporary.Close() != 0) Fail(path, "cannot write", errno);
    if (gFileCalls.rename(temporary.path().c_str(), final.c_str()) != 0) {
      Fail(path, "cannot replace", errno);
    }
  } catch (const PlotError& failure) {
    const int error = temporary.Remove();
    if (error == 0) throw;
    throw PlotError(std::string(failure.what()) + "; cannot remove the temporary file " +
                    ShownText(temporary.path()) + ": " + std::strerror(error));
  }
  temporary.Keep();
}

void WriteInPlace(const std::string& path, int flags, std::string_view bytes) {
  const int fd = gFileCalls.open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | flags, 0);
  if (fd < 0) Fail(path, "cannot open", errno);
  try {
    WriteBytes(fd, bytes, path);
  } catch (...) {
    gFileCalls.close(fd);
    throw;
  }
  if (gFileCalls.close(fd) != 0) Fail(path, "cannot write", errno);
}

void WriteOutputFile(const std::string& path, std::string_view bytes) {
  struct stat existing;
  if (gFileCalls.stat(path.c_str(), &existing) != 0) {
    if (errno != ENOENT) Fail(path, "cannot write", errno);
    // A link to nothing is not followed to make a file where it points,
    // perhaps in another folder.
    struct stat link;
    if (gFileCalls.lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      throw PlotError(ShownText(path) +
                      ": cannot write: the name is a symbolic link to a file that does not exist");
    }
    ReplaceRegularFile(path, Resolve(path).final, nullptr, bytes);
    return;
  }
  // A device, a FIFO or a terminal is written, never replaced: a rename
  // over /dev/full would put a file in the device's place.
  if (!S_ISREG(existing.st_mode)) return WriteInPlace(path, 0, bytes);
  const std::string final = Resolve(path).final;
  struct stat named;
  if (gFileCalls.lstat(final.c_str(), &named) == 0 && SameFile(named, existing)) {
    return ReplaceRegularFile(path, final, &existing, bytes);
  }
  // A file reached through a link of /proc that names no path of its own
  // (another process's descriptor on a deleted file) has no folder to
  // rename in.
  WriteInPlace(path, O_TRUNC, bytes);
}

// The descriptor that the output's name stands for, if any: one named
// through the folder of descriptors, or standard output or error when the
// name is another name of their file.
OutputTarget TargetOf(const std::string& path) {
  if (const std::optional<int> descriptor = Resolve(path).descriptor) return {path, *descriptor};
  struct stat named;
  if (gFileCalls.stat(path.c_str(), &named) == 0) {
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
      struct stat open;
      if (fstat(stream, &open) == 0 && SameFile(open, named)) return {path, stream};
    }
  }
  return {path, -1};
}

// Checked before any report is opened, so that the descriptor is the
// caller's and not one that the run opened since.
void CheckWritable(const OutputTarget& target) {
  const int flags = fcntl(target.descriptor, F_GETFL);
  if (flags < 0 || (flags & O_PATH) != 0 || (flags & O_ACCMODE) == O_RDONLY) {
    Fail(target.name, "cannot write", EBADF);
  }
}

}  // namespace

// A character device such as a terminal, or a socket, is read and then
// written in turn; any other file
// that is both a report and the output would be written over (a FIFO would
// wait for its own writer).
void RefuseAnInput(const OutputTarget& target, const std::vector<std::string>& reports,
                   std::string_view noun) {
  struct stat output;
  const int found = target.descriptor >= 0 ? fstat(target.descriptor, &output)
                                           : gFileCalls.stat(target.name.c_str(), &output);
  if (found != 0 || S_ISCHR(output.st_mode) || S_ISSOCK(output.st_mode)) return;
  for (const std::string& report : reports) {
    const bool standard = report == "-";
    struct stat input;
    if ((standard ? fstat(STDIN_FILENO, &input) : gFileCalls.stat(report.c_str(), &input)) == 0 &&
        SameFile(input, output)) {
      throw PlotError(ShownText(target.name) + ": cannot write over the " + std::string(noun) +
                      " " + (standard ? std::string("on standard input") : ShownText(report)) +
                      " (the same file)");
    }
  }
}

bool StandardOutputIsTerminal() {
  return isatty(STDOUT_FILENO) == 1;
}

void IgnoreFileSizeSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

void RefuseTerminal(std::string_view what) {
  throw PlotError("standard output is a terminal: name the " + std::string(what) +
                  "'s file with -o FILE");
}

void WriteStandardOutput(std::string_view bytes) {
  WriteBytes(STDOUT_FILENO, bytes, "standard output");
}

OutputTarget ChooseOutput(const std::optional<std::string>& path,
                          const std::vector<std::string>& reports) {
  const OutputTarget target =
      path ? TargetOf(*path) : OutputTarget{"standard output", STDOUT_FILENO};
  if (target.descriptor >= 0) CheckWritable(target);
  RefuseAnInput(target, reports, "report");
  return target;
}

void WriteOutput(const OutputTarget& target, std::string_view bytes) {
  if (target.descriptor >= 0) return WriteBytes(target.descriptor, bytes, target.name);
  WriteOutputFile(target.name, bytes);
}

}  // namespace loadgraph::plot
