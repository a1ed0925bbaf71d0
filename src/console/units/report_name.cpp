/*
 * Finds a name for a unit: the next unused command-line argument, or an answer typed at the
 * question when no argument is left or the one taken is blank. The place in the arguments is kept
 * in Console(), so successive units take successive arguments. A failure to write the question or
 * read its answer stops the run, so TakeUnitName returns only with a name of at least one byte.
 */
#include "console/units/report_name.h"

#include <cstring>

#include "console/units/decimal_text.h"
#include "console/units/keyboard_channel.h"
#include "console/units/platform.h"
#include "console/units/run_diagnostic.h"
#include "console/utf8.h"

namespace loadgraph {
namespace {

constexpr std::size_t kArgumentLimit = 80;
constexpr char kQuestion[] = "File name missing or blank - please enter file name\r\nUNIT ";

void WriteToScreen(const char* bytes, std::size_t length) {
  const int error = WriteAll(kStdout, bytes, length);
  if (error != 0) StopWriting(Console().screen, error);
}

// False means that no argument is left; true with length 0 means that a blank one was used up,
// after which the question is asked without a line end in front.
bool TakeArgument(char* name, std::size_t& length) {
  ConsoleState& console = Console();
  if (console.argv == nullptr || console.nextArgument >= console.argc) return false;
  const char* argument = console.argv[console.nextArgument++];
  length =
      Utf8CutLength(argument, strnlen(argument, kArgumentLimit + kCutLookahead), kArgumentLimit);
  std::memcpy(name, argument, length);
  length = TrimBlanks(name, length);
  return true;
}

}  // namespace

// "  ab " of length 5 gives first 2 and length 4, so two bytes move to the front and 2 is
// returned. Blanks alone give 0.
std::size_t TrimBlanks(char* text, std::size_t length) {
  std::size_t first = 0;
  while (first < length && text[first] == ' ') ++first;
  while (length > first && text[length - 1] == ' ') --length;
  // Moved only when blanks lead: a name without them needs no call.
  if (first > 0) std::memmove(text, text + first, length - first);
  return length - first;
}

std::size_t NameQuestion(std::int16_t unit, char* out) {
  std::memcpy(out, kQuestion, sizeof kQuestion - 1);
  char* next = out + sizeof kQuestion - 1;
  // Widened to int first, so that -32768 can be negated without overflow.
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
  // The longest ending, "-32768? ", takes eight bytes.
  char question[sizeof kQuestion + 8];
  const std::size_t questionLength = NameQuestion(unit, question);
  for (;;) {
    WriteToScreen(question, questionLength);
    char answer[kNameAnswerRead];
    std::size_t got = 0;
    const ReadStatus status = ReadNameAnswer(Console().keyboard, answer, got);
    // No name exists yet, so length 0 leaves the diagnostic's brackets empty.
    if (status == kEndOfInput) StopRun(Statement::open, name, 0, kNameEndedInput);
    if (status != kReadDone) StopRun(Statement::open, name, 0, kNameReadFailed);
    length = Utf8CutLength(answer, got, kNameAnswerSize);
    std::memcpy(name, answer, length);
    length = TrimBlanks(name, length);
    if (length > 0) return;
  }
}

}  // namespace loadgraph
