#pragma once

namespace loadgraph {

// Closes every channel; returns the process exit status (0, or 1 after a
// failure while closing, which has then been reported).
int EndOfRun();

}  // namespace loadgraph
