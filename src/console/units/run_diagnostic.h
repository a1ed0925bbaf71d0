#pragma once

#include <cstddef>
#include <cstdint>

#include "console/units/diagnostic_numbers.h"

namespace loadgraph {

// The statement a failure stopped: connecting a unit, writing its records,
// or closing it at the end of the run.
enum class Statement : std::uint8_t { open, write, close };

// A failure as the diagnostic gives it: its number, the words that name it
// and, when detail is not negative, a number behind the words.
struct Failure {
  DiagnosticNumber number;
  const char* text;
  int detail;
};

// The failure an errno value stands for, while connecting a unit or while
// writing (or closing) one. Every errno value is mapped here and nowhere else.
Failure OpenFailure(int error);
Failure WriteFailure(int error);
// Opening a device by name, and starting the print command: the same map,
// with words of their own for what is missing.
Failure DeviceOpenFailure(int error);
Failure PrinterStartFailure(int error);

inline constexpr Failure kUnitTableFull = {kNoFreeUnit, "no free entry is left in the unit table",
                                           -1};
inline constexpr Failure kAlreadyConnected = {kConnectedElsewhere,
                                              "the file is already connected to another unit", -1};
inline constexpr Failure kNameEndedInput = {kNameNotRead,
                                            "the input ended while the file name was awaited", -1};
inline constexpr Failure kNameReadFailed = {kNameNotRead,
                                            "reading the file name from the input failed", -1};
inline constexpr Failure kDanglingLink = {
    kNotFound, "the name is a symbolic link to a file that does not exist", -1};
inline constexpr Failure kZeroByteInName = {
    kRequestRefused, "the name holds a zero byte, which no file name may hold", -1};
inline constexpr Failure kPrinterStatus = {kWriteRefused, "the print command lp ended with status",
                                           -1};
inline constexpr Failure kPrinterSignal = {kWriteRefused,
                                           "the print command lp was ended by signal", -1};

// Appends a name as a terminal may show it: control bytes (below 32, and
// 127) escaped as \n, \r, \t or three octal digits (\033), every other byte
// as it is. Needs room for kVisibleRoom bytes per byte; returns the end.
inline constexpr std::size_t kVisibleRoom = 4;
char* AppendVisible(char* out, const char* text, std::size_t length);

// Writes the diagnostic to standard error in one write: CR LF, "run-time
// error Fnnnn: OPEN(name)" (WRITE, CLOSE), CR LF, "- " and the words, CR LF.
// The name is at most kNameRoom bytes and is shown as AppendVisible shows it.
void WriteRunDiagnostic(Statement statement, const char* name, std::size_t nameLength,
                        const Failure& failure);

// Writes the diagnostic, ends the run and leaves the process with status 1.
[[noreturn]] void StopRun(Statement statement, const char* name, std::size_t nameLength,
                          const Failure& failure);

struct UnitChannel;

// A write to the channel failed with errno `error`: the channel is marked
// failed, so that the end of the run sends it nothing more, and the run
// stops with the diagnostic of the write.
[[noreturn]] void StopWriting(UnitChannel& channel, int error);

}  // namespace loadgraph
