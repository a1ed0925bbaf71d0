#include "console/units/unit_connect.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/units/device_names.h"
#include "console/units/new_report_file.h"
#include "console/units/platform.h"
#include "console/units/record_layer.h"
#include "console/units/report_name.h"
#include "console/units/run_diagnostic.h"

namespace loadgraph {
namespace {

// What is being connected: the channel's name and the failure path.
struct Connection {
  char name[kNameRoom];
  std::size_t length;
};

[[noreturn]] void Refuse(const Connection& connection, const Failure& failure) {
  StopRun(Statement::open, connection.name, connection.length, failure);
}

UnitEntry* FreeEntry() {
  for (UnitEntry& entry : Console().table) {
    if (!entry.used) return &entry;
  }
  return nullptr;
}

bool IsNullDevice(const struct stat& status) {
  return S_ISCHR(status.st_mode) && status.st_rdev == makedev(1, 3);
}

// Notes the file's identity; a file already connected to another unit
// (the null device excepted) stops the run.
void TakeIdentity(const Connection& connection, UnitChannel& channel) {
  struct stat status;
  if (gPlatform.fstat(channel.handle, &status) != 0) return;
  channel.regularFile = S_ISREG(status.st_mode);
  if (IsNullDevice(status)) return;
  for (const UnitEntry& entry : Console().table) {
    if (entry.used && entry.channel.hasIdentity && entry.channel.device == status.st_dev &&
        entry.channel.inode == status.st_ino) {
      gPlatform.close(channel.handle);
      Refuse(connection, kAlreadyConnected);
    }
  }
  channel.hasIdentity = true;
  channel.device = status.st_dev;
  channel.inode = status.st_ino;
}

void OpenDevice(const Connection& connection, const char* path, UnitChannel& channel) {
  const int fd = gPlatform.open(path, O_RDWR | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) Refuse(connection, DeviceOpenFailure(errno));
  channel.handle = fd;
  channel.ownsHandle = true;
  TakeIdentity(connection, channel);
}

// The print command takes the report on its standard input, as UTF-8.
void StartPrinter(const Connection& connection, UnitChannel& channel) {
  int ends[2];
  if (gPlatform.pipe2(ends, O_CLOEXEC) != 0) Refuse(connection, OpenFailure(errno));
  pid_t pid = 0;
  const int failure = gPlatform.spawnPrinter(&pid, ends[0], Console().environment);
  gPlatform.close(ends[0]);
  if (failure != 0) {
    gPlatform.close(ends[1]);
    Refuse(connection, PrinterStartFailure(failure));
  }
  // A print command that stops reading makes a write fail with its
  // diagnostic instead of ending this program without a word.
  gPlatform.ignoreBrokenPipe();
  channel.handle = ends[1];
  channel.ownsHandle = true;
  channel.alwaysUtf8 = true;
  channel.printer = pid;
}

// The standard stream (output first, then error) that already writes the
// named file, or -1.
int StreamWriting(const struct stat& named) {
  for (const int fd : {kStdout, kStderr}) {
    struct stat status;
    if (gPlatform.fstat(fd, &status) == 0 && status.st_dev == named.st_dev &&
        status.st_ino == named.st_ino) {
      return fd;
    }
  }
  return -1;
}

// The report goes on in the screen's own file: the screen's open line is
// ended first, as the end of the run would have ended it, so that the
// report begins on a line of its own and the screen owes no line end after
// it.
void EndScreenLine() {
  UnitChannel& screen = Console().screen;
  if (!screen.lineOpen || screen.failed) return;
  screen.lineOpen = false;
  screen.continueLine = false;
  const int error = SendOnDevice(screen, "\r\n", 2);
  if (error != 0) StopWriting(screen, error);
}

// A name for the file a standard stream already writes (/dev/stdout, a
// path of the file that standard output appends to): opening it again
// would cut the file and write it from its start over what the stream has
// written, so the report is written through the stream itself, behind
// what it holds, and nothing is cut.
void WriteThroughStream(int fd, UnitChannel& channel) {
  if (fd == kStdout) EndScreenLine();
  channel.handle = fd;
  channel.ownsHandle = false;
  channel.awaitingFirstWrite = false;
}

// An existing name: a regular file is opened for reading and writing, or
// for writing only when its mode refuses reading; anything else (a FIFO, a
// device, a socket) for writing only, so that a FIFO waits for its reader
// as the shell's ">" does instead of being read by this program itself.
int OpenExisting(const char* name, bool regular) {
  constexpr int kCommon = O_NOCTTY | O_CLOEXEC;
  if (!regular) return gPlatform.open(name, O_WRONLY | kCommon, 0);
  const int fd = gPlatform.open(name, O_RDWR | kCommon, 0);
  if (fd >= 0 || errno != EACCES) return fd;
  return gPlatform.open(name, O_WRONLY | kCommon, 0);
}

// A name whose file is missing, yet cannot be created because the name is
// taken: a symbolic link to nothing.
bool IsDanglingLink(const char* name) {
  struct stat link;
  struct stat target;
  return gPlatform.lstat(name, &link) == 0 && S_ISLNK(link.st_mode) &&
         gPlatform.stat(name, &target) != 0;
}

// Creates a missing file; the creation fails if a file of that name exists
// by then, and a name taken by a symbolic link to nothing is refused as
// what it is.
int CreateFile(const Connection& connection) {
  const int fd =
      gPlatform.open(connection.name, O_RDWR | O_NOCTTY | O_CLOEXEC | O_CREAT | O_EXCL, 0666);
  if (fd < 0 && errno == EEXIST) {
    if (IsDanglingLink(connection.name)) Refuse(connection, kDanglingLink);
    errno = EEXIST;  // the look at the link must not change the failure
  }
  return fd;
}

void Adopt(const Connection& connection, UnitChannel& channel, int fd) {
  channel.handle = fd;
  channel.ownsHandle = true;
  TakeIdentity(connection, channel);
}

// A missing file is made as a new file beside its name and takes the name
// when the report is complete; in a folder that takes no such file it is
// created under its name at once (read and write for all, the umask
// applying). An existing regular file is replaced by a new file likewise,
// or else emptied at the first write of the run; other files are written
// in place.
void OpenDiskFile(const Connection& connection, UnitChannel& channel) {
  struct stat named;
  int fd = -1;
  if (gPlatform.stat(connection.name, &named) == 0) {
    const int stream = StreamWriting(named);
    if (stream >= 0) {
      WriteThroughStream(stream, channel);
      TakeIdentity(connection, channel);
      return;
    }
    fd = OpenExisting(connection.name, S_ISREG(named.st_mode));
    if (fd >= 0) {
      Adopt(connection, channel, fd);
      if (channel.regularFile && !ReplaceThroughNewFile(connection.name, channel)) {
        channel.awaitingFirstWrite = true;
      }
      return;
    }
  }
  if (fd < 0 && errno == ENOENT) {
    if (IsDanglingLink(connection.name)) Refuse(connection, kDanglingLink);
    if (TakeNameThroughNewFile(connection.name, connection.length, channel)) {
      TakeIdentity(connection, channel);
      return;
    }
    fd = CreateFile(connection);
    channel.createdByRun = fd >= 0;
  }
  if (fd < 0) Refuse(connection, OpenFailure(errno));
  Adopt(connection, channel, fd);
}

}  // namespace

UnitChannel& ConnectUnitTo(std::int16_t unit, const char* name, std::size_t length) {
  const DeviceMatch match = MatchDeviceName(name, length);
  Connection connection;
  connection.length = match.nameLength;
  std::memcpy(connection.name, match.name, connection.length);
  connection.name[connection.length] = '\0';
  UnitEntry* entry = FreeEntry();
  if (entry == nullptr) Refuse(connection, kUnitTableFull);
  // A zero byte ends the name before its length.
  if (strnlen(connection.name, connection.length) != connection.length) {
    Refuse(connection, kZeroByteInName);
  }
  const ChannelKind kind =
      match.target == DeviceTarget::none ? ChannelKind::file : ChannelKind::device;
  UnitChannel& channel = entry->channel;
  ResetChannel(channel, connection.name, connection.length, kind, -1);
  switch (match.target) {
    case DeviceTarget::screen:
      channel.routedToScreen = true;
      channel.handle = kStdout;
      break;
    case DeviceTarget::standardError:
      channel.handle = kStderr;
      channel.terminalOutput = gPlatform.isatty(kStderr) != 0;
      break;
    case DeviceTarget::printer:
      StartPrinter(connection, channel);
      break;
    case DeviceTarget::openedByName:
      OpenDevice(connection, match.path, channel);
      break;
    case DeviceTarget::none:
      OpenDiskFile(connection, channel);
      break;
  }
  entry->unit = unit;
  entry->used = true;
  return channel;
}

UnitChannel& ConnectUnit(std::int16_t unit) {
  char name[kNameRoom];
  std::size_t length = 0;
  TakeUnitName(unit, name, length);
  return ConnectUnitTo(unit, name, length);
}

}  // namespace loadgraph
