#include "console/units/new_report_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/removal_on_signal.h"
#include "console/units/platform.h"

namespace loadgraph {
namespace {

bool SameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

int OpenFolder(const char* path) {
  return gPlatform.open(path, O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
}

// ".loadgraph-" and eight letters hard to guess, so that nobody can make
// the name first in a shared folder.
bool MakeTemporaryName(char (&name)[kTemporaryNameRoom]) {
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  constexpr char kStem[] = ".loadgraph-";
  constexpr std::size_t kRandom = kTemporaryNameRoom - sizeof kStem;
  unsigned char bits[kRandom];
  if (gPlatform.getrandom(bits, sizeof bits) != static_cast<ssize_t>(sizeof bits)) return false;
  std::memcpy(name, kStem, sizeof kStem - 1);
  for (std::size_t i = 0; i < kRandom; ++i) {
    name[sizeof kStem - 1 + i] = kLetters[bits[i] % (sizeof kLetters - 1)];
  }
  name[kTemporaryNameRoom - 1] = '\0';
  return true;
}

// Makes the new file in the folder, noted for removal on a signal before it
// exists, so that no signal finds it unnoted. The channel writes it from
// now on; its old handle is the caller's.
bool StartNewFile(UnitChannel& channel, int folder, const char* finalName, mode_t mode) {
  const RemovalCalls calls = {gPlatform.unlinkat, gPlatform.sigaction};
  struct stat folderStatus;
  const std::size_t length = strnlen(finalName, kPartRoom);
  if (length >= kPartRoom || gPlatform.fstat(folder, &folderStatus) != 0) return false;
  // Letters already taken are tried again, a few times.
  for (int attempt = 0; attempt < 16; ++attempt) {
    char name[kTemporaryNameRoom];
    if (!MakeTemporaryName(name)) return false;
    const int removal = RemoveOnSignal(calls, folder, name, 0);
    if (removal < 0) return false;
    const int fd =
        gPlatform.openat(folder, name, O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
    if (fd >= 0) {
      channel.handle = fd;
      channel.ownsHandle = true;
      channel.viaTemporary = true;
      channel.folder = folder;
      channel.removal = removal;
      channel.folderDevice = folderStatus.st_dev;
      channel.folderInode = folderStatus.st_ino;
      std::memcpy(channel.temporaryName, name, sizeof name);
      std::memcpy(channel.finalName, finalName, length + 1);
      return true;
    }
    ForgetRemoval(removal);
    if (errno != EEXIST) return false;
  }
  return false;
}

// In a sticky folder (/tmp) only the owner of a file or of the folder may
// put another file in its place; anyone else writes it in place.
bool ReplacementRefused(int folder, const struct stat& old) {
  struct stat status;
  if (gPlatform.fstat(folder, &status) != 0) return true;
  if ((status.st_mode & S_ISVTX) == 0) return false;
  const uid_t user = gPlatform.geteuid();
  return user != 0 && old.st_uid != user && status.st_uid != user;
}

// Splits a path into its folder (written over the path) and its last part.
// The slash is looked for here rather than by strrchr, whose first call
// would cost more than the search.
const char* SplitLastPart(char* path, const char*& folder) {
  char* slash = nullptr;
  for (char* at = path; *at != '\0'; ++at) {
    if (*at == '/') slash = at;
  }
  if (slash == nullptr) {
    folder = ".";
    return path;
  }
  *slash = '\0';
  folder = slash == path ? "/" : path;
  return slash + 1;
}

// The owner first: a change of owner clears the set-user-ID bits that the
// mode then gives back. An owner the system refuses (only a privileged
// user may give a file away) leaves the new file the writer's, with the old
// group where the writer may keep it.
void TakeOwnerAndMode(const UnitChannel& channel) {
  struct stat status;
  if (gPlatform.fstat(channel.handle, &status) == 0 &&
      (status.st_uid != channel.oldOwner || status.st_gid != channel.oldGroup) &&
      gPlatform.fchown(channel.handle, channel.oldOwner, channel.oldGroup) != 0) {
    gPlatform.fchown(channel.handle, static_cast<uid_t>(-1), channel.oldGroup);
  }
  gPlatform.fchmod(channel.handle, channel.oldMode & 07777);
}

// The complete report on the disk and under its name: 0, or the errno
// value of the call that failed.
int PutInPlace(UnitChannel& channel) {
  if (channel.replacing) TakeOwnerAndMode(channel);
  // On the disk before the rename, so that a crash cannot leave an empty
  // file in the old one's place. A file system that keeps nothing to sync
  // says EINVAL.
  if (gPlatform.fsync(channel.handle) != 0 && errno != EINVAL && errno != EINTR) return errno;
  channel.ownsHandle = false;
  if (gPlatform.close(channel.handle) != 0 && errno != EINTR) return errno;
  const int renamed =
      channel.replacing
          ? gPlatform.renameat(channel.folder, channel.temporaryName, channel.folder,
                               channel.finalName)
          : gPlatform.renameNoReplace(channel.folder, channel.temporaryName, channel.finalName);
  return renamed == 0 ? 0 : errno;
}

// Another unit that awaits the same name still free in the same folder.
bool AwaitedElsewhere(int folder, const char* part) {
  struct stat status;
  if (gPlatform.fstat(folder, &status) != 0) return false;
  for (const UnitEntry& entry : Console().table) {
    const UnitChannel& other = entry.channel;
    if (entry.used && other.viaTemporary && !other.replacing &&
        other.folderDevice == status.st_dev && other.folderInode == status.st_ino &&
        std::strcmp(other.finalName, part) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool ReplaceThroughNewFile(const char* name, UnitChannel& channel) {
  struct stat old;
  struct stat named;
  if (gPlatform.fstat(channel.handle, &old) != 0 || gPlatform.lstat(name, &named) != 0) {
    return false;
  }
  // A name that is no link is in its own folder, whatever links lead to the
  // folder; a link's file is found with every link followed.
  char path[PATH_MAX];
  static_assert(kNameRoom <= PATH_MAX, "a unit's name fits the path");
  if (!S_ISLNK(named.st_mode)) {
    std::memcpy(path, name, strnlen(name, kNameRoom - 1) + 1);
  } else if (gPlatform.realpath(name, path) == nullptr) {
    return false;
  }
  const char* folderPath = nullptr;
  const char* part = SplitLastPart(path, folderPath);
  const int folder = OpenFolder(folderPath);
  if (folder < 0) return false;
  struct stat reached;
  const int oldHandle = channel.handle;
  if (gPlatform.fstatat(folder, part, &reached, AT_SYMLINK_NOFOLLOW) != 0 ||
      !SameFile(reached, old) || ReplacementRefused(folder, old) ||
      !StartNewFile(channel, folder, part, 0600)) {
    gPlatform.close(folder);
    return false;
  }
  gPlatform.close(oldHandle);
  channel.replacing = true;
  channel.oldMode = old.st_mode;
  channel.oldOwner = old.st_uid;
  channel.oldGroup = old.st_gid;
  return true;
}

bool TakeNameThroughNewFile(const char* name, std::size_t length, UnitChannel& channel) {
  char path[kNameRoom];
  std::memcpy(path, name, length + 1);
  const char* folderPath = nullptr;
  const char* part = SplitLastPart(path, folderPath);
  if (*part == '\0') return false;
  const int folder = OpenFolder(folderPath);
  if (folder < 0) return false;
  if (AwaitedElsewhere(folder, part)) {
    gPlatform.close(folder);
    StopRun(Statement::open, name, length, kAlreadyConnected);
  }
  if (!StartNewFile(channel, folder, part, 0666)) {
    gPlatform.close(folder);
    return false;
  }
  return true;
}

bool FinishNewFile(UnitChannel& channel, Failure& failure) {
  // A run that a diagnostic stopped, on any unit, has no complete report.
  const bool complete = !channel.failed && !Console().stopped;
  const int error = complete ? PutInPlace(channel) : 0;
  if (channel.ownsHandle) gPlatform.close(channel.handle);
  channel.ownsHandle = false;
  if (!complete || error != 0) {
    gPlatform.unlinkat(channel.folder, channel.temporaryName, 0);
  }
  // The run ends next.
  ForgetRemovalBeforeExit(channel.removal);
  gPlatform.close(channel.folder);
  channel.viaTemporary = false;
  if (error == 0) return true;
  // A name taken meanwhile is the race of a creation.
  failure = error == EEXIST && !channel.replacing ? OpenFailure(EEXIST) : WriteFailure(error);
  return false;
}

}  // namespace loadgraph
