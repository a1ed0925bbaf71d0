#include "console/units/run_diagnostic.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/units/decimal_text.h"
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
    {ENOENT, {6416, "no such file or directory", -1}},
    {ENOTDIR, {6416, "a part of the path is not a directory", -1}},
    {ENXIO, {6416, "no such device or address", -1}},
    {ENODEV, {6416, "no such device", -1}},
    {ELOOP, {6416, "too many levels of symbolic links in the path", -1}},
    {EACCES, {6414, "permission denied", -1}},
    {EPERM, {6414, "operation not permitted", -1}},
    {EISDIR, {6414, "the name is a directory", -1}},
    {EROFS, {6414, "the file system is read-only", -1}},
    {ETXTBSY, {6414, "the file is a program being run", -1}},
    {EBUSY, {6414, "the device is busy", -1}},
    {EMFILE, {6417, "too many files are open in this program", -1}},
    {ENFILE, {6417, "too many files are open in the system", -1}},
    {EEXIST,
     {6415, "the file was created by another program between the test and its creation", -1}},
    {EINVAL, {6412, "the system refused the request as invalid", -1}},
    {ENAMETOOLONG, {6412, "the file name is too long", -1}},
    {ENOMEM, {6700, "not enough memory for the connection", -1}},
    {ENOSPC, {6422, "no space left on the device", -1}},
    {EDQUOT, {6422, "the disk quota is used up", -1}},
};

// Writing, and the last writes at the end of the run.
constexpr ErrnoEntry kWriteFailures[] = {
    {ENOSPC, {6422, "no space left on the device", -1}},
    {EDQUOT, {6422, "the disk quota is used up", -1}},
    {EFBIG, {6422, "the file has reached the largest size allowed", -1}},
    {EACCES, {6421, "access refused", -1}},
    {EPERM, {6421, "operation not permitted", -1}},
    {EAGAIN, {6421, "the region is locked", -1}},
    {EPIPE, {6421, "the program reading the output has ended", -1}},
    {EIO, {6421, "input/output error on the device", -1}},
};

template <std::size_t N>
Failure Lookup(const ErrnoEntry (&entries)[N], int error, const Failure& otherwise) {
  for (const ErrnoEntry& entry : entries) {
    if (entry.error == error) return entry.failure;
  }
  return {otherwise.number, otherwise.text, error};
}

constexpr const char* kStatementWords[] = {": OPEN(", ": WRITE(", ": CLOSE("};

char* Append(char* out, const char* text, std::size_t length) {
  std::memcpy(out, text, length);
  return out + length;
}

char* AppendText(char* out, const char* text) {
  return Append(out, text, std::strlen(text));
}

char EscapeLetter(unsigned char byte) {
  switch (byte) {
    case '\n':
      return 'n';
    case '\r':
      return 'r';
    case '\t':
      return 't';
    default:
      return 0;
  }
}

}  // namespace

char* AppendVisible(char* out, const char* text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 32 && byte != 127) {
      *out++ = text[i];
      continue;
    }
    *out++ = '\\';
    if (const char letter = EscapeLetter(byte)) {
      *out++ = letter;
    } else {
      *out++ = static_cast<char>('0' + (byte >> 6));
      *out++ = static_cast<char>('0' + ((byte >> 3) & 7));
      *out++ = static_cast<char>('0' + (byte & 7));
    }
  }
  return out;
}

Failure OpenFailure(int error) {
  return Lookup(kOpenFailures, error, {6412, "the system refused the request, error", -1});
}

Failure DeviceOpenFailure(int error) {
  if (error == ENOENT) return {6416, "no such device on this system", -1};
  return OpenFailure(error);
}

Failure PrinterStartFailure(int error) {
  if (error == ENOENT) return {6416, "the print command lp was not found on the search path", -1};
  return OpenFailure(error);
}

Failure WriteFailure(int error) {
  return Lookup(kWriteFailures, error, {6421, "the system refused the write, error", -1});
}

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
  if (failure.detail >= 0) {
    *out++ = ' ';
    out = AppendDecimal(out, static_cast<unsigned>(failure.detail), 1);
  }
  out = AppendText(out, "\r\n");
  WriteAll(kStderr, text, static_cast<std::size_t>(out - text));
}

void StopRun(Statement statement, const char* name, std::size_t nameLength,
             const Failure& failure) {
  WriteRunDiagnostic(statement, name, nameLength, failure);
  EndOfRun();
  _exit(1);
}

void StopWriting(UnitChannel& channel, int error) {
  channel.failed = true;
  StopRun(Statement::write, channel.name, channel.nameLength, WriteFailure(error));
}

}  // namespace loadgraph
