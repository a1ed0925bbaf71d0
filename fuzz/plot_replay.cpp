// Runs the inputs kept for the fuzz targets of loadgraph-plot through the
// targets' own checks, without the fuzzer: each file in a process of its own
// (this program again, started by the tests' runner with --one), so that one
// that breaks a rule or crashes is named with what it wrote, and the others
// still run. Exit status 1 when any file fails.
//
//   plot-fuzz-replay report|command_line|plan FILE_OR_FOLDER...
//   plot-fuzz-replay report|command_line|plan --one FILE
//
// (plan, loadgraph-plan's plan reader, where loadgraph-plan is built.)
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "plot_checks.h"
#ifdef LOADGRAPH_PLAN_CHECKS
#include "plan_checks.h"
#endif
#include "support/child_process.h"
#include "support/scratch.h"

namespace {

using Check = void (*)(std::string_view);

std::vector<std::filesystem::path> Files(const char* argument) {
  const std::filesystem::path path(argument);
  if (!std::filesystem::is_directory(path)) return {path};
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Whether the file passes: read and checked in a child process, which
// aborts on a broken rule.
bool Passes(const char* kind, const std::filesystem::path& file) {
  if (!std::filesystem::is_regular_file(file)) {
    std::fprintf(stderr, "%s: no such file\n", file.c_str());
    return false;
  }
  loadgraph::testing::ChildProcess child{{"/proc/self/exe", kind, "--one", file.string()}};
  child.limit = std::chrono::minutes(10);  // an unoptimised build's checks of a long report
  const loadgraph::testing::CommandResult result = loadgraph::testing::RunChild(child);
  if (result.exitStatus == 0) return true;
  std::fprintf(stderr, "%s%s%s: FAILED (%s %d)\n", result.out.c_str(), result.err.c_str(),
               file.c_str(), result.exitStatus > 128 ? "signal" : "exit status",
               result.exitStatus > 128 ? result.exitStatus - 128 : result.exitStatus);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Check check = nullptr;
  if (argc > 1 && std::strcmp(argv[1], "report") == 0) check = fuzzing::CheckReport;
  if (argc > 1 && std::strcmp(argv[1], "command_line") == 0) check = fuzzing::CheckCommandLine;
#ifdef LOADGRAPH_PLAN_CHECKS
  if (argc > 1 && std::strcmp(argv[1], "plan") == 0) check = fuzzing::CheckPlan;
#endif
  if (check == nullptr || argc < 3) {
    std::fprintf(stderr, "usage: plot-fuzz-replay report|command_line|plan FILE_OR_FOLDER...\n");
    return 2;
  }
  if (argc == 4 && std::strcmp(argv[2], "--one") == 0) {
    check(loadgraph::testing::ReadFile(argv[3]));
    return 0;
  }
  std::size_t passed = 0;
  std::size_t failed = 0;
  for (int i = 2; i < argc; ++i) {
    for (const auto& file : Files(argv[i])) ++(Passes(argv[1], file) ? passed : failed);
  }
  std::printf("%zu inputs passed, %zu failed\n", passed, failed);
  return failed == 0 && passed > 0 ? 0 : 1;
}
