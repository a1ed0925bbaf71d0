#pragma once

// A test that needs a tool beside the program (pdfinfo, rsvg-convert,
// python3): outside CI a missing tool skips it with a message; with CI=true
// it fails it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace loadgraph::plot::test {

inline bool InCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

inline bool OnPath(const std::string& tool) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (!dir.empty() && access((std::filesystem::path(dir) / tool).c_str(), X_OK) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace loadgraph::plot::test

// Skips the test (fails it in CI) when the tool is missing.
#define REQUIRE_TOOL(tool)                                                           \
  do {                                                                               \
    if (!::loadgraph::plot::test::OnPath(tool)) {                                    \
      if (::loadgraph::plot::test::InCi()) FAIL() << tool << " is needed (CI=true)"; \
      GTEST_SKIP() << tool << " is not installed: install it to run this test";      \
    }                                                                                \
  } while (false)
