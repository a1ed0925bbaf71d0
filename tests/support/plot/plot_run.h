#pragma once

// Runs the built loadgraph-plot on reports kept with the sources or made in
// a scratch folder.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "install/command.h"

namespace loadgraph::plot::testing {

using loadgraph::testing::CommandResult;
using loadgraph::testing::ReadFile;
using loadgraph::testing::ScratchDir;

std::string PlotProgram();
std::string PlanProgram();

// The bytes of a golden report of tests/run/data ("far_south_120000_8760").
std::string GoldenReport(const std::string& name);

// The golden report of the far south at 120000 MW and 8760 h, and its first
// `count` lines.
std::string FarSouth();
std::string FirstLines(std::size_t count);

// The golden report of the centre at 50000 MW and 6000 h, a study in the
// ordinary range of the model, of which loadgraph-plot warns of nothing.
std::string Ordinary();

using loadgraph::testing::WriteFile;

// The text of a value field: the line of the report (counted from 1), the
// field's place in its row (1 the first field after the month or hour) and
// what it held.
using FieldText =
    std::function<std::string(std::size_t line, std::size_t field, const std::string& held)>;

// The far south golden report with the value fields of its month and hour
// rows (lines 9 to 20 and 33 to 56) rewritten, each right-aligned in its old
// width.
std::string WithFields(const FieldText& text);

// The permission bits of a file, or -1 when it does not exist.
int Mode(const std::filesystem::path& path);

// What the write shim (tests/support/plot/write_shim.cpp) does to the
// program's writes to regular files: nothing (not loaded), stop the process
// at the first one, or make each return 0.
enum class WriteShim { none, stop, zero };

// The environment every run of the companions gets (the path of the
// programs for scripts, and under LeakSanitizer the suppressions of what
// fontconfig keeps to the end), for a test that adds its own variables.
std::vector<std::string> RunEnvironment();

// loadgraph-plot with these arguments, in `folder` as working directory.
CommandResult RunPlot(const std::filesystem::path& folder, const std::vector<std::string>& args,
                      const std::string& input = "");

// The records of a CSV without quoted fields, each split at its commas.
std::vector<std::vector<std::string>> Records(const std::string& csv);

// loadgraph-plan with these arguments, in `folder` as working directory.
CommandResult RunPlan(const std::filesystem::path& folder, const std::vector<std::string>& args,
                      const std::string& input = "");

// The built loadgraph, writing the report `file` (a path) for the typed
// `answers` ("2\n60000\n6000\n"); its standard error holds its warning.
CommandResult RunLoadgraph(const std::string& file, const std::string& answers);

// A shell command line in `folder` (for redirections, limits and other users).
CommandResult RunShell(const std::filesystem::path& folder, const std::string& script,
                       WriteShim shim = WriteShim::none);

// The shell command run as an ordinary user (nobody, 65534) when the tests
// run as root, who may write anywhere: permissions are tried for real.
std::string AsOrdinaryUser(const std::string& command);

// A run of loadgraph-plot that the shim stopped at its first write to a
// regular file (the temporary file of -o, or that of a workbook), where
// `whileStopped` looked at what it had made so far and it was sent `signal`
// and then SIGCONT. The program starts through `launcher` (such as nohup)
// and, when `ignore` is set, with `signal` ignored as a caller may leave it.
struct SignalledRun {
  bool stopped = false;  // whether the program reached the write at all
  CommandResult result{-1, "", ""};
};
SignalledRun RunPlotSignalledAtWrite(const std::filesystem::path& folder,
                                     const std::vector<std::string>& args, int signal, bool ignore,
                                     const std::vector<std::string>& launcher = {},
                                     const std::function<void()>& whileStopped = {});

// The file names in a folder, sorted.
std::vector<std::string> Names(const std::filesystem::path& folder);

// The lines of a report split at CR LF, and put together again.
std::vector<std::string> Lines(const std::string& report);
std::string Joined(const std::vector<std::string>& lines);

// The width and the height in a PNG's header chunk, which follows the 8-byte
// signature and the chunk's length and type; {0, 0} when `png` does not
// start with the signature.
std::pair<int, int> PngSize(const std::string& png);

}  // namespace loadgraph::plot::testing
