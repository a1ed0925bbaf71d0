#pragma once

#include "console/read_status.h"

namespace loadgraph {

// The keyboard line layer as the value reader sees it: a plain record of a
// source and its routines.
struct KeyboardReader {
  void* source;
  // Start of a read statement: ends an open screen line as needed and
  // empties the line buffer on a console shared with the screen.
  void (*beginInput)(void* source);
  // The next byte of the current line (0..255), reading the next line when
  // this one is used up, or instead the ReadStatus kEndOfInput,
  // kKeyboardReadFailed or kKeyboardLineTooLong.
  int (*nextChar)(void* source);
  // Gives back the line end just taken.
  void (*stepBack)(void* source);
  // Consumes the rest of the current line, its line end included.
  void (*finishLine)(void* source);
  // End of a read statement with its status: after a nonzero status a
  // console shared with the screen drops the rest of the line.
  void (*endInput)(void* source, ReadStatus status);
};

inline void BeginInput(const KeyboardReader& k) {
  k.beginInput(k.source);
}
inline int NextChar(const KeyboardReader& k) {
  return k.nextChar(k.source);
}
inline void StepBack(const KeyboardReader& k) {
  k.stepBack(k.source);
}
inline void FinishLine(const KeyboardReader& k) {
  k.finishLine(k.source);
}
inline void EndInput(const KeyboardReader& k, ReadStatus status) {
  k.endInput(k.source, status);
}

}  // namespace loadgraph
