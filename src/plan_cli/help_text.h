#pragma once

#include <string>

namespace loadgraph::plan_cli {

// What --help and --version print.
std::string HelpText();
std::string VersionText();

}  // namespace loadgraph::plan_cli
