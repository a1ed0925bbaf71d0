#pragma once

#include <cstddef>
#include <string_view>

namespace loadgraph {

// Where a write statement's records go: the record layer of a unit, or a
// capture in a test. A plain record of a target and two routines.
struct RecordSink {
  void* target;
  // Appends characters (code page 866 bytes) to the current record.
  void (*appendText)(void* target, const char* text, std::size_t length);
  // Ends the current record; advance is false only for the last record of a
  // statement that passed a no-advance mark.
  void (*endRecord)(void* target, bool advance);
};

inline void AppendText(const RecordSink& sink, std::string_view text) {
  sink.appendText(sink.target, text.data(), text.size());
}

inline void EndRecord(const RecordSink& sink, bool advance) {
  sink.endRecord(sink.target, advance);
}

}  // namespace loadgraph
