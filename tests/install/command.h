#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch.h"

namespace loadgraph::testing {

// What a finished child process left behind.
struct CommandResult {
  int exitStatus;  // the exit status, or 128 + signal number
  std::string out;
  std::string err;
};

// Runs a program (argv[0] is looked up on PATH) with `input` on its standard
// input and `env` ("NAME=value") added to the environment; captures both
// output streams.
CommandResult RunCommand(const std::vector<std::string>& argv, const std::string& input = "",
                         const std::vector<std::string>& env = {});

// The regular files and symbolic links below `root`, as paths relative to it.
std::vector<std::string> FilesBelow(const std::filesystem::path& root);

// The build and source trees under test: LOADGRAPH_BUILD / LOADGRAPH_SOURCE
// from the environment, else the trees this test was configured in.
std::filesystem::path BuildDir();
std::filesystem::path SourceDir();

}  // namespace loadgraph::testing
