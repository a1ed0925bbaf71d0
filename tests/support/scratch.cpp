/*
 * Gives a test a directory of its own that lasts as long as its object, and reads and writes whole
 * files in binary.
 */
#include "support/scratch.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace loadgraph::testing {

ScratchDir::ScratchDir(ScratchAccess access) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/loadgraph-test-XXXXXX";
  // Replaces the X's in place, so pattern then holds the real name.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed: " + pattern);
  // mkdtemp creates with mode 0700; chmod opens it to others whatever the umask.
  if (access == ScratchAccess::everyone) chmod(pattern.c_str(), 0777);
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // With an error_code a failed removal does not throw, which would end the program from a
  // destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace loadgraph::testing
