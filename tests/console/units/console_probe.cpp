// Drives the console layer as the program does, from a script of steps, so
// that tests can watch the real bytes on pipes, files and terminals.
//
// The steps come one a line in the environment variable PROBE_SCRIPT:
//   w UNIT TEXT   a record on a unit, advancing
//   n UNIT TEXT   a record ending without advance
//   l UNIT COUNT  a record of a blank and COUNT-1 letters a..z over and over
//   r             a read statement: one line, logged as [text] or #status
//   x             a read refused after its first word, logged as ?word
//   k SIGNAL      the probe sends itself the signal (by number)
// With PROBE_NO_MORE_FILES set, no file can be opened beyond the log.
// TEXT may hold \xHH for any byte. What the reads give goes to the file
// named by PROBE_LOG. The process ends with the status of EndOfRun.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "console/units/units.h"

namespace {

using loadgraph::KeyboardReader;

int gLog = -1;

void Log(const char* bytes, std::size_t length) {
  if (gLog >= 0 && write(gLog, bytes, length) < 0) _exit(3);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

std::size_t Unescape(const char* text, std::size_t length, char* out) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] == '\\' && i + 3 < length + 1 && text[i + 1] == 'x') {
      out[count++] = static_cast<char>(HexValue(text[i + 2]) * 16 + HexValue(text[i + 3]));
      i += 3;
    } else {
      out[count++] = text[i];
    }
  }
  return count;
}

void LogStatus(int status) {
  char text[16];
  std::size_t length = 0;
  text[length++] = '#';
  if (status < 0) {
    text[length++] = '-';
    status = -status;
  }
  char digits[8];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + status % 10);
    status /= 10;
  } while (status != 0);
  while (count > 0) text[length++] = digits[--count];
  text[length++] = '\n';
  Log(text, length);
}

void ReadLine(const KeyboardReader& keyboard) {
  char text[2048];
  std::size_t length = 0;
  loadgraph::BeginInput(keyboard);
  for (;;) {
    const int c = loadgraph::NextChar(keyboard);
    if (c < 0 || c > 255) {
      loadgraph::EndInput(keyboard, static_cast<loadgraph::ReadStatus>(c));
      LogStatus(c);
      return;
    }
    if (c == '\r' || c == '\n') {
      loadgraph::StepBack(keyboard);
      loadgraph::FinishLine(keyboard);
      loadgraph::EndInput(keyboard, loadgraph::kReadDone);
      Log("[", 1);
      Log(text, length);
      Log("]\n", 2);
      return;
    }
    if (length < sizeof text) text[length++] = static_cast<char>(c);
  }
}

void ReadRefused(const KeyboardReader& keyboard) {
  char text[2048];
  std::size_t length = 0;
  loadgraph::BeginInput(keyboard);
  for (;;) {
    const int c = loadgraph::NextChar(keyboard);
    if (c < 0 || c > 255) {
      loadgraph::EndInput(keyboard, static_cast<loadgraph::ReadStatus>(c));
      LogStatus(c);
      return;
    }
    if (c == ' ' || c == '\r' || c == '\n') break;
    if (length < sizeof text) text[length++] = static_cast<char>(c);
  }
  loadgraph::EndInput(keyboard, loadgraph::kIntegerBadCharacter);
  Log("?", 1);
  Log(text, length);
  Log("\n", 1);
}

void Step(const char* line, std::size_t length) {
  if (length == 0) return;
  const char op = line[0];
  if (op == 'r') return ReadLine(loadgraph::KeyboardFor(loadgraph::KeyboardUnit));
  if (op == 'x') return ReadRefused(loadgraph::KeyboardFor(loadgraph::KeyboardUnit));
  if (op == 'k') {
    kill(getpid(), static_cast<int>(std::strtol(line + 1, nullptr, 10)));
    return;
  }
  char* rest = nullptr;
  const auto unit = static_cast<std::int16_t>(std::strtol(line + 1, &rest, 10));
  if (*rest == ' ') ++rest;
  const std::size_t restLength = length - static_cast<std::size_t>(rest - line);
  static char record[8192];
  std::size_t recordLength = 0;
  if (op == 'l') {
    const long count = std::strtol(rest, nullptr, 10);
    for (long i = 0; i < count && i < static_cast<long>(sizeof record); ++i) {
      record[recordLength++] = i == 0 ? ' ' : static_cast<char>('a' + (i - 1) % 26);
    }
  } else {
    recordLength = Unescape(rest, restLength, record);
  }
  const loadgraph::RecordSink sink = loadgraph::BeginOutput(unit);
  loadgraph::AppendText(sink, {record, recordLength});
  loadgraph::EndRecord(sink, op != 'n');
}

}  // namespace

int main(int argc, char** argv, char** environment) {
  loadgraph::StartConsole(argc, argv, environment);
  if (const char* logName = std::getenv("PROBE_LOG")) {
    gLog = open(logName, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  }
  if (std::getenv("PROBE_NO_MORE_FILES") != nullptr) {
    const int next = dup(0);
    close(next);
    const rlimit limit = {static_cast<rlim_t>(next), static_cast<rlim_t>(next)};
    setrlimit(RLIMIT_NOFILE, &limit);
  }
  const char* script = std::getenv("PROBE_SCRIPT");
  while (script != nullptr && *script != '\0') {
    const char* end = std::strchr(script, '\n');
    const std::size_t length = end ? static_cast<std::size_t>(end - script) : std::strlen(script);
    Step(script, length);
    script += length;
    if (*script == '\n') ++script;
  }
  return loadgraph::EndOfRun();
}
