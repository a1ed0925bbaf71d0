#pragma once

#include "run/ask_inputs.h"

namespace loadgraph {

// The exit status of a command line with an option the program cannot take.
inline constexpr int kBadOptionStatus = 4;

// Answers a command line that asks for no run: the sole argument exactly
// "--help" (a short usage) or "--version", written on standard output.
// Otherwise takes the answers it gives (--region, --maximum, --hours, each
// with its value as the next argument or after "="; "--" ends them) into
// `given`, and leaves the other arguments, in their order, as argv[1] to
// argv[argc - 1], so that the first of them names the report. Returns the
// exit status when the run is not to go on (kBadOptionStatus for a value
// that cannot be read or lies outside its range, said on standard error),
// or -1; a run with more than one other argument is told on standard error
// which ones it ignores.
int AnswerCommandLine(int& argc, char** argv, GivenAnswers& given);

}  // namespace loadgraph
