#pragma once

// Runs the built loadgraph-plot on reports kept with the sources or made in
// a scratch folder.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "install/command.h"

namespace loadgraph::plot::testing {

using loadgraph::testing::CommandResult;
using loadgraph::testing::ReadFile;
using loadgraph::testing::ScratchDir;

std::string PlotProgram();

// The bytes of a golden report of tests/run/data ("far_south_120000_8760").
std::string GoldenReport(const std::string& name);

using loadgraph::testing::WriteFile;

// The permission bits of a file, or -1 when it does not exist.
int Mode(const std::filesystem::path& path);

// loadgraph-plot with these arguments, in `folder` as working directory.
CommandResult RunPlot(const std::filesystem::path& folder, const std::vector<std::string>& args,
                      const std::string& input = "");

// A shell command line in `folder` (for redirections, limits and other users).
CommandResult RunShell(const std::filesystem::path& folder, const std::string& script);

// The file names in a folder, sorted.
std::vector<std::string> Names(const std::filesystem::path& folder);

// The lines of a report split at CR LF, and put together again.
std::vector<std::string> Lines(const std::string& report);
std::string Joined(const std::vector<std::string>& lines);

}  // namespace loadgraph::plot::testing
