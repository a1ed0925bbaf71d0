#pragma once

#include <signal.h>

#include <cstddef>

namespace loadgraph {

// The files a program makes for a moment (a report written under a name of
// its own until it is complete, a library's scratch file), which a signal
// that ends the process must not leave behind. While one is noted, every
// signal that would end the process and can be caught, and whose default
// action still stands, is caught: the handler removes the noted files, the
// last noted first, then puts the default action back and raises the signal
// again, so that the process ends by that signal as it would have. A signal
// the process was started with ignored (SIGHUP under nohup, SIGINT in a
// background job) stays ignored, and so does one that the program ignores
// itself (SIGXFSZ, so that a file past its size limit is a failed write).
// The faults of the process itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGTRAP, SIGSYS, SIGABRT) are left alone: a handler must not run on a
// state that a fault has broken.
//
// Shared by the program and loadgraph-plot, each through its own seam.
struct RemovalCalls {
  int (*unlinkat)(int folder, const char* name, int flags);
  int (*sigaction)(int signal, const struct sigaction* action, struct sigaction* saved);
};

// As many files as a program makes at once, and the longest name.
inline constexpr std::size_t kRemovalSlots = 24;
inline constexpr std::size_t kRemovalNameRoom = 4096;

// Notes `name` (relative to the open folder `folder`, or to the working
// folder with AT_FDCWD) for removal by unlinkat with `flags` (AT_REMOVEDIR
// for a folder); the first note installs the handlers. Returns the note's
// slot, or -1 when the name is too long or every slot is taken: the file
// must then not be made.
int RemoveOnSignal(const RemovalCalls& calls, int folder, const char* name, int flags);

// The noted file has its final name, or is gone: a signal no longer removes
// it. With the last note the dispositions found are put back. A slot of -1
// is no note.
void ForgetRemoval(int slot);

// The same for a process that ends next: the handlers stay, because one that
// finds nothing noted ends the process by the signal's default action, as
// the disposition put back would, and putting back costs a call per signal.
// An ignore or a handler found is in place already. A later note, or
// ForgetRemoval of one, still puts the dispositions found back.
void ForgetRemovalBeforeExit(int slot);

// For a file whose name the system makes with it (mkostemp, mkdtemp), which
// cannot be noted before it exists: the signals a note catches (with every
// other signal that can be held, in one call) are held back from before the
// file is made until it is noted, and then take effect. Hold returns the
// mask to put back with Release.
sigset_t HoldEndingSignals();
void ReleaseEndingSignals(const sigset_t& saved);

}  // namespace loadgraph
