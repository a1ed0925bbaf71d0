#pragma once

#include <string>
#include <string_view>

namespace loadgraph::plot {

// Whether standard output is a terminal, where a picture has no place.
bool StandardOutputIsTerminal();

// Writes the bytes to standard output. Throws PlotError naming standard
// output when they cannot all be written.
void WriteStandardOutput(std::string_view bytes);

// Writes the bytes as the file at `path`. A regular file, new or existing,
// is written to a temporary file in the folder of the file that the name
// finally stands for (through symbolic links, which stay links), with the
// existing file's owner and permissions, and renamed into place once it is
// complete: a failure or a signal leaves the old file as it was and no
// temporary file. Any other existing file (a device, a FIFO, /dev/stdout on
// a pipe) is written directly and never replaced. Throws PlotError naming
// `path` on any failure.
void WriteOutputFile(const std::string& path, std::string_view bytes);

}  // namespace loadgraph::plot
