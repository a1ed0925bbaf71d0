#pragma once

#include <string_view>

#include "plan_cli/plan_checker.h"
#include "plan_cli/plan_file.h"

namespace loadgraph::plan_cli {

// The plan of a parsed TOML document: every table walked against the keys
// it may hold, each value checked, every fault added to `checker`. Reports
// are found from `folder` ("" for the working folder).
Plan ReadRoot(Checker& checker, const toml::table& root, std::string_view folder);

}  // namespace loadgraph::plan_cli
