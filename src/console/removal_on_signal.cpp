#include "console/removal_on_signal.h"

#include <fcntl.h>

#include <cstring>

namespace loadgraph {
namespace {

// The signals whose default action ends the process, other than the faults
// and those that cannot be caught; the real-time signals are added to them:
// every number above SIGSYS, the last of the others, up to NSIG - 1, which
// is SIGRTMAX. The first of them are the C library's own (thread
// cancellation, the change of IDs in every thread): sigaction refuses them
// a handler, and they are skipped. So neither SIGRTMIN nor SIGRTMAX is
// asked, each a call of the library.
constexpr int kEndingSignals[] = {SIGHUP,    SIGINT,  SIGQUIT, SIGTERM,  SIGPIPE,
                                  SIGALRM,   SIGUSR1, SIGUSR2, SIGPOLL,  SIGPROF,
                                  SIGVTALRM, SIGXCPU, SIGPWR,  SIGSTKFLT};

struct Note {
  // Set last when noting and cleared first when forgetting, so that the
  // handler never takes a name half written.
  volatile sig_atomic_t taken;
  int folder;
  int flags;
  char name[kRemovalNameRoom];
};

struct Removals {
  RemovalCalls calls;
  std::size_t count;
  Note notes[kRemovalSlots];
  // The handlers are installed; they may stay after the last note when the
  // process is about to end.
  bool catching;
  // The dispositions found, put back with the last note.
  bool caught[NSIG];
  struct sigaction saved[NSIG];
};

Removals gRemovals;

template <typename Visit>
void ForEachEndingSignal(Visit visit) {
  for (const int signal : kEndingSignals) visit(signal);
  for (int signal = SIGSYS + 1; signal < NSIG; ++signal) visit(signal);
}

// What a note holds back is every signal that can be held, the ending ones
// among them: one call instead of one for each, and the others (a child's
// end, a change of window) wait only for the few calls that install.
sigset_t EveryHeldSignal() {
  sigset_t every;
  sigfillset(&every);
  return every;
}

extern "C" void RemoveNotedAndEnd(int signal) {
  for (std::size_t slot = kRemovalSlots; slot-- > 0;) {
    const Note& note = gRemovals.notes[slot];
    if (note.taken) gRemovals.calls.unlinkat(note.folder, note.name, note.flags);
  }
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  gRemovals.calls.sigaction(signal, &byDefault, nullptr);
  // Held until the handler returns, then ends the process by default.
  raise(signal);
}

void CatchEndingSignals() {
  struct sigaction action {};
  action.sa_handler = RemoveNotedAndEnd;
  // No second signal runs the handler again while it removes the files.
  action.sa_mask = EveryHeldSignal();
  // Installed and asked in one call: a disposition other than the default
  // (an ignore, a handler of the program's) is put back at once, while the
  // signals are held, so that an ignored one that comes meanwhile is
  // dropped as ignored.
  const sigset_t held = HoldEndingSignals();
  ForEachEndingSignal([&](int signal) {
    struct sigaction& saved = gRemovals.saved[signal];
    if (gRemovals.calls.sigaction(signal, &action, &saved) != 0) return;
    gRemovals.caught[signal] = saved.sa_handler == SIG_DFL && (saved.sa_flags & SA_SIGINFO) == 0;
    if (!gRemovals.caught[signal]) gRemovals.calls.sigaction(signal, &saved, nullptr);
  });
  ReleaseEndingSignals(held);
  gRemovals.catching = true;
}

void PutBackDispositions() {
  gRemovals.catching = false;
  ForEachEndingSignal([](int signal) {
    if (!gRemovals.caught[signal]) return;
    gRemovals.caught[signal] = false;
    gRemovals.calls.sigaction(signal, &gRemovals.saved[signal], nullptr);
  });
}

}  // namespace

sigset_t HoldEndingSignals() {
  sigset_t saved;
  const sigset_t every = EveryHeldSignal();
  sigprocmask(SIG_BLOCK, &every, &saved);
  return saved;
}

void ReleaseEndingSignals(const sigset_t& saved) {
  sigprocmask(SIG_SETMASK, &saved, nullptr);
}

int RemoveOnSignal(const RemovalCalls& calls, int folder, const char* name, int flags) {
  const std::size_t length = strnlen(name, kRemovalNameRoom);
  if (length >= kRemovalNameRoom) return -1;
  for (std::size_t slot = 0; slot < kRemovalSlots; ++slot) {
    Note& note = gRemovals.notes[slot];
    if (note.taken) continue;
    if (gRemovals.count == 0) gRemovals.calls = calls;
    if (!gRemovals.catching) CatchEndingSignals();
    ++gRemovals.count;
    note.folder = folder;
    note.flags = flags;
    std::memcpy(note.name, name, length + 1);
    note.taken = 1;
    return static_cast<int>(slot);
  }
  return -1;
}

namespace {

// Clears the note; true when it was the last.
bool ClearNote(int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= kRemovalSlots) return false;
  Note& note = gRemovals.notes[slot];
  if (!note.taken) return false;
  note.taken = 0;
  return --gRemovals.count == 0;
}

}  // namespace

void ForgetRemoval(int slot) {
  if (ClearNote(slot) && gRemovals.catching) PutBackDispositions();
}

void ForgetRemovalBeforeExit(int slot) {
  ClearNote(slot);
}

}  // namespace loadgraph
