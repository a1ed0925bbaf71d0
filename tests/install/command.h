#pragma once

// What the tests that run commands share besides the runner itself
// (RunCommand, support/child_process.h): the trees under test and the files
// an installation leaves.

#include <filesystem>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/scratch.h"

namespace loadgraph::testing {

// The regular files and symbolic links below `root`, as paths relative to it.
std::vector<std::string> FilesBelow(const std::filesystem::path& root);

// The build and source trees under test: LOADGRAPH_BUILD / LOADGRAPH_SOURCE
// from the environment, else the trees this test was configured in.
std::filesystem::path BuildDir();
std::filesystem::path SourceDir();

}  // namespace loadgraph::testing
