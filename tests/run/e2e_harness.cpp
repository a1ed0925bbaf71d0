#include "run/e2e_harness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "support/iconv_text.h"

namespace loadgraph::e2e {
namespace {

// The child's environment: nothing of the test runner's but a search path,
// so the locale is exactly the one the case asks for.
testing::ChildProcess ProgramRun(const ScratchDir& dir, const std::vector<std::string>& args,
                                 const std::string& locale,
                                 const std::string& searchPath = kSearchPath) {
  testing::ChildProcess child{{ProgramPath()}};
  child.argv.insert(child.argv.end(), args.begin(), args.end());
  child.environment = {"PATH=" + searchPath, "LC_ALL=" + locale, "TERM=dumb"};
  child.environmentAlone = true;
  child.directory = dir.path().string();
  return child;
}

Outcome OutcomeOf(const testing::CommandResult& result) {
  return {result.exitStatus, result.out, result.err};
}

}  // namespace

// The build and source directories: from the environment the test runner
// sets, else the ones this test was built for.
std::string Directory(const char* variable, const char* builtFor) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0' ? value : builtFor;
}

std::string ProgramPath() {
  return Directory("LOADGRAPH_BUILD", LOADGRAPH_E2E_BUILD_DIR) + "/loadgraph";
}

std::string SourceFile(const std::string& path) {
  const std::string full = Directory("LOADGRAPH_SOURCE", LOADGRAPH_E2E_SOURCE_DIR) + "/" + path;
  if (!FileExists(full)) throw std::runtime_error("missing file of the sources " + full);
  return ReadFile(full);
}

std::string TestData(const std::string& name) {
  return SourceFile("tests/run/data/" + name);
}

bool FileExists(const std::string& path) {
  return std::filesystem::exists(path);
}

std::set<std::string> FilesIn(const ScratchDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name[0] != '.') names.insert(name);
  }
  return names;
}

Outcome RunRedirected(const ScratchDir& dir, const RedirectedRun& run) {
  using testing::StreamKind;
  testing::ChildProcess child = ProgramRun(dir, run.args, run.locale, run.searchPath);
  child.fileSizeLimit = run.fileSizeLimit;
  child.input.bytes = run.input;
  for (const std::string& piece : run.pieces) child.input.bytes += piece;
  if (run.plumbing == Plumbing::kPipes) {
    child.input.kind = child.output.kind = child.errors.kind = StreamKind::pipe;
    child.input.pieces = run.pieces;
    return OutcomeOf(RunChild(child));
  }
  // The harness's own files are in the scratch directory, where a case can
  // name them as the report (".screen" is the file standard output writes).
  if (run.inputPath.empty()) {
    child.input.path = dir.File(".input");
  } else {
    child.input = {StreamKind::path, "", run.inputPath};
  }
  if (run.screenPath.empty()) {
    child.output = {StreamKind::file, dir.File(".screen"), run.screenBefore};
  } else {
    child.output = {StreamKind::path, run.screenPath};
  }
  child.errors = {StreamKind::file, dir.File(".errors"), run.errorsBefore};
  return OutcomeOf(RunChild(child));
}

namespace {

testing::ChildProcess TerminalChild(const ScratchDir& dir, const std::vector<std::string>& args,
                                    const std::string& locale,
                                    const std::optional<std::string>& redirectedInput) {
  testing::ChildProcess child = ProgramRun(dir, args, locale);
  if (redirectedInput) {
    child.input = {testing::StreamKind::file, *redirectedInput, dir.File(".input")};
  } else {
    child.input.kind = testing::StreamKind::terminal;
  }
  child.errors.path = dir.File(".errors");
  return child;
}

}  // namespace

TerminalRun::TerminalRun(const ScratchDir& dir, const std::vector<std::string>& args,
                         const std::string& locale,
                         const std::optional<std::string>& redirectedInput)
    : terminal_(TerminalChild(dir, args, locale, redirectedInput), testing::TerminalMode{}) {}

Outcome TerminalRun::Finish(std::chrono::milliseconds limit) {
  return OutcomeOf(terminal_.Finish(limit));
}

void Script::Type(const std::string& line) {
  steps_.push_back({screen_.size(), line});
  screen_ += line;  // echoed by the terminal as it is typed
}

void Script::TypeEndOfInput() {
  steps_.push_back({screen_.size(), "\x04"});
}

Outcome Script::Play(TerminalRun& terminal) const {
  for (const Step& step : steps_) {
    // The screen must show everything in front of a line before the user can
    // type it: a prompt held back until the read would leave the user
    // waiting. The line is typed anyway, so that the run can go on and the
    // streams be compared.
    if (!terminal.WaitForScreen(step.screenBefore)) {
      ADD_FAILURE() << "the screen showed " << terminal.screen().size() << " of the "
                    << step.screenBefore << " bytes expected before typing " << Visible(step.keys);
    }
    terminal.Type(step.keys);
  }
  return terminal.Finish();
}

std::string Cp866(const std::string& utf8) {
  const std::optional<std::string> bytes = testing::IconvText(utf8, "UTF-8", "CP866");
  if (!bytes) throw std::runtime_error("no code page 866 form for \"" + utf8 + "\"");
  return *bytes;
}

std::string Visible(const std::string& bytes) {
  std::string shown;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\n') {
      shown += "\\n\n";
    } else if (byte >= 32 && byte < 127 && byte != '\\') {
      shown += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown;
}

::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const std::size_t from = at > 160 ? at - 160 : 0;
  return ::testing::AssertionFailure()
         << "streams differ at byte " << at << " of " << actual.size() << " (expected "
         << expected.size() << ")\n--- expected from byte " << from << ":\n"
         << Visible(expected.substr(from, 400)) << "\n--- actual from byte " << from << ":\n"
         << Visible(actual.substr(from, 400));
}

}  // namespace loadgraph::e2e
