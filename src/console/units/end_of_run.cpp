/*
 * Ends the run by closing each unit still in use, then the screen's open line, and turns the
 * outcome into the exit status. A channel's pending output goes out first, then a report written
 * under a temporary name gets its final one, then the handle is closed and a print command waited
 * for. The channel's failed flag links these steps: once it is set, later ones still release what
 * they hold but report nothing more.
 */
#include "console/units/end_of_run.h"

#include <sys/wait.h>

#include <cerrno>

#include "console/units/new_report_file.h"
#include "console/units/platform.h"
#include "console/units/record_layer.h"
#include "console/units/run_diagnostic.h"
#include "console/units/unit_table.h"
#include "console/units/units.h"

namespace loadgraph {
namespace {

// Reports a failure of the closing; the closing of the others goes on.
int ReportClosing(UnitChannel& channel, const Failure& failure) {
  // Set before the later steps run, so that after a failed flush FinishNewFile removes the
  // temporary file instead of renaming it.
  channel.failed = true;
  WriteRunDiagnostic(Statement::close, channel.name, channel.nameLength, failure);
  return 1;
}

// Clearing lineOpen first lets several units routed to the screen, and EndOfRun itself, call this
// for one line end in all.
int EndDeviceLine(UnitChannel& channel) {
  if (!channel.lineOpen || channel.failed) return 0;
  channel.lineOpen = false;
  const int error = SendOnDevice(channel, "\r\n", 2);
  return error == 0 ? 0 : ReportClosing(channel, WriteFailure(error));
}

int WaitForPrinter(UnitChannel& channel) {
  int status = 0;
  pid_t done = 0;
  do {
    done = gPlatform.waitpid(channel.printer, &status, 0);
  } while (done < 0 && errno == EINTR);
  if (done < 0 || channel.failed) return 0;
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    return ReportClosing(channel,
                         {kPrinterStatus.number, kPrinterStatus.text, WEXITSTATUS(status)});
  }
  if (WIFSIGNALED(status)) {
    return ReportClosing(channel, {kPrinterSignal.number, kPrinterSignal.text, WTERMSIG(status)});
  }
  return 0;
}

int CloseChannel(UnitChannel& channel) {
  int result = 0;
  if (channel.routedToScreen) return EndDeviceLine(Console().screen);
  if (channel.kind == ChannelKind::file) {
    if (!channel.failed) {
      const int error = FlushFileBlock(channel);
      if (error != 0) result = ReportClosing(channel, WriteFailure(error));
    }
  } else {
    result = EndDeviceLine(channel);
  }
  Failure failure;
  // Called for a failed channel too, since it also removes the temporary file and closes the
  // folder.
  if (channel.viaTemporary && !FinishNewFile(channel, failure) && !channel.failed) {
    result = ReportClosing(channel, failure);
  }
  if (channel.ownsHandle) {
    if (gPlatform.close(channel.handle) != 0 && errno != EINTR && !channel.failed) {
      result = ReportClosing(channel, WriteFailure(errno));
    }
    channel.ownsHandle = false;
  }
  // A file this run made and then could not write holds no report; it is
  // not left behind as if it did.
  if (channel.failed && channel.createdByRun) gPlatform.unlink(channel.name);
  // Waited for after the close, because a command reading to the end of its input cannot finish
  // while the handle is open.
  if (channel.printer > 0) {
    result |= WaitForPrinter(channel);
    channel.printer = 0;
  }
  return result;
}

}  // namespace

int EndOfRun() {
  ConsoleState& console = Console();
  if (!console.started) return 0;
  int status = 0;
  for (UnitEntry& entry : console.table) {
    if (!entry.used) continue;
    entry.used = false;
    status |= CloseChannel(entry.channel);
  }
  status |= EndDeviceLine(console.screen);
  return status;
}

}  // namespace loadgraph
