#pragma once

namespace loadgraph {

// Answers a command line that asks for no run: the sole argument exactly
// "--help" (a short usage) or "--version", written on standard output.
// Returns the exit status then, or -1 when the run goes on; a run with more
// than one argument is told on standard error which ones it ignores, since
// only the first names the report.
int AnswerCommandLine(int argc, char** argv);

}  // namespace loadgraph
