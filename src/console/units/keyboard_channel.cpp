#include "console/units/keyboard_channel.h"

#include <cstring>

#include "console/units/platform.h"
#include "console/units/record_layer.h"
#include "console/units/run_diagnostic.h"

namespace loadgraph {
namespace {

constexpr char kCtrlZ = 26;

bool HeldBack(char byte) {
  return byte == kCtrlZ || byte == 0;
}

void DropLine(KeyboardLine& keyboard) {
  keyboard.position = keyboard.end;
}

// A terminal line typed with Ctrl-Z just in front of its line end (LF, or
// CR LF) ends the input.
bool CtrlZBeforeLineEnd(const char* line, std::size_t length) {
  if (length >= 2 && line[length - 1] == '\n') {
    if (line[length - 2] == kCtrlZ) return true;
    if (length >= 3 && line[length - 2] == '\r' && line[length - 3] == kCtrlZ) return true;
  }
  return false;
}

void BeginInputOn(void* source) {
  auto& keyboard = *static_cast<KeyboardLine*>(source);
  UnitChannel& channel = *keyboard.channel;
  if (!channel.lineOpen) return;
  if (channel.continueLine) {
    channel.continueLine = false;
  } else if (!channel.failed) {
    const int error = SendOnDevice(channel, "\r\n", 2);
    if (error != 0) StopWriting(channel, error);
  }
  DropLine(keyboard);
}

int NextCharOn(void* source) {
  auto& keyboard = *static_cast<KeyboardLine*>(source);
  if (keyboard.position >= keyboard.end) {
    const ReadStatus status = ReadKeyboardLine(keyboard);
    if (status != kReadDone) return status;
  }
  return static_cast<unsigned char>(keyboard.buffer[keyboard.position++]);
}

void StepBackOn(void* source) {
  auto& keyboard = *static_cast<KeyboardLine*>(source);
  if (keyboard.position > 0) --keyboard.position;
}

// A terminal read holds one line, so the rest of the buffer is the rest of
// the line; redirected input holds many lines and is taken up to its LF.
// Skips what is left of a redirected line, its LF included.
void SkipRestOfLine(KeyboardLine& keyboard) {
  for (;;) {
    if (keyboard.position >= keyboard.end && ReadKeyboardLine(keyboard) != kReadDone) return;
    if (keyboard.buffer[keyboard.position++] == '\n') return;
  }
}

void FinishLineOn(void* source) {
  auto& keyboard = *static_cast<KeyboardLine*>(source);
  if (keyboard.terminal) {
    DropLine(keyboard);
  } else {
    SkipRestOfLine(keyboard);
  }
  keyboard.channel->lineOpen = false;
}

// Reads and drops the tail of a typed line that was too long for one read,
// so that it is not taken for the next answer.
void DrainTerminalLine(KeyboardLine& keyboard) {
  keyboard.lineUnfinished = false;
  char rest[kDeviceRecordSize];
  ssize_t got = 0;
  do {
    got = ReadRetrying(kStdin, rest, sizeof rest);
  } while (got > 0 && rest[got - 1] != '\n');
}

void EndInputOn(void* source, ReadStatus status) {
  auto& keyboard = *static_cast<KeyboardLine*>(source);
  if (status == kReadDone || !keyboard.shared) return;
  DropLine(keyboard);
  if (keyboard.lineUnfinished) DrainTerminalLine(keyboard);
}

void BeginNothing(void*) {}
int NextFailure(void*) {
  return kKeyboardReadFailed;
}
void StepNothing(void*) {}
void EndNothing(void*, ReadStatus) {}

// From a terminal, one read delivers the line; its line end, LF or CR LF,
// is dropped whatever it is. A line longer than the read is skipped to its
// end so that its rest is not taken for the next answer.
ReadStatus ReadTerminalAnswer(KeyboardLine& keyboard, char* answer, std::size_t& length) {
  const ssize_t got = ReadRetrying(kStdin, answer, kNameAnswerRead);
  if (got < 0) return kKeyboardReadFailed;
  if (got == 0) return kEndOfInput;
  std::size_t size = static_cast<std::size_t>(got);
  if (size == kNameAnswerRead && answer[size - 1] != '\n') DrainTerminalLine(keyboard);
  length = 0;
  while (length < size && answer[length] != '\r' && answer[length] != '\n') ++length;
  return kReadDone;
}

}  // namespace

ReadStatus ReadKeyboardLine(KeyboardLine& keyboard) {
  char* line = keyboard.buffer;
  const std::size_t held = keyboard.heldCount;
  std::memcpy(line, keyboard.held, held);
  keyboard.heldCount = 0;
  keyboard.lineUnfinished = false;
  keyboard.position = 0;
  keyboard.end = 0;
  const ssize_t got = ReadRetrying(kStdin, line + held, kDeviceRecordSize - held);
  if (got < 0) {
    keyboard.heldCount = held;
    std::memcpy(keyboard.held, line, held);
    return kKeyboardReadFailed;
  }
  const std::size_t read = held + static_cast<std::size_t>(got);
  // Bytes 26 and 0 at the end of a read are kept for the next one, which is
  // where a file read again from that point would deliver them.
  std::size_t length = read;
  while (length > 0 && HeldBack(line[length - 1])) --length;
  keyboard.heldCount = read - length;
  std::memcpy(keyboard.held, line + length, keyboard.heldCount);
  if (length == 0) return kEndOfInput;
  if (keyboard.terminal && CtrlZBeforeLineEnd(line, length)) return kEndOfInput;
  if (line[length - 1] != '\n') {
    if (length < kDeviceRecordSize) {
      line[length++] = '\n';
    } else if (keyboard.terminal) {
      keyboard.lineUnfinished = true;
      return kKeyboardLineTooLong;
    }
  }
  keyboard.end = length;
  return kReadDone;
}

ReadStatus ReadNameAnswer(KeyboardLine& keyboard, char* answer, std::size_t& length) {
  if (keyboard.terminal) return ReadTerminalAnswer(keyboard, answer, length);
  length = 0;
  for (;;) {
    if (keyboard.position >= keyboard.end) {
      const ReadStatus status = ReadKeyboardLine(keyboard);
      // A long last line without its line end still gives its bytes.
      if (status == kEndOfInput && length > 0) return kReadDone;
      if (status != kReadDone) return status;
    }
    const char byte = keyboard.buffer[keyboard.position++];
    if (byte == '\n') return kReadDone;
    if (byte == '\r' || length == kNameAnswerRead) {
      SkipRestOfLine(keyboard);
      return kReadDone;
    }
    answer[length++] = byte;
  }
}

KeyboardReader KeyboardReaderFor(KeyboardLine& keyboard) {
  return {&keyboard, &BeginInputOn, &NextCharOn, &StepBackOn, &FinishLineOn, &EndInputOn};
}

KeyboardReader FailingKeyboardReader() {
  return {nullptr, &BeginNothing, &NextFailure, &StepNothing, &StepNothing, &EndNothing};
}

}  // namespace loadgraph
