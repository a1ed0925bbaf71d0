#include "console/units/units.h"

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "console/units/keyboard_channel.h"
#include "console/units/platform.h"
#include "console/units/record_layer.h"
#include "console/units/run_diagnostic.h"
#include "console/units/unit_connect.h"
#include "console/units/unit_table.h"

namespace loadgraph {
namespace {

// Zero at program start, as the run needs it; no code runs to make it so.
ConsoleState gConsole;

}  // namespace

ConsoleState& Console() {
  return gConsole;
}

void ResetChannel(UnitChannel& channel, const char* name, std::size_t nameLength, ChannelKind kind,
                  int handle) {
  std::memset(&channel, 0, offsetof(UnitChannel, buffer));
  std::memcpy(channel.name, name, nameLength);
  channel.name[nameLength] = '\0';
  channel.nameLength = static_cast<std::uint8_t>(nameLength);
  channel.kind = kind;
  channel.handle = handle;
}

void StartConsole(int argc, char** argv, char** environment) {
  // A second start (in a test) begins again from the zero state.
  if (gConsole.started) std::memset(&gConsole, 0, sizeof gConsole);
  gConsole.started = true;
  gConsole.argc = argc;
  gConsole.argv = argv;
  gConsole.environment = environment;
  gConsole.nextArgument = 1;
  // A report beyond the limit on file sizes then fails with its diagnostic,
  // and a file this run created is removed, instead of the process being
  // killed with the report cut short.
  gPlatform.ignoreFileSizeSignal();
  const bool inputTerminal = gPlatform.isatty(kStdin) != 0;
  const bool outputTerminal = gPlatform.isatty(kStdout) != 0;
  ResetChannel(gConsole.screen, "CON", 3, ChannelKind::device, kStdout);
  gConsole.screen.terminalOutput = outputTerminal;
  KeyboardLine& keyboard = gConsole.keyboard;
  keyboard.terminal = inputTerminal;
  keyboard.shared = inputTerminal && outputTerminal;
  if (keyboard.shared) {
    keyboard.channel = &gConsole.screen;
  } else {
    ResetChannel(gConsole.keyboardChannel, "CON", 3, ChannelKind::device, kStdout);
    gConsole.keyboardChannel.terminalOutput = outputTerminal;
    keyboard.channel = &gConsole.keyboardChannel;
  }
}

UnitChannel* ChannelForWrite(std::int16_t unit) {
  for (UnitEntry& entry : gConsole.table) {
    if (entry.used && entry.unit == unit) {
      return entry.channel.routedToScreen ? &gConsole.screen : &entry.channel;
    }
  }
  if (unit == ConsoleUnit || unit == ScreenUnit) return &gConsole.screen;
  if (unit == KeyboardUnit) return gConsole.keyboard.channel;
  return nullptr;
}

RecordSink BeginOutput(std::int16_t unit) {
  if (!gConsole.started) StartConsole(0, nullptr);
  UnitChannel* channel = ChannelForWrite(unit);
  if (channel == nullptr) {
    UnitChannel& connected = ConnectUnit(unit);
    channel = connected.routedToScreen ? &gConsole.screen : &connected;
  }
  if (channel->awaitingFirstWrite) {
    // The report replaces what the file held; only a regular file can be cut.
    channel->awaitingFirstWrite = false;
    if (channel->regularFile && gPlatform.ftruncate(channel->handle, 0) != 0) {
      StopWriting(*channel, errno);
    }
  }
  return RecordSinkFor(*channel);
}

KeyboardReader KeyboardFor(std::int16_t unit) {
  if (!gConsole.started) StartConsole(0, nullptr);
  for (const UnitEntry& entry : gConsole.table) {
    if (entry.used && entry.unit == unit) {
      return entry.channel.routedToScreen ? KeyboardReaderFor(gConsole.keyboard)
                                          : FailingKeyboardReader();
    }
  }
  if (unit == ConsoleUnit || unit == KeyboardUnit || unit == ScreenUnit) {
    return KeyboardReaderFor(gConsole.keyboard);
  }
  return FailingKeyboardReader();
}

int WriteToStandardOutput(const char* bytes, std::size_t length) {
  return WriteAll(kStdout, bytes, length);
}

void WriteToStandardError(const char* bytes, std::size_t length) {
  WriteAll(kStderr, bytes, length);
}

}  // namespace loadgraph
