#pragma once

#include <cstdint>

#include "console/keyboard_reader.h"
#include "console/read_status.h"
#include "console/record_sink.h"
#include "regions/study_inputs.h"

namespace loadgraph {

// Accepted answers (regions/study_inputs.h); the real limits are compared,
// as floats, with the value as stored, after the typed number has been
// rounded to float.
inline bool RegionAccepted(std::int32_t code) {
  return code >= kFirstRegionCode && code <= kLastRegionCode;
}
inline bool PeakLoadAccepted(float load) {
  return load >= static_cast<float>(kLeastPeakLoad) && load <= static_cast<float>(kMostPeakLoad);
}
inline bool PeakHoursAccepted(float hours) {
  return hours >= static_cast<float>(kLeastPeakHours) &&
         hours <= static_cast<float>(kMostPeakHours);
}

// Answers given before the dialogue (on the command line), each accepted
// already: the dialogue does not ask them and shows nothing for them.
struct GivenAnswers {
  bool regionGiven = false;
  bool peakLoadGiven = false;
  bool peakHoursGiven = false;
  std::int32_t regionCode = 0;
  float peakLoad = 0.0f;
  float peakHours = 0.0f;
};

// The three questions in the order they are asked; none stands for a
// dialogue whose three answers were all accepted.
enum class Question : std::uint8_t { none, region, peakLoad, peakHours };

// How the dialogue ended: the question it stopped at, and why (the read
// status, kEndOfInput or kKeyboardReadFailed), or Question::none and
// kReadDone.
struct DialogueEnd {
  Question stoppedAt;
  ReadStatus status;
};

inline bool Completed(const DialogueEnd& end) {
  return end.stoppedAt == Question::none;
}

// The three questions, each asked again from its first line until its answer
// is readable and in range; a given answer is stored instead of its
// question. The end of the input, or a keyboard read that fails, stops the
// dialogue at once and leaves the fields as they stand: zero, or the last
// refused answer of the question in hand.
DialogueEnd AskInputs(const RecordSink& screen, const KeyboardReader& keyboard,
                      std::int32_t& regionCode, float& peakLoad, float& peakHours,
                      const GivenAnswers& given = {});

}  // namespace loadgraph
