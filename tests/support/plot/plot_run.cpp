/*
 * Starts the built programs for the plot tests and supplies the reports they read and the helpers
 * that take their results apart. RunPlot and RunPlan go through RunIn, which changes folder in a
 * shell, while RunPlotSignalledAtWrite fills in a ChildProcess itself because it has to act while
 * the child is stopped. These runs and RunShell take their variables from Environment. Report
 * edits split the text with Lines and put it back with Joined, so the CR LF ends survive.
 */
#include "support/plot/plot_run.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace loadgraph::plot::testing {

namespace fs = std::filesystem;

std::string PlotProgram() {
  return (loadgraph::testing::BuildDir() / "loadgraph-plot").string();
}

std::string PlanProgram() {
  return (loadgraph::testing::BuildDir() / "loadgraph-plan").string();
}

std::string GoldenReport(const std::string& name) {
  return ReadFile(loadgraph::testing::SourceDir() / "tests/run/data" /
                  ("report_" + name + ".cp866"));
}

std::string FarSouth() {
  return GoldenReport("far_south_120000_8760");
}

// The count must not exceed the number of lines in the report, since the end iterator is not
// checked.
std::string FirstLines(std::size_t count) {
  const std::vector<std::string> lines = Lines(FarSouth());
  return Joined(
      std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count)));
}

std::string Ordinary() {
  return GoldenReport("centre_50000_6000");
}

std::string WithFields(const FieldText& text) {
  constexpr char kSeparator = '\xB3';  // "│" in code page 866
  std::vector<std::string> lines = Lines(FarSouth());
  for (std::size_t number = 1; number <= lines.size(); ++number) {
    // Lines outside the month and hour rows pass through unchanged.
    if ((number < 9 || number > 20) && (number < 33 || number > 56)) continue;
    std::string& line = lines[number - 1];
    std::vector<std::size_t> bars;
    for (std::size_t at = line.find(kSeparator); at != std::string::npos;
         at = line.find(kSeparator, at + 1)) {
      bars.push_back(at);
    }
    // From right to left, so that a value longer than its field, which lengthens the line, leaves
    // the bar positions still to be used correct. The text between bars 0 and 1 is the row's month
    // or hour, hence the stop at field 1.
    for (std::size_t field = bars.size() - 2; field >= 1; --field) {
      const std::size_t start = bars[field] + 1;
      const std::size_t width = bars[field + 1] - start;
      const std::string held = line.substr(start, width);
      // Leading blanks are cut but the trailing one stays in what the callback sees; a field of
      // blanks alone would make substr throw.
      std::string value = text(number, field, held.substr(held.find_first_not_of(' ')));
      // One column is kept for the blank before the next bar: in a width of 8, "123" gets 4 blanks
      // in front and 1 behind. A value too long for that gets no padding and widens the field.
      value = std::string(width > value.size() + 1 ? width - value.size() - 1 : 0, ' ') + value;
      line.replace(start, width, value + " ");
    }
  }
  return Joined(lines);
}

// lstat reports on a symbolic link itself, not its target. The mask keeps the set-id and sticky
// bits along with the nine permission bits.
int Mode(const fs::path& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0) return -1;
  return static_cast<int>(status.st_mode & 07777);
}

namespace {

// The environment of every run: the program's path for shell scripts, and
// for a build under LeakSanitizer what fontconfig keeps to the end, not
// listed on standard error, which the tests compare. With the
// shim, its library preloaded (which AddressSanitizer accepts only when told
// not to insist on coming first).
std::vector<std::string> Environment(WriteShim shim = WriteShim::none) {
  std::vector<std::string> env{
      "PLOT=" + PlotProgram(),
      "LSAN_OPTIONS=print_suppressions=0:suppressions=" +
          (loadgraph::testing::SourceDir() / "tests/support/plot/lsan.supp").string()};
  if (shim == WriteShim::none) return env;
  const char* asan = std::getenv("ASAN_OPTIONS");
  env.push_back("LD_PRELOAD=" + (loadgraph::testing::BuildDir() / "plot-write-shim.so").string());
  env.push_back(std::string("LOADGRAPH_WRITE_SHIM=") + (shim == WriteShim::stop ? "stop" : "zero"));
  // The caller's own options come first and are kept; this entry replaces the inherited variable,
  // so leaving them out would lose them.
  env.push_back("ASAN_OPTIONS=" + std::string(asan != nullptr ? asan : "") +
                ":verify_asan_link_order=0");
  return env;
}

}  // namespace

