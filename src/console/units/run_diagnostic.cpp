/*
 * Turns errno values into numbered failures, writes a failure as a diagnostic on standard error
 * and ends the run. A failure found while connecting a unit is looked up in one table and a failed
 * write in the other, because the same errno value can need other words or another number in each.
 * StopWriting looks up its own failure and hands it to StopRun, which reports, runs the end of the
 * run and leaves the process, so neither returns to its caller.
 */
#include "console/units/run_diagnostic.h"

#include <cerrno>
#include <cstring>

#include "console/byte_escape.h"
#include "console/units/decimal_text.h"
#include "console/units/end_of_run.h"
#include "console/units/platform.h"
#include "console/units/unit_table.h"
#include "console/units/units.h"

namespace loadgraph {
namespace {

struct ErrnoEntry {
  int error;
  Failure failure;
};

// Connecting: the system's reasons grouped under the numbers of the run's
// diagnostics.
constexpr ErrnoEntry kOpenFailures[] = {
    {ENOENT, {kNotFound, "no such file or directory", -1}},
    {ENOTDIR, {kNotFound, "a part of the path is not a directory", -1}},
    {ENXIO, {kNotFound, "no such device or address", -1}},
    {ENODEV, {kNotFound, "no such device", -1}},
    {ELOOP, {kNotFound, "too many levels of symbolic links in the path", -1}},
    {EACCES, {kAccessRefused, "permission denied", -1}},
    {EPERM, {kAccessRefused, "operation not permitted", -1}},
    {EISDIR, {kAccessRefused, "the name is a directory", -1}},
    {EROFS, {kAccessRefused, "the file system is read-only", -1}},
    {ETXTBSY, {kAccessRefused, "the file is a program being run", -1}},
    {EBUSY, {kAccessRefused, "the device is busy", -1}},
    {EMFILE, {kTooManyFiles, "too many files are open in this program", -1}},
    {ENFILE, {kTooManyFiles, "too many files are open in the system", -1}},
    {EEXIST,
     {kCreatedMeanwhile,
      "the file was created by another program between the test and its creation", -1}},
    {EINVAL, {kRequestRefused, "the system refused the request as invalid", -1}},
    {ENAMETOOLONG, {kRequestRefused, "the file name is too long", -1}},
    {ENOMEM, {kNoMemory, "not enough memory for the connection", -1}},
    {ENOSPC, {kNoSpace, "no space left on the device", -1}},
    {EDQUOT, {kNoSpace, "the disk quota is used up", -1}},
};

// Writing, and the last writes at the end of the run.
constexpr ErrnoEntry kWriteFailures[] = {
    {ENOSPC, {kNoSpace, "no space left on the device", -1}},
    {EDQUOT, {kNoSpace, "the disk quota is used up", -1}},
    {EFBIG, {kNoSpace, "the file is too large: it has reached the largest size allowed", -1}},
    {EACCES, {kWriteRefused, "access refused", -1}},
    {EPERM, {kWriteRefused, "operation not permitted", -1}},
    {EAGAIN, {kWriteRefused, "the region is locked", -1}},
    {EPIPE, {kWriteRefused, "the program reading the output has ended", -1}},
    {EIO, {kWriteRefused, "input/output error on the device", -1}},
    // "loadgraph report.txt >&-": the stream was closed by the caller.
    {EBADF, {kWriteRefused, "the stream is closed, or not open for writing", -1}},
};

// An errno value that the table lacks keeps the number and words of otherwise, but its detail is
// replaced by the value itself. EIO (5) while connecting is not listed, so the diagnostic ends in
// "the system refused the request, error 5".
template <std::size_t N>
Failure Lookup(const ErrnoEntry (&entries)[N], int error, const Failure& otherwise) {
  for (const ErrnoEntry& entry : entries) {
    if (entry.error == error) return entry.failure;
  }
  return {otherwise.number, otherwise.text, error};
}

// Indexed by the value of Statement, so the order must stay that of the enum: open, write, close.
constexpr const char* kStatementWords[] = {": OPEN(", ": WRITE(", ": CLOSE("};

char* Append(char* out, const char* text, std::size_t length) {
  std::memcpy(out, text, length);
  return out + length;
}

// The terminating zero is not copied; the pointer returned is where the next piece goes.
char* AppendText(char* out, const char* text) {
  return Append(out, text, std::strlen(text));
}

}  // namespace

char* AppendVisible(char* out, const char* text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    // Taken as unsigned, because where char is signed a byte from 128 up would be negative, fail
    // the test against 32 and be escaped, spoiling names that are not plain ASCII.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 32 && byte != 127) {
      *out++ = text[i];
      continue;
    }
    out = PlaceByteEscape(byte, out);
  }
  return out;
}

Failure OpenFailure(int error) {
  return Lookup(kOpenFailures, error,
                {kRequestRefused, "the system refused the request, error", -1});
}

Failure DeviceOpenFailure(int error) {
  // Only the missing device gets words of its own; the general ones would speak of a file or
  // directory.
  if (error == ENOENT) return {kNotFound, "no such device on this system", -1};
  return OpenFailure(error);
}

Failure PrinterStartFailure(int error) {
  if (error == ENOENT)
    return {kNotFound, "the print command lp was not found on the search path", -1};
  return OpenFailure(error);
}

Failure WriteFailure(int error) {
  return Lookup(kWriteFailures, error, {kWriteRefused, "the system refused the write, error", -1});
}

// The text is built whole before anything is sent, each append carrying the end forward. A name of
// control bytes can grow fourfold, which the buffer allows for up to kNameRoom bytes, so
// nameLength must not exceed that.
void WriteRunDiagnostic(Statement statement, const char* name, std::size_t nameLength,
                        const Failure& failure) {
  // The frame and the longest words take well under 192 bytes.
  char text[192 + kVisibleRoom * kNameRoom];
  char* out = AppendText(text, "\r\nrun-time error F");
  out = AppendDecimal(out, static_cast<unsigned>(failure.number), 4);
  out = AppendText(out, kStatementWords[static_cast<int>(statement)]);
  out = AppendVisible(out, name, nameLength);
  out = AppendText(out, ")\r\n- ");
  out = AppendText(out, failure.text);
  // Zero is a real detail and is printed; only a negative one means that the words stand alone.
  if (failure.detail >= 0) {
    *out++ = ' ';
    out = AppendDecimal(out, static_cast<unsigned>(failure.detail), 1);
  }
  out = AppendText(out, "\r\n");
  // The result is not used: when standard error cannot be written, StopRun still goes on to end
  // the run.
  WriteAll(kStderr, text, static_cast<std::size_t>(out - text));
}

void StopRun(Statement statement, const char* name, std::size_t nameLength,
             const Failure& failure) {
  WriteRunDiagnostic(statement, name, nameLength, failure);
  // Set before EndOfRun, so that the closing work can tell a stopped run from a complete one.
  Console().stopped = true;
  EndOfRun();
  // Leaves without flushing or closing anything, so whatever has to be written or removed must be
  // done by EndOfRun.
  LeaveProcess(1);
}

void StopWriting(UnitChannel& channel, int error) {
  // Must come before StopRun, which does not return; the record layer's append and end calls drop
  // whatever reaches a failed channel.
  channel.failed = true;
  StopRun(Statement::write, channel.name, channel.nameLength, WriteFailure(error));
}

}  // namespace loadgraph
