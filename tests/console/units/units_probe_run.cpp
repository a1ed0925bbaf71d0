#include "console/units/units_probe_run.h"

#include <cstdlib>

#include "support/child_process.h"

namespace loadgraph {
namespace {

std::string ProbePath() {
  return std::string(std::getenv("LOADGRAPH_BUILD")) + "/console-probe";
}

// The probe with its script and its log, in the C locale unless the run
// asks for another; the wrapper, when given, starts it.
testing::ChildProcess ProbeChild(const ProbeRun& run, const std::string& logPath) {
  testing::ChildProcess child{run.wrapper};
  child.argv.push_back(ProbePath());
  child.argv.insert(child.argv.end(), run.arguments.begin(), run.arguments.end());
  child.environment = {"PROBE_SCRIPT=" + run.script, "PROBE_LOG=" + logPath, "LC_ALL=C"};
  child.environment.insert(child.environment.end(), run.environment.begin(), run.environment.end());
  child.directory = run.directory;
  child.input.bytes = run.input;
  child.ignoredSignals = run.ignoredSignals;
  return child;
}

ProbeResult ResultOf(const testing::CommandResult& result, const std::string& logPath) {
  return {result.exitStatus, result.out, result.err, ReadFile(logPath)};
}

}  // namespace

ProbeResult RunProbe(const ProbeRun& run) {
  const ScratchDir scratch;
  const std::string logPath = scratch.File("log");
  testing::ChildProcess child = ProbeChild(run, logPath);
  if (run.inputKind == InputKind::pipe) child.input.kind = testing::StreamKind::pipe;
  if (!run.screenPath.empty()) child.output = {testing::StreamKind::path, run.screenPath};
  return ResultOf(RunChild(child), logPath);
}

ProbeResult RunProbeOnTerminal(const ProbeRun& run) {
  const ScratchDir scratch;
  const std::string logPath = scratch.File("log");
  testing::ChildProcess child = ProbeChild(run, logPath);
  child.input.kind = testing::StreamKind::terminal;
  testing::TerminalProcess terminal(child, {.echo = false, .keysAsTyped = true});
  // Each typed line waits in the terminal's queue until a read takes it.
  terminal.Type(run.input);
  return ResultOf(terminal.Finish(), logPath);
}

}  // namespace loadgraph