namespace {

CommandResult RunIn(const fs::path& folder, const std::string& program,
                    const std::vector<std::string>& args, const std::string& input) {
  // The folder arrives as $0 and the program with its arguments as "$@", so blanks and quotes in
  // them need no escaping. With exec the program takes the shell's place, and its exit status or
  // signal reaches the runner directly. If cd fails, the program is not started.
  std::vector<std::string> argv{"sh", "-c", "cd \"$0\" && exec \"$@\"", folder.string(), program};
  argv.insert(argv.end(), args.begin(), args.end());
  return loadgraph::testing::RunCommand(argv, input, Environment());
}

}  // namespace

std::vector<std::string> RunEnvironment() {
  return Environment();
}

CommandResult RunPlot(const fs::path& folder, const std::vector<std::string>& args,
                      const std::string& input) {
  return RunIn(folder, PlotProgram(), args, input);
}

CommandResult RunPlan(const fs::path& folder, const std::vector<std::string>& args,
                      const std::string& input) {
  return RunIn(folder, PlanProgram(), args, input);
}

SignalledRun RunPlotSignalledAtWrite(const fs::path& folder, const std::vector<std::string>& args,
                                     int signal, bool ignore,
                                     const std::vector<std::string>& launcher,
                                     const std::function<void()>& whileStopped) {
  loadgraph::testing::ChildProcess child{launcher, Environment(WriteShim::stop)};
  // With an empty launcher the program itself becomes argv[0]; otherwise it is the launcher's
  // first argument.
  child.argv.push_back(PlotProgram());
  child.argv.insert(child.argv.end(), args.begin(), args.end());
  child.directory = folder.string();
  if (ignore) child.ignoredSignals = {signal};
  SignalledRun run;
  child.whenStopped = [&](pid_t pid) {
    run.stopped = true;
    // Runs before any signal is sent, so it sees the files as they are at the stopped write.
    if (whileStopped) whileStopped();
    kill(pid, signal);
    // A stopped process does not act on most signals until it continues, so the signal is already
    // pending when SIGCONT wakes it.
    kill(pid, SIGCONT);
  };
  run.result = loadgraph::testing::RunChild(child);
  return run;
}

CommandResult RunLoadgraph(const std::string& file, const std::string& answers) {
  return loadgraph::testing::RunCommand(
      {(loadgraph::testing::BuildDir() / "loadgraph").string(), file}, answers);
}

// The script is pasted in as shell text, so its redirections and expansions work; the folder is
// still passed as $0. A shim is preloaded into the shell too, and into what it starts.
CommandResult RunShell(const fs::path& folder, const std::string& script, WriteShim shim) {
  return loadgraph::testing::RunCommand({"sh", "-c", "cd \"$0\" && " + script, folder.string()}, "",
                                        Environment(shim));
}

// The prefix covers one simple command: in "a && b" it would apply to a alone.
std::string AsOrdinaryUser(const std::string& command) {
  return geteuid() == 0 ? "setpriv --reuid 65534 --regid 65534 --clear-groups " + command : command;
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no set order, so sorting makes lists comparable.
  std::sort(names.begin(), names.end());
  return names;
}

// Text after the last CR LF is dropped: "a\r\n\r\nb" gives "a" and an empty line. Joined therefore
// restores a report exactly when it ends with CR LF.
std::vector<std::string> Lines(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(report.substr(start, end - start));
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string report;
  for (const std::string& line : lines) report += line + "\r\n";
  return report;
}

std::pair<int, int> PngSize(const std::string& png) {
  // Reads four bytes with the highest first: 0, 0, 6, 64 give 6 * 256 + 64 = 1600. The cast stops
  // bytes from 128 up from being sign-extended.
  const auto word = [&](std::size_t at) {
    int value = 0;
    for (std::size_t i = 0; i < 4 && at + i < png.size(); ++i)
      value = value << 8 | static_cast<unsigned char>(png[at + i]);
    return value;
  };
  if (!png.starts_with("\x89PNG\r\n\x1a\n")) return {0, 0};
  return {word(16), word(20)};
}

std::vector<std::vector<std::string>> Records(const std::string& csv) {
  std::vector<std::vector<std::string>> records;
  std::istringstream lines(csv);
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    std::vector<std::string>& fields = records.emplace_back();
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, ',');) fields.push_back(field);
    // getline gives no field after a final comma, so the empty one is added here: "a,,b," yields
    // four fields. An empty line yields a record with no fields.
    if (line.ends_with(',')) fields.emplace_back();
  }
  return records;
}

}  // namespace loadgraph::plot::testing
