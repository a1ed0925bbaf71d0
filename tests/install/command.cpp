/*
 * Lists the files of a tree in a fixed order and looks up the trees under test afresh on each
 * call.
 */
#include "install/command.h"

#include <algorithm>
#include <cstdlib>

namespace loadgraph::testing {

std::vector<std::string> FilesBelow(const std::filesystem::path& root) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // is_directory() follows links, so a link to a folder is listed only through the second test.
    if (!entry.is_directory() || entry.is_symlink()) {
      files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
    }
  }
  // Directory iteration has no specified order, and the install tests compare whole lists.
  std::sort(files.begin(), files.end());
  return files;
}

namespace {

// A variable that is set but empty counts as unset.
std::filesystem::path EnvOr(const char* name, const char* configured) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : configured;
}

}  // namespace

std::filesystem::path BuildDir() {
  return EnvOr("LOADGRAPH_BUILD", LOADGRAPH_BUILD_DIR);
}
std::filesystem::path SourceDir() {
  return EnvOr("LOADGRAPH_SOURCE", LOADGRAPH_SOURCE_DIR);
}

}  // namespace loadgraph::testing
