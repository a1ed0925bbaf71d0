#pragma once

#include <string>

namespace loadgraph::plot {

// What --help and --version print.
std::string HelpText();
std::string VersionText();

}  // namespace loadgraph::plot
