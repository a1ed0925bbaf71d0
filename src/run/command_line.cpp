#include "run/command_line.h"

#include <cstddef>
#include <cstring>
#include <string_view>

#include "console/units/run_diagnostic.h"
#include "console/units/units.h"
#include "regions/study_inputs.h"
#include "run/reader/integer_conversion.h"
#include "run/reader/real_conversion.h"

namespace loadgraph {
namespace {

constexpr char kUsage[] =
    "Usage: loadgraph [REPORT]\n"
    "       loadgraph [--region R] [--maximum MW] [--hours H] [--] [REPORT]\n"
    "       loadgraph --help | --version\n"
    "\n"
    "loadgraph asks for the region of a power interconnection (1 north,\n"
    "2 centre, 3 south, 4 far south), its annual maximum load in MW and the\n"
    "number of hours of use of that maximum, and writes a report of two\n"
    "tables: the annual graph of loads, and the daily load graphs of a winter\n"
    "and a summer day with their integral curves.\n"
    "\n"
    "An answer given as an option is not asked:\n"
    "  --region R     1 to 4, or north, centre, south, far-south\n"
    "  --maximum MW   the annual maximum load, 1000 to 120000 MW\n"
    "  --hours H      the hours of use of the maximum, 4000 to 8760 h\n"
    "The value follows as the next argument or after \"=\" (--hours=6000), and\n"
    "is read as the answer would be. A value that cannot be read or lies\n"
    "outside its range ends the program with status 4 before anything is\n"
    "written. \"--\" ends the options.\n"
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

// An option that answers a question: its name, what it expects (the words
// of its usage error) and how its value is read into the given answers.
struct AnswerOption {
  std::string_view name;
  std::string_view expected;
  bool (*read)(std::string_view value, GivenAnswers& given);
  bool GivenAnswers::*given;
};

// Each value is read by the dialogue's own conversions and range tests; the
// conversions take the whole text, so nothing may stand before or after it.
// The region may be named as well (far-south).
bool ReadRegion(std::string_view value, GivenAnswers& given) {
  for (const RegionNames& region : kRegionNames) {
    if (value == region.option) {
      given.regionCode = region.code;
      return true;
    }
  }
  const IntegerResult code = ConvertInteger(value);
  if (code.status != kReadDone || !RegionAccepted(code.value)) return false;
  given.regionCode = code.value;
  return true;
}

bool ReadPeakLoad(std::string_view value, GivenAnswers& given) {
  const RealResult load = ConvertReal(value);
  if (load.status != kReadDone || !PeakLoadAccepted(load.value)) return false;
  given.peakLoad = load.value;
  return true;
}

bool ReadPeakHours(std::string_view value, GivenAnswers& given) {
  const RealResult hours = ConvertReal(value);
  if (hours.status != kReadDone || !PeakHoursAccepted(hours.value)) return false;
  given.peakHours = hours.value;
  return true;
}

constexpr AnswerOption kAnswerOptions[] = {
    {"--region", "the region, 1 to 4 or north, centre, south, far-south", ReadRegion,
     &GivenAnswers::regionGiven},
    {"--maximum", "the annual maximum load, 1000 to 120000 MW", ReadPeakLoad,
     &GivenAnswers::peakLoadGiven},
    {"--hours", "the hours of use of the maximum, 4000 to 8760 h", ReadPeakHours,
     &GivenAnswers::peakHoursGiven},
};

// The usage and the usage errors give the accepted answers in words: built
// here from the limits and the regions' names at compile time, they stop
// the build when a limit or a name changes and the words do not.
struct Words {
  char text[80];
  std::size_t size;
};

constexpr void Add(Words& words, std::string_view part) {
  for (const char c : part) words.text[words.size++] = c;
}

constexpr void AddNumber(Words& words, int number) {
  char digits[10] = {};
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number > 0);
  while (count > 0) words.text[words.size++] = digits[--count];
}

// "1000 to 120000 MW".
constexpr Words RangeWords(int least, int most, std::string_view unit) {
  Words words{};
  AddNumber(words, least);
  Add(words, " to ");
  AddNumber(words, most);
  Add(words, unit);
  return words;
}

// "1 to 4, or north, centre, south, far-south": `afterRange` is ", or ".
constexpr Words RegionWords(std::string_view afterRange) {
  Words words = RangeWords(kFirstRegionCode, kLastRegionCode, afterRange);
  for (const RegionNames& region : kRegionNames) {
    if (region.code != kFirstRegionCode) Add(words, ", ");
    Add(words, region.option);
  }
  return words;
}

constexpr bool Holds(std::string_view text, const Words& words) {
  return text.find(std::string_view(words.text, words.size)) != std::string_view::npos;
}

static_assert(Holds(kUsage, RegionWords(", or ")) &&
              Holds(kAnswerOptions[0].expected, RegionWords(" or ")));
static_assert(Holds(kUsage, RangeWords(kLeastPeakLoad, kMostPeakLoad, " MW")) &&
              Holds(kAnswerOptions[1].expected, RangeWords(kLeastPeakLoad, kMostPeakLoad, " MW")));
static_assert(Holds(kUsage, RangeWords(kLeastPeakHours, kMostPeakHours, " h")) &&
              Holds(kAnswerOptions[2].expected, RangeWords(kLeastPeakHours, kMostPeakHours, " h")));

void WriteError(std::string_view words) {
  WriteToStandardError(words.data(), words.size());
}

// "loadgraph: --hours: expected the hours of use ..., found "9000"", or
// found nothing when the value is missing, CR LF as the program's other
// lines on standard error; returns the exit status of a bad option.
int RefuseValue(const AnswerOption& option, const char* found) {
  WriteError("loadgraph: ");
  WriteError(option.name);
  WriteError(": expected ");
  WriteError(option.expected);
  WriteError(", found");
  if (found != nullptr) {
    NoteArgument(found);
  } else {
    WriteError(" nothing");
  }
  WriteError("\r\n");
  return kBadOptionStatus;
}

// A question answered twice: neither answer is taken over the other.
int RefuseRepeat(const AnswerOption& option) {
  WriteError("loadgraph: ");
  WriteError(option.name);
  WriteError(": given more than once\r\n");
  return kBadOptionStatus;
}

// Compared here byte by byte: string_view's starts_with may throw, which
// links the library's exceptions into a program that has none, and a
// comparison of the C library is bound at its first call, which costs more
// than these few bytes. A shorter argument differs at its end.
bool BeginsWith(const char* argument, std::string_view name) {
  for (const char letter : name) {
    if (*argument++ != letter) return false;
  }
  return true;
}

bool IsText(const char* argument, std::string_view text) {
  return BeginsWith(argument, text) && argument[text.size()] == '\0';
}

// The option an argument is, with `value` at its text after "=" when it has
// one, or nullptr when the argument is no option.
const AnswerOption* OptionOf(const char* argument, const char*& value) {
  for (const AnswerOption& option : kAnswerOptions) {
    if (!BeginsWith(argument, option.name)) continue;
    const std::size_t size = option.name.size();
    const char next = argument[size];
    if (next == '\0') {
      value = nullptr;
      return &option;
    }
    if (next == '=') {
      value = argument + size + 1;
      return &option;
    }
  }
  return nullptr;
}

// Takes the option at argv[at] and its value, which may be the next
// argument (then `at` moves past it). Returns -1, or the exit status of a
// bad option.
int TakeOption(const AnswerOption& option, const char* value, int argc, char** argv, int& at,
               GivenAnswers& given) {
  if (value == nullptr) {
    if (at + 1 >= argc) return RefuseValue(option, nullptr);
    value = argv[++at];
  }
  if (given.*option.given) return RefuseRepeat(option);
  if (!option.read(value, given)) return RefuseValue(option, value);
  given.*option.given = true;
  return -1;
}

}  // namespace

int AnswerCommandLine(int& argc, char** argv, GivenAnswers& given) {
  if (argc == 2 && IsText(argv[1], "--help")) return Answer(kUsage, sizeof kUsage - 1);
  if (argc == 2 && IsText(argv[1], "--version")) {
    return Answer(kVersion, sizeof kVersion - 1);
  }
  // The other arguments move down over the options, keeping their order.
  int kept = 1;
  bool optionsEnded = false;
  for (int at = 1; at < argc; ++at) {
    const char* value = nullptr;
    const AnswerOption* option = optionsEnded ? nullptr : OptionOf(argv[at], value);
    if (option != nullptr) {
      const int status = TakeOption(*option, value, argc, argv, at, given);
      if (status >= 0) return status;
    } else if (!optionsEnded && IsText(argv[at], "--")) {
      optionsEnded = true;
    } else {
      argv[kept++] = argv[at];
    }
  }
  argc = kept;
  argv[argc] = nullptr;
  if (argc > 2) NoteIgnoredArguments(argc, argv);
  return -1;
}

}  // namespace loadgraph
