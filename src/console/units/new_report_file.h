#pragma once

#include <cstddef>

#include "console/units/run_diagnostic.h"
#include "console/units/unit_table.h"

namespace loadgraph {

// A report for a regular file is written to a new file in the same folder,
// which takes the file's name only when the report is complete, so that a
// run that fails or is ended by a signal leaves the old report as it was and
// no new file behind.

// An existing regular file, open on the channel's handle with its identity
// taken: the new file is made in the folder of the file that the name
// finally reaches (a symbolic link stays a link), and will replace that
// file with its mode and, where the system allows, its owner. The channel
// then writes the new file. Returns false, changing nothing, where the file
// is written in place instead: its folder takes no new file, or the folder
// is sticky and would refuse the replacement, or the name reaches no path
// of its own (a link of /proc to a deleted file).
bool ReplaceThroughNewFile(const char* name, UnitChannel& channel);

// A name that no file has: the new file is made in the name's folder (the
// umask applying) and takes the name only if it is still free then. A name
// still awaited by another unit stops the run (F6413). Returns false,
// changing nothing, when the folder takes no new file.
bool TakeNameThroughNewFile(const char* name, std::size_t length, UnitChannel& channel);

// At the end of the run, after the last block: a complete report is put on
// the disk and given its name; a failed one, one of a run that a diagnostic
// stopped, or any failure now, removes the new file. Either way the handle and the folder are
// closed. Returns false with the failure to report.
bool FinishNewFile(UnitChannel& channel, Failure& failure);

}  // namespace loadgraph
