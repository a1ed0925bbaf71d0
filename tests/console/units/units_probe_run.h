#pragma once

// Runs console-probe as a child, with its standard streams on files, pipes
// or a pseudo-terminal, and gives back what it wrote.

#include <string>
#include <vector>

#include "support/scratch.h"

namespace loadgraph {

enum class InputKind { file, pipe };

struct ProbeRun {
  std::vector<std::string> arguments;  // after the program's name
  std::string script;                  // the steps, one a line
  std::string input;                   // standard input's bytes
  InputKind inputKind = InputKind::file;
  std::vector<std::string> environment;  // extra NAME=value entries
  std::vector<std::string> wrapper;      // a command put in front of the probe
  std::string directory;                 // the working directory
  std::string screenPath;                // standard output's file, when given
  std::vector<int> ignoredSignals;       // signals the probe starts with ignored
};

struct ProbeResult {
  int status = -1;  // exit status, or 128 + signal
  std::string screen;
  std::string errors;
  std::string log;
};

// Standard output and standard error on files, standard input as asked.
ProbeResult RunProbe(const ProbeRun& run);

// Standard input and output on the slave of a pseudo-terminal in line mode,
// without echo, output processing, signal keys or CR translation, so that
// the screen holds the program's own bytes; input is typed on the master.
ProbeResult RunProbeOnTerminal(const ProbeRun& run);

using testing::ReadFile;
using testing::ScratchAccess;
using testing::ScratchDir;
using testing::WriteFile;

// The question the report unit asks for its name.
inline const std::string kUnit1Question =
    "File name missing or blank - please enter file name\r\nUNIT 1? ";

}  // namespace loadgraph
