#pragma once

#include <filesystem>
#include <string>

namespace loadgraph::testing {

// Who may write in a scratch directory: its owner, or everyone (for a test
// that runs the program as another user).
enum class ScratchAccess { owner, everyone };

// A fresh empty directory under TMPDIR (or /tmp), removed with all it holds
// when the object goes away.
class ScratchDir {
 public:
  explicit ScratchDir(ScratchAccess access = ScratchAccess::owner);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// A file's bytes, or nothing when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);
// Replaces a file's bytes; a file that cannot be written throws.
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace loadgraph::testing
