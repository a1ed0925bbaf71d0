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

// One read of standard input into the line buffer, behind the bytes held
// back from the read before. Bytes 26 and 0 that end what is then in the
// buffer are held back in turn, for the next read to put in front of its
// own; the rest is the line's (end). Gives what the read gave: the number of
// bytes, 0 at the end of input, -1 when it failed (nothing is then taken).
ssize_t ReadBehindHeld(KeyboardLine& keyboard) {
  char* line = keyboard.buffer;
  const std::size_t held = keyboard.heldCount;
  std::memcpy(line, keyboard.held, held);
  const ssize_t got = ReadRetrying(kStdin, line + held, kDeviceRecordSize - held);
  if (got < 0) return got;
  const std::size_t read = held + static_cast<std::size_t>(got);
  std::size_t length = read;
  while (length > 0 && HeldBack(line[length - 1])) --length;
  keyboard.heldCount = read - length;
  std::memcpy(keyboard.held, line + length, keyboard.heldCount);
  keyboard.end = length;
  return got;
}

// From a terminal one read is one typed line. A line given without its line
// end (Ctrl-D inside it) gets one; Ctrl-Z and 0 at its end wait for the next
// read, and a line typed with Ctrl-Z right before Enter ends the input.
ReadStatus ReadTerminalLine(KeyboardLine& keyboard) {
  keyboard.lineUnfinished = false;
  if (ReadBehindHeld(keyboard) < 0) return kKeyboardReadFailed;
  char* line = keyboard.buffer;
  std::size_t length = keyboard.end;
  keyboard.end = 0;
  if (length == 0 || CtrlZBeforeLineEnd(line, length)) return kEndOfInput;
  if (line[length - 1] != '\n') {
    if (length == kDeviceRecordSize) {
      keyboard.lineUnfinished = true;
      return kKeyboardLineTooLong;
    }
    line[length++] = '\n';
  }
  keyboard.end = length;
  return kReadDone;
}

// At the end of redirected input a last line without its line end gets one;
// the next read then finds the end itself.
ReadStatus EndOfRedirectedInput(KeyboardLine& keyboard) {
  if (!keyboard.insideLine) return kEndOfInput;
  keyboard.insideLine = false;
  keyboard.buffer[0] = '\n';
  keyboard.end = 1;
  return kReadDone;
}

// Redirected input, a file or a pipe, gives its bytes as they come, so that
// a pipe reads as a file of the same bytes however its writer splits them:
// a read that stops inside a line ends nothing, and the line goes on in the
// next read. Bytes 26 and 0 are held back until something else follows
// them, so only the end of input drops them; a run of them that fills the
// whole buffer counts as the end of input, for good, as in a file.
ReadStatus ReadRedirectedLine(KeyboardLine& keyboard) {
  for (;;) {
    const ssize_t got = keyboard.heldCount == kDeviceRecordSize ? 0 : ReadBehindHeld(keyboard);
    if (got < 0) return kKeyboardReadFailed;
    if (got == 0) return EndOfRedirectedInput(keyboard);
    if (keyboard.end > 0) {
      keyboard.insideLine = keyboard.buffer[keyboard.end - 1] != '\n';
      return kReadDone;
    }
  }
}

}  // namespace

ReadStatus ReadKeyboardLine(KeyboardLine& keyboard) {
  keyboard.position = 0;
  keyboard.end = 0;
  return keyboard.terminal ? ReadTerminalLine(keyboard) : ReadRedirectedLine(keyboard);
}

ReadStatus ReadNameAnswer(KeyboardLine& keyboard, char* answer, std::size_t& length) {
  if (keyboard.terminal) return ReadTerminalAnswer(keyboard, answer, length);
  length = 0;
  for (;;) {
    if (keyboard.position >= keyboard.end) {
      const ReadStatus status = ReadKeyboardLine(keyboard);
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
