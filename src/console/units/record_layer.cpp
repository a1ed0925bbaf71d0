#include "console/units/record_layer.h"

#include <cstring>

#include "console/cp866.h"
#include "console/units/platform.h"
#include "console/units/run_diagnostic.h"

namespace loadgraph {
namespace {

// Room for the bytes in front of a record and a whole record, converted.
char gConverted[kUtf8PerByte * (kFrontRoom + kDeviceRecordSize)];

// A locale that cannot be set (its name is not generated on this machine,
// as often in containers and over ssh) is taken by its name, as other
// terminal programs take it: the first of LC_ALL, LC_CTYPE and LANG that is
// not empty wants UTF-8 when it says "UTF-8" or "utf8", in any case.
bool LocaleNameWantsUtf8() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* name = gPlatform.getenv(variable);
    if (name == nullptr || *name == '\0') continue;
    return strcasestr(name, "UTF-8") != nullptr || strcasestr(name, "utf8") != nullptr;
  }
  return false;
}

// Whether the terminal's locale wants UTF-8. Asked once, and only when a
// terminal is about to be written, because reading the locale costs time at
// the start of every run.
bool TerminalWantsUtf8() {
  ConsoleState& console = Console();
  if (!console.localeChecked) {
    console.localeChecked = true;
    // A locale that cannot be set is taken by its name.
    const char* codeset = gPlatform.localeCodeset();
    console.utf8Locale =
        codeset != nullptr ? std::strcmp(codeset, "UTF-8") == 0 : LocaleNameWantsUtf8();
  }
  return console.utf8Locale;
}

char* DeviceRecord(UnitChannel& channel) {
  return channel.buffer + kFrontRoom;
}

// Sends the record held so far: the first piece of a record with the bytes
// its first character chooses (or whole, behind a no-advance record), every
// later piece as it stands.
void SendPiece(UnitChannel& channel) {
  char* record = DeviceRecord(channel);
  char* start = record;
  std::size_t length = channel.position;
  if (!channel.pieceSent) {
    channel.pieceSent = true;
    if (channel.continueLine) {
      channel.continueLine = false;
    } else {
      const ControlBytes control = ControlFor(record[0], channel.lineOpen);
      ++start;
      --length;
      start -= control.length;
      std::memcpy(start, control.bytes, control.length);
      length += control.length;
    }
  }
  channel.position = 0;
  if (length == 0) return;
  const int error = SendOnDevice(channel, start, length);
  if (error != 0) StopWriting(channel, error);
  channel.lineOpen = true;
}

void DeviceAppend(void* target, const char* text, std::size_t length) {
  auto& channel = *static_cast<UnitChannel*>(target);
  if (channel.failed) return;
  while (length > 0) {
    if (channel.position == kDeviceRecordSize) SendPiece(channel);
    std::size_t take = kDeviceRecordSize - channel.position;
    if (take > length) take = length;
    std::memcpy(DeviceRecord(channel) + channel.position, text, take);
    channel.position += take;
    text += take;
    length -= take;
  }
}

void DeviceEnd(void* target, bool advance) {
  auto& channel = *static_cast<UnitChannel*>(target);
  if (channel.failed) return;
  // An empty record is a record of one blank.
  if (!channel.pieceSent && channel.position == 0) {
    DeviceRecord(channel)[0] = ' ';
    channel.position = 1;
  }
  SendPiece(channel);
  channel.pieceSent = false;
  channel.lineOpen = true;
  channel.continueLine = !advance;
}

// A piece that fills the block: written a block at a time. Kept apart from
// the common case so that FileAppend itself stays a leaf.
[[gnu::noinline]] void FileAppendFilling(UnitChannel& channel, const char* text,
                                         std::size_t length) {
  while (length > 0) {
    std::size_t take = kFileBlockSize - channel.position;
    if (take > length) take = length;
    std::memcpy(channel.buffer + channel.position, text, take);
    channel.position += take;
    text += take;
    length -= take;
    if (channel.position == kFileBlockSize) {
      const int error = FlushFileBlock(channel);
      if (error != 0) StopWriting(channel, error);
    }
  }
}

void FileAppend(void* target, const char* text, std::size_t length) {
  auto& channel = *static_cast<UnitChannel*>(target);
  if (channel.failed) return;
  // Most pieces fall inside the block without filling it.
  if (length < kFileBlockSize - channel.position) {
    std::memcpy(channel.buffer + channel.position, text, length);
    channel.position += length;
    return;
  }
  FileAppendFilling(channel, text, length);
}

void FileEnd(void* target, bool advance) {
  if (advance) FileAppend(target, "\r\n", 2);
}

}  // namespace

ControlBytes ControlFor(char first, bool lineOpen) {
  switch (first) {
    case '1':
      return {"\r\n\f\b \r", 6};
    case '0':
      return lineOpen ? ControlBytes{"\r\n\r\n", 4} : ControlBytes{"\r\n", 2};
    case '+':
      return {"\r", 1};
    default:
      return lineOpen ? ControlBytes{"\r\n", 2} : ControlBytes{"", 0};
  }
}

int SendOnDevice(UnitChannel& channel, const char* bytes, std::size_t length) {
  if (channel.alwaysUtf8 || (channel.terminalOutput && TerminalWantsUtf8())) {
    const std::size_t converted = Cp866ToUtf8(bytes, length, gConverted);
    return WriteAll(channel.handle, gConverted, converted);
  }
  return WriteAll(channel.handle, bytes, length);
}

int FlushFileBlock(UnitChannel& channel) {
  const std::size_t length = channel.position;
  channel.position = 0;
  if (length == 0) return 0;
  return WriteAll(channel.handle, channel.buffer, length);
}

RecordSink RecordSinkFor(UnitChannel& channel) {
  if (channel.kind == ChannelKind::file) return {&channel, &FileAppend, &FileEnd};
  return {&channel, &DeviceAppend, &DeviceEnd};
}

}  // namespace loadgraph
