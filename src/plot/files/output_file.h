#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loadgraph::plot {

// Whether standard output is a terminal, where a picture has no place.
// (isatty, not through FileCalls: tests run the program on a pseudo-terminal.)
bool StandardOutputIsTerminal();

// Throws PlotError "standard output is a terminal: name the WHAT's file
// with -o FILE", for bytes that a terminal cannot show.
[[noreturn]] void RefuseTerminal(std::string_view what);

// Lets a write past the file size limit (ulimit -f) fail with EFBIG, to be
// reported, instead of ending the process with SIGXFSZ. Called first thing.
void IgnoreFileSizeSignal();

// Writes the bytes to standard output. Throws PlotError naming standard
// output when they cannot all be written.
void WriteStandardOutput(std::string_view bytes);

// Where the output goes, settled before any report is read.
struct OutputTarget {
  std::string name;     // as messages name it: the name of -o, or "standard output"
  int descriptor = -1;  // when >= 0, written through this open descriptor
};

// The output for -o `path` (none: standard output). A name of an open
// descriptor (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N, through
// any links) is that descriptor, and so is any other name of the file that
// standard output or standard error is: they are written at the stream's
// offset and never replaced, truncated or closed. Throws PlotError when the
// descriptor is not open for writing, or when the output is the same file
// (by device and inode) as one of the `reports` ("-": standard input),
// unless that is a character device (a terminal) or a socket, which are
// read and written in turn.
OutputTarget ChooseOutput(const std::optional<std::string>& path,
                          const std::vector<std::string>& reports);

// Throws PlotError when the target is the same file as one of the inputs
// at `paths` ("-": standard input), naming it as a `noun` ("report",
// "plan"); a character device or a socket is never refused (see
// ChooseOutput).
void RefuseAnInput(const OutputTarget& target, const std::vector<std::string>& paths,
                   std::string_view noun);

// Writes the bytes to the target. Any other name than a descriptor's is a
// file of its own: a regular file, new or existing, is written to a
// temporary file in the folder of the file that the name finally stands for
// (through symbolic links, which stay links), with the existing file's owner
// and permissions, and renamed into place once it is complete, so that a
// failure or a signal leaves the old file as it was and no temporary file;
// any other existing file (a device, a FIFO) is written directly and never
// replaced. Throws PlotError naming the target on any failure.
void WriteOutput(const OutputTarget& target, std::string_view bytes);

}  // namespace loadgraph::plot
