#include "console/units/report_name.h"

#include <cstring>

#include "console/units/decimal_text.h"
#include "console/units/keyboard_channel.h"
#include "console/units/platform.h"
#include "console/units/run_diagnostic.h"

namespace loadgraph {
namespace {

constexpr std::size_t kArgumentLimit = 80;
constexpr char kQuestion[] = "File name missing or blank - please enter file name\r\nUNIT ";

void WriteToScreen(const char* bytes, std::size_t length) {
  const int error = WriteAll(kStdout, bytes, length);
  if (error != 0) StopWriting(Console().screen, error);
}

bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence a byte begins; 0 for a byte that begins
// none.
std::size_t SequenceLength(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  if (value < 0x80) return 1;
  if (value >= 0xC2 && value <= 0xDF) return 2;
  if (value >= 0xE0 && value <= 0xEF) return 3;
  if (value >= 0xF0 && value <= 0xF4) return 4;
  return 0;
}

// The first bytes of an argument, at most the limit: a cut that would fall
// inside a UTF-8 character moves in front of it, so that the name stays a
// valid one. Bytes that form no UTF-8 sequence there (code page 866, say)
// are cut at the limit as they stand.
std::size_t CutLength(const char* argument) {
  std::size_t length = 0;
  while (length < kArgumentLimit && argument[length] != '\0') ++length;
  std::size_t lead = length;
  while (lead > 0 && length - lead < 3 && IsContinuation(argument[lead - 1])) --lead;
  if (lead == 0) return length;
  --lead;
  const std::size_t size = SequenceLength(argument[lead]);
  if (size <= length - lead) return length;
  for (std::size_t i = length; i < lead + size; ++i) {
    if (!IsContinuation(argument[i])) return length;
  }
  return lead;
}

bool TakeArgument(char* name, std::size_t& length) {
  ConsoleState& console = Console();
  if (console.argv == nullptr || console.nextArgument >= console.argc) return false;
  const char* argument = console.argv[console.nextArgument++];
  length = CutLength(argument);
  std::memcpy(name, argument, length);
  length = TrimBlanks(name, length);
  return true;
}

}  // namespace

std::size_t TrimBlanks(char* text, std::size_t length) {
  std::size_t first = 0;
  while (first < length && text[first] == ' ') ++first;
  while (length > first && text[length - 1] == ' ') --length;
  std::memmove(text, text + first, length - first);
  return length - first;
}

std::size_t NameQuestion(std::int16_t unit, char* out) {
  std::memcpy(out, kQuestion, sizeof kQuestion - 1);
  char* next = out + sizeof kQuestion - 1;
  int value = unit;
  if (value < 0) {
    *next++ = '-';
    value = -value;
  }
  next = AppendDecimal(next, static_cast<unsigned>(value));
  *next++ = '?';
  *next++ = ' ';
  return static_cast<std::size_t>(next - out);
}

void TakeUnitName(std::int16_t unit, char* name, std::size_t& length) {
  if (TakeArgument(name, length)) {
    if (length > 0) return;
  } else if (Console().screen.lineOpen) {
    // The question begins on a line of its own; the screen's flags stay.
    WriteToScreen("\r\n", 2);
  }
  char question[sizeof kQuestion + 8];
  const std::size_t questionLength = NameQuestion(unit, question);
  for (;;) {
    WriteToScreen(question, questionLength);
    const int status = ReadNameAnswer(Console().keyboard, name, length);
    if (status == kEndOfInput) StopRun(Statement::open, name, 0, kNameEndedInput);
    if (status != 0) StopRun(Statement::open, name, 0, kNameReadFailed);
    length = TrimBlanks(name, length);
    if (length > 0) return;
  }
}

}  // namespace loadgraph
