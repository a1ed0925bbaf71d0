#pragma once

namespace loadgraph {

// A fault of the program's own code, such as a format handed a value of the
// wrong kind: "loadgraph: internal error: ", the words and a line feed on
// standard error in one write, then the process leaves with status 2 at
// once. Nothing of the run's half-written state is flushed or closed: the
// statement in hand is wrong, so its records must not reach a file. Defined
// with the platform calls (console/units/platform.h), which it goes
// through; linked as loadgraph_platform.
[[noreturn]] void StopAtInternalError(const char* what);

}  // namespace loadgraph
