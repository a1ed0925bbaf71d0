#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

namespace loadgraph {

enum class ChannelKind : std::uint8_t { device, file };

inline constexpr std::size_t kDeviceRecordSize = 132;
inline constexpr std::size_t kFileBlockSize = 1024;
// A device record is kept behind room for the bytes sent in front of it, so
// that both leave in one write.
inline constexpr std::size_t kFrontRoom = 8;
// A name is at most 81 bytes (an answer to the file-name question), plus the
// zero byte the system wants behind it.
inline constexpr std::size_t kNameRoom = 82;
// The name a report is written under until it takes its own: ".loadgraph-"
// and eight letters hard to guess.
inline constexpr std::size_t kTemporaryNameRoom = 20;
// The last part of a path, as a folder holds it, with its zero byte.
inline constexpr std::size_t kPartRoom = 256;

// The state of one connection.
struct UnitChannel {
  char name[kNameRoom];
  std::uint8_t nameLength;
  ChannelKind kind;
  bool lineOpen;
  bool continueLine;
  bool routedToScreen;
  // The handle is a terminal written by this program (standard output or
  // standard error): its bytes are converted when the locale wants UTF-8.
  bool terminalOutput;
  // Every byte is converted to UTF-8 (the print command's input).
  bool alwaysUtf8;
  // The handle was opened by this channel and is closed with it.
  bool ownsHandle;
  // A file not yet written in this run; its first write empties it when it
  // is a regular file.
  bool awaitingFirstWrite;
  bool regularFile;
  // The file did not exist before this run made it.
  bool createdByRun;
  // The device or file identity, for telling a second connection of one file.
  bool hasIdentity;
  // A write has failed and been reported: nothing more is sent.
  bool failed;
  // Device kind: the first piece of the current record has been sent.
  bool pieceSent;
  // A regular file whose report is written to a new file of the same
  // folder, which takes the file's name only when the report is complete:
  // replacing the old file of that name, or taking a name still free.
  bool viaTemporary;
  bool replacing;
  // The folder both names are in, open for the calls that take them; the
  // note that has a signal remove the new file.
  int folder;
  int removal;
  // The old file's mode and owner, which the new one takes.
  mode_t oldMode;
  uid_t oldOwner;
  gid_t oldGroup;
  // The folder's identity, for telling a second connection of a name still
  // free.
  dev_t folderDevice;
  ino_t folderInode;
  char temporaryName[kTemporaryNameRoom];
  char finalName[kPartRoom];
  int handle;
  pid_t printer;
  dev_t device;
  ino_t inode;
  std::size_t position;
  // File kind: bytes in the block; device kind: bytes of the record kept
  // behind kFrontRoom.
  char buffer[kFrontRoom + kFileBlockSize];
};

inline constexpr std::size_t kUnitTableSize = 20;

struct UnitEntry {
  bool used;
  std::int16_t unit;
  UnitChannel channel;
};

// The line buffer of the keyboard and how to refill it.
struct KeyboardLine {
  // The channel whose flags a read looks at and clears: the shared console
  // channel, or the keyboard's own.
  UnitChannel* channel;
  bool terminal;
  bool shared;
  // A terminal line too long for one read: its tail still waits in the
  // terminal.
  bool lineUnfinished;
  std::size_t position;
  // Index of the last valid byte plus one (0 when empty).
  std::size_t end;
  // Redirected input: the last byte delivered was no LF, so the end of
  // input still owes the line its line end.
  bool insideLine;
  // Bytes 26 and 0 that ended a read, kept to come first in the next one.
  std::size_t heldCount;
  char held[kDeviceRecordSize];
  char buffer[kDeviceRecordSize];
};

// Everything the console layer keeps for one run. Zero at program start.
struct ConsoleState {
  bool started;
  bool localeChecked;
  bool utf8Locale;
  bool ending;
  // A diagnostic has stopped the run: its reports are not complete, and no
  // new file takes the name of an old one.
  bool stopped;
  int argc;
  char** argv;
  char** environment;
  int nextArgument;
  UnitChannel screen;
  // The keyboard's channel when the screen and the keyboard are separate.
  UnitChannel keyboardChannel;
  KeyboardLine keyboard;
  UnitEntry table[kUnitTableSize];
};

ConsoleState& Console();

// The channel for a write on a unit, or null when the unit is unconnected.
UnitChannel* ChannelForWrite(std::int16_t unit);

// Fills a channel record for a connection: the flags clear, the name copied.
void ResetChannel(UnitChannel& channel, const char* name, std::size_t nameLength, ChannelKind kind,
                  int handle);

}  // namespace loadgraph
