#pragma once

#include <cstddef>
#include <cstdint>

#include "console/keyboard_reader.h"
#include "console/record_sink.h"

namespace loadgraph {

// The units that need no entry in the unit table: the console (the screen
// for a write, the keyboard for a read), the keyboard and the screen. The
// report unit is connected by its first record.
inline constexpr std::int16_t ConsoleUnit = 0;
inline constexpr std::int16_t ReportUnit = 1;
inline constexpr std::int16_t KeyboardUnit = 5;
inline constexpr std::int16_t ScreenUnit = 6;

// Connects the console channels (one shared channel when standard input and
// standard output are both terminals), keeps the command line for the
// report unit's name, and ignores SIGXFSZ, so that a write beyond the limit
// on file sizes fails with a diagnostic. The environment is the one the
// print command is started with: main's own (which is `environ`, since the
// program never changes it; taken from main, because a reference to
// `environ` is looked up by the loader at every start), or none when null.
void StartConsole(int argc, char** argv, char** environment = nullptr);

// Start of a write statement on a unit: connects it first when needed
// (command-line argument or the file-name question; a failure ends the run
// with its diagnostic) and gives the unit's record layer.
RecordSink BeginOutput(std::int16_t unit);

// The keyboard line layer of a unit, for the value reader.
KeyboardReader KeyboardFor(std::int16_t unit);

// Closes every channel; returns the process exit status (0, or 1 after a
// failure while closing, which has then been reported).
int EndOfRun();

// The program's own texts outside the records of its units (the answer to
// --help, a note or a warning): the bytes as they are, at once, in one
// write retried after a partial one. On standard output the result is 0 or
// the errno value of the failure; on standard error a failure is not
// reported, as there is nowhere left to report it.
int WriteToStandardOutput(const char* bytes, std::size_t length);
void WriteToStandardError(const char* bytes, std::size_t length);

}  // namespace loadgraph
