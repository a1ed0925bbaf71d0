/*
 * Fills the table of system calls from one constant, once as the changeable table in use and once
 * as a const copy to restore it from.
 */
#include "plot/files/file_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace loadgraph::plot {
namespace {

// open() takes its mode as a variadic argument, which a pointer of the
// table cannot stand for.
int SystemOpen(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}

// The initialisers must keep the order of the fields in FileCalls, and a field left out would be a
// null pointer.
constexpr FileCalls kOwnCalls = {.stat = &::stat,
                                 .lstat = &::lstat,
                                 .readlink = &::readlink,
                                 .faccessat = &::faccessat,
                                 .open = &SystemOpen,
                                 .makeTemporaryFile = &::mkostemp,
                                 .makeTemporaryFolder = &::mkdtemp,
                                 .read = &::read,
                                 .write = &::write,
                                 .fsync = &::fsync,
                                 .fchmod = &::fchmod,
                                 .fchown = &::fchown,
                                 .close = &::close,
                                 .rename = &::rename,
                                 .unlink = &::unlink,
                                 .unlinkat = &::unlinkat,
                                 .rmdir = &::rmdir};

}  // namespace

// constinit makes the compiler refuse a table that would need code run at start-up, so other
// static initialisers can already use it.
constinit const FileCalls kSystemFileCalls = kOwnCalls;

constinit FileCalls gFileCalls = kOwnCalls;

}  // namespace loadgraph::plot
