#pragma once

#include <cstdint>

namespace loadgraph {

// The numbers of the run's diagnostics, "run-time error F6416" and the
// like. Each stands for a kind of failure, and the words behind it in the
// diagnostic say which one; the manual lists them, so they never change. A
// type of their own, so that no other number passes for one.
enum DiagnosticNumber : std::int16_t {
  // Connecting a unit.
  kRequestRefused = 6412,      // the system refuses the request as invalid
  kConnectedElsewhere = 6413,  // the file is already connected to another unit
  kAccessRefused = 6414,       // a read-only file, a directory, a device without permission
  kCreatedMeanwhile = 6415,    // created by someone else between the test and the creation
  kNotFound = 6416,            // no such file, directory, device or print command
  kTooManyFiles = 6417,        // too many files are open
  kNoFreeUnit = 6418,          // no free entry in the table of units
  kNoMemory = 6700,            // no memory for the connection

  // Writing, and closing at the end of the run.
  kWriteRefused = 6421,  // access refused, the region locked, the reader or lp failed
  kNoSpace = 6422,       // no space left, the quota used up, the file too large

  // The file-name question: the input ended, or reading it failed.
  kNameNotRead = 6501,
};

}  // namespace loadgraph
