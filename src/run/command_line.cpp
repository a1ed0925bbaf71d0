#include "run/command_line.h"

#include <cstring>

#include "console/units/run_diagnostic.h"
#include "console/units/units.h"

namespace loadgraph {
namespace {

constexpr char kUsage[] =
    "Usage: loadgraph [REPORT]\n"
    "       loadgraph --help | --version\n"
    "\n"
    "loadgraph asks for the region of a power interconnection (1 north,\n"
    "2 centre, 3 south, 4 far south), its annual maximum load in MW and the\n"
    "number of hours of use of that maximum, and writes a report of two\n"
    "tables: the annual graph of loads, and the daily load graphs of a winter\n"
    "and a summer day with their integral curves.\n"
    "\n"
    "REPORT names the report file; without it the program asks for the name\n"
    "after the three answers. An existing file of that name is replaced.\n"
    "CON (the screen), PRN (the printer, through lp) and NUL (nowhere) are\n"
    "devices, in any case of letters and also with an extension (prn.txt), as\n"
    "are the other names the manual lists. A name with a folder, such as\n"
    "./CON or ./--help, is always a file.\n"
    "\n"
    "Manual: man loadgraph\n";

constexpr char kVersion[] = "loadgraph " LOADGRAPH_VERSION "\n";

constexpr char kIgnored[] = "loadgraph: arguments after the first are ignored:";

// A text the program answers with: a failure is the screen's write failure.
int Answer(const char* text, std::size_t length) {
  const int error = WriteToStandardOutput(text, length);
  if (error == 0) return 0;
  WriteRunDiagnostic(Statement::write, "CON", 3, WriteFailure(error));
  return 1;
}

// One argument in quotes, its control bytes escaped, in pieces that fit.
void NoteArgument(const char* argument) {
  constexpr std::size_t kPiece = 64;
  char text[kVisibleRoom * kPiece + 2];
  text[0] = ' ';
  text[1] = '"';
  char* out = text + 2;
  std::size_t left = std::strlen(argument);
  do {
    const std::size_t take = left < kPiece ? left : kPiece;
    out = AppendVisible(out, argument, take);
    argument += take;
    left -= take;
    if (left == 0) *out++ = '"';
    WriteToStandardError(text, static_cast<std::size_t>(out - text));
    out = text;
  } while (left > 0);
}

void NoteIgnoredArguments(int argc, char** argv) {
  WriteToStandardError(kIgnored, sizeof kIgnored - 1);
  for (int i = 2; i < argc; ++i) NoteArgument(argv[i]);
  WriteToStandardError("\r\n", 2);
}

}  // namespace

int AnswerCommandLine(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) return Answer(kUsage, sizeof kUsage - 1);
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    return Answer(kVersion, sizeof kVersion - 1);
  }
  if (argc > 2) NoteIgnoredArguments(argc, argv);
  return -1;
}

}  // namespace loadgraph
