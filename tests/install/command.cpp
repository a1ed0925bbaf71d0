#include "install/command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace loadgraph::testing {
namespace {

std::string Slurp(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
  return text;
}

// In the child: standard streams onto the three files, then the program.
[[noreturn]] void StartChild(const std::vector<std::string>& argv,
                             const std::vector<std::string>& env, std::FILE* in, std::FILE* out,
                             std::FILE* err) {
  dup2(fileno(in), 0);
  dup2(fileno(out), 1);
  dup2(fileno(err), 2);
  for (const std::string& entry : env) putenv(const_cast<char*>(entry.c_str()));
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  std::fprintf(stderr, "cannot start %s\n", args[0]);
  _exit(127);
}

}  // namespace

CommandResult RunCommand(const std::vector<std::string>& argv, const std::string& input,
                         const std::vector<std::string>& env) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  if (in == nullptr || out == nullptr || err == nullptr) {
    ADD_FAILURE() << "no temporary file for a child's streams";
    return {-1, "", ""};
  }
  std::fwrite(input.data(), 1, input.size(), in);
  std::fflush(in);
  std::rewind(in);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) StartChild(argv, env, in, out, err);
  int status = 0;
  while (child > 0 && waitpid(child, &status, 0) < 0) {
  }
  CommandResult result{child < 0 ? -1 : 0, Slurp(out), Slurp(err)};
  if (child > 0) {
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  std::fclose(in);
  std::fclose(out);
  std::fclose(err);
  return result;
}

std::vector<std::string> FilesBelow(const std::filesystem::path& root) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_directory() || entry.is_symlink()) {
      files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

namespace {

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
