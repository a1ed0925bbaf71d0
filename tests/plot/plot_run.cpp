/*
 * Starts loadgraph-plot or a shell script inside a chosen folder, and inspects folders and report
 * text for the tests. Both runners go through sh, which enters the folder first, and share one
 * environment.
 */
#include "plot/plot_run.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

namespace loadgraph::plot::testing {

namespace fs = std::filesystem;

std::string PlotProgram() {
  return (loadgraph::testing::BuildDir() / "loadgraph-plot").string();
}

std::string GoldenReport(const std::string& name) {
  return ReadFile(loadgraph::testing::SourceDir() / "tests/run/data" /
                  ("report_" + name + ".cp866"));
}

int Mode(const fs::path& path) {
  struct stat status;
  // lstat looks at a symbolic link itself, not at its target.
  if (lstat(path.c_str(), &status) != 0) return -1;
  // The mask drops the file type but keeps the set-id and sticky bits: 0100644 gives 0644.
  return static_cast<int>(status.st_mode & 07777);
}

namespace {

// The environment of every run: the program's path for shell scripts, and
// for a build under LeakSanitizer what fontconfig keeps to the end.
std::vector<std::string> Environment() {
  return {"PLOT=" + PlotProgram(),
          "LSAN_OPTIONS=suppressions=" +
              (loadgraph::testing::SourceDir() / "tests/plot/lsan.supp").string()};
}

}  // namespace

CommandResult RunPlot(const fs::path& folder, const std::vector<std::string>& args,
                      const std::string& input) {
  // After the script, sh takes the folder as $0 and the rest as $@, so spaces in them need no
  // quoting; exec leaves the program's own exit status.
  std::vector<std::string> argv{"sh", "-c", "cd \"$0\" && exec \"$@\"", folder.string(),
                                PlotProgram()};
  argv.insert(argv.end(), args.begin(), args.end());
  return loadgraph::testing::RunCommand(argv, input, Environment());
}

CommandResult RunShell(const fs::path& folder, const std::string& script) {
  return loadgraph::testing::RunCommand({"sh", "-c", "cd \"$0\" && " + script, folder.string()}, "",
                                        Environment());
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> Lines(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Only text closed by CR LF becomes a line: "a\r\nb" gives just "a", which Joined turns into
  // "a\r\n".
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

}  // namespace loadgraph::plot::testing
