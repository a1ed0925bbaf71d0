/*
 * Turns the arguments into a CommandLine in two passes. Scan records what was given, still as
 * text, in a Given. ParseCommandLine then settles the action and the output format, refuses
 * options that do not go together, and converts the texts through the name tables. The format must
 * be known before CheckFormatOptions runs, since it decides which other options are allowed.
 */
#include "plot/command_line.h"

#include <charconv>
#include <utility>

#include "plot/plot_error.h"

namespace loadgraph::plot {
namespace {

// The options as given, before they are checked against each other.
struct Given {
  bool help = false;
  bool version = false;
  bool summary = false;
  bool fit = false;
  std::vector<std::string> reports;
  // An option that was not given stays empty. A set one never holds an empty string, because
  // TakeValue refuses that, and a repeated option keeps its last value.
  std::optional<std::string> output;
  std::optional<std::string> format;
  std::optional<std::string> size;
  std::optional<std::string> table;
  std::optional<std::string> separator;
};

struct FlagOption {
  const char* name;
  bool Given::*slot;
};

// Ties a spelling to the field it fills; two spellings may share a field, as -o and --output do.
struct ValueOption {
  const char* name;
  std::optional<std::string> Given::*slot;
};

constexpr FlagOption kFlagOptions[] = {
    {"--fit", &Given::fit},
    {"--summary", &Given::summary},
    {"--help", &Given::help},
    {"--version", &Given::version},
};

constexpr ValueOption kValueOptions[] = {
    {"-o", &Given::output},   {"--output", &Given::output}, {"--format", &Given::format},
    {"--size", &Given::size}, {"--table", &Given::table},   {"--separator", &Given::separator},
};

template <typename Value>
struct Named {
  const char* name;
  Value value;
};

// ValueOf lists the names in its error in the order they have here.
constexpr Named<OutputFormat> kFormats[] = {
    {"pdf", OutputFormat::pdf},
    {"png", OutputFormat::png},
    {"svg", OutputFormat::svg},
    {"csv", OutputFormat::csv},
};
constexpr Named<CsvTable> kTables[] = {
    {"annual", CsvTable::annual},
    {"day", CsvTable::day},
    {"integral", CsvTable::integral},
    {"summary", CsvTable::summary},
};
constexpr Named<CsvSeparator> kSeparators[] = {
    {",", CsvSeparator::comma},
    {";", CsvSeparator::semicolon},
    {"tab", CsvSeparator::tab},
};

// The picture's side in pixels: enough for the page's texts, and an image
// that still fits in memory.
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 10000;

std::string Quote(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Matches the whole argument only, so "--fit=1" is no flag and ends in TakeValue as an unknown
// option.
bool TakeFlag(Given& given, const std::string& arg) {
  for (const FlagOption& option : kFlagOptions) {
    if (arg == option.name) {
      given.*option.slot = true;
      return true;
    }
  }
  return false;
}

// An option with a value: "-o FILE", "-oFILE", "--name VALUE", "--name=VALUE".
void TakeValue(Given& given, std::span<const std::string> args, std::size_t& i) {
  // Bound before i moves on, so it still refers to the option after its value has been taken.
  const std::string& arg = args[i];
  for (const ValueOption& option : kValueOptions) {
    const std::string name = option.name;
    // A long option needs the "=", a short one is followed directly by its value: "-oa.pdf" gives
    // "a.pdf".
    const std::string joined = name.starts_with("--") ? name + "=" : name;
    std::string value;
    // Moving i past the value keeps Scan from reading it again as a report. The value is taken as
    // it stands, even with a leading dash.
    if (arg == name && i + 1 < args.size()) {
      value = args[++i];
    } else if (arg != name && arg.starts_with(joined)) {
      value = arg.substr(joined.size());
    } else if (arg != name) {
      continue;
    }
    // Reached with an empty value when the option is the last argument, as well as for "--size="
    // or an empty argument after the name.
    if (value.empty()) throw PlotError("option " + name + " needs a value");
    given.*option.slot = value;
    return;
  }
  throw PlotError("unknown option " + Quote(arg) + " (loadgraph-plot --help lists the options)");
}

Given Scan(std::span<const std::string> args) {
  Given given;
  bool options = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // After "--" every argument is a report, so a file whose name starts with a dash can be given.
    // A lone "-" is a report too.
    if (!options || arg == "-" || !arg.starts_with('-')) {
      given.reports.push_back(arg);
    } else if (arg == "--") {
      options = false;
    } else if (!TakeFlag(given, arg)) {
      TakeValue(given, args, i);
    }
  }
  return given;
}

template <typename Value, std::size_t N>
std::optional<Value> Lookup(const Named<Value> (&names)[N], std::string_view text) {
  for (const Named<Value>& named : names) {
    if (text == named.name) return named.value;
  }
  return std::nullopt;
}

// The value of a name, matched exactly, case included. Otherwise throws an error that lists the
// names, such as "pdf, png, svg or csv".
template <typename Value, std::size_t N>
Value ValueOf(const Named<Value> (&names)[N], const char* option, const std::string& text) {
  if (const auto value = Lookup(names, text)) return *value;
  std::string expected;
  for (std::size_t i = 0; i < N; ++i) {
    expected += i == 0 ? "" : i + 1 == N ? " or " : ", ";
    expected += names[i].name;
  }
  throw PlotError(std::string(option) + ": expected " + expected + ", found " + Quote(text));
}

// The extension of the last path component, in lower case.
std::string Extension(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a directory: "out.d/plot" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string extension = path.substr(dot + 1);
  // Converts only A to Z, whatever the locale, so "Plot.PDF" gives "pdf".
  for (char& c : extension) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return extension;
}

// An explicit --format wins over the extension of -o, so any file name can be used with it.
// Without either, --table or --separator implies CSV, and otherwise the picture is an SVG.
OutputFormat FormatOf(const Given& given) {
  if (given.format) return ValueOf(kFormats, "--format", *given.format);
  if (!given.output) return given.table || given.separator ? OutputFormat::csv : OutputFormat::svg;
  if (const auto format = Lookup(kFormats, Extension(*given.output))) return *format;
  throw PlotError(*given.output + ": expected the extension .pdf, .png, .svg or .csv (or " +
                  "--format), found " + Quote(Extension(*given.output)));
}

// Returns 0 for text that is not wholly a number or overflows an int. TakeSize refuses that as
// below the smallest side, along with negative numbers.
int Side(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  if (error != std::errc{} || end != text.data() + text.size() || text.starts_with('+')) return 0;
  return side;
}

void TakeSize(const std::string& text, PictureOptions& picture) {
  // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because its second
  // part, "600x2", is not a number.
  const std::size_t x = text.find('x');
  const int width = x == std::string::npos ? 0 : Side(std::string_view(text).substr(0, x));
  const int height = x == std::string::npos ? 0 : Side(std::string_view(text).substr(x + 1));
  if (width < kSmallestSide || width > kLargestSide || height < kSmallestSide ||
      height > kLargestSide) {
    throw PlotError("--size: expected WIDTHxHEIGHT in pixels, each from " +
                    std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide) +
                    ", found " + Quote(text));
  }
  picture.width = width;
  picture.height = height;
}

// Names the first conflicting option in the order of this list, not in the order typed.
void CheckSummary(const Given& given) {
  const std::pair<bool, const char*> others[] = {
      {given.output.has_value(), "-o"},
      {given.format.has_value(), "--format"},
      {given.size.has_value(), "--size"},
      {given.table.has_value(), "--table"},
      {given.separator.has_value(), "--separator"},
      {given.fit, "--fit"},
  };
  for (const auto& [present, name] : others) {
    if (present) {
      throw PlotError(std::string("--summary prints its table on standard output and takes no ") +
                      name + " (a file of the figures: --table summary -o FILE.csv)");
    }
  }
}

void CheckFormatOptions(const Given& given, OutputFormat format) {
  const bool csv = format == OutputFormat::csv;
  if (!csv && given.table) throw PlotError("--table applies to CSV output only");
  if (!csv && given.separator) throw PlotError("--separator applies to CSV output only");
  if (format != OutputFormat::png && given.size) {
    throw PlotError("--size applies to PNG output only");
  }
  if (csv && given.fit) throw PlotError("--fit applies to pictures only");
}

// CSV has no picture format and gets svg, which is also the default in CommandLine.
PictureFormat PictureFormatOf(OutputFormat format) {
  if (format == OutputFormat::pdf) return PictureFormat::pdf;
  return format == OutputFormat::png ? PictureFormat::png : PictureFormat::svg;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string> args) {
  const Given given = Scan(args);
  CommandLine line;
  // Comes before the check for reports, so --help works alone, and wins over --version. Scan has
  // already run, so an unknown option is still an error here.
  if (given.help || given.version) {
    line.action = given.help ? Action::help : Action::version;
    return line;
  }
  if (given.reports.empty()) {
    throw PlotError("no report given (loadgraph-plot --help shows how to name them)");
  }
  line.reports = given.reports;
  // Leaves the output, format, table and separator at their defaults, as CheckSummary lets none of
  // their options through.
  if (given.summary) {
    CheckSummary(given);
    line.action = Action::summary;
    return line;
  }
  line.output = given.output;
  line.format = FormatOf(given);
  CheckFormatOptions(given, line.format);
  line.picture.format = PictureFormatOf(line.format);
  line.picture.fit = given.fit;
  if (given.size) TakeSize(*given.size, line.picture);
  if (given.table) line.table = ValueOf(kTables, "--table", *given.table);
  if (given.separator) line.separator = ValueOf(kSeparators, "--separator", *given.separator);
  return line;
}

}  // namespace loadgraph::plot
