#include "run/ask_inputs.h"

#include "console/format/format_writer.h"
#include "console/format/screen_formats.h"
#include "console/read_status.h"
#include "run/reader/read_value.h"

namespace loadgraph {
namespace {

void ShowRegionQuestion(const RecordSink& screen) {
  WriteFormat(screen, RegionMenuFormat);
  WriteFormat(screen, RegionPromptFormat);
}

void ShowLoadQuestion(const RecordSink& screen) {
  WriteFormat(screen, LoadQuestionFormat);
  WriteFormat(screen, LoadUnitsFormat);
  WriteFormat(screen, LoadKindFormat);
}

void ShowHoursQuestion(const RecordSink& screen) {
  WriteFormat(screen, HoursQuestionFormat);
}

// The statuses that stop the dialogue: the input has ended, or reading it
// failed, which asking again would only repeat without end.
bool StopsTheDialogue(ReadStatus status) {
  return status < 0 || status == kKeyboardReadFailed;
}

// Asks one question until its field holds an accepted answer. An unreadable
// answer or one out of range gets no message: the question simply comes
// again. Returns 0, or the status that stopped the dialogue.
template <typename Value>
ReadStatus AskUntilAccepted(const RecordSink& screen, const KeyboardReader& keyboard,
                            void (*show)(const RecordSink&), bool (*accepted)(Value),
                            Value& field) {
  for (;;) {
    show(screen);
    const ReadStatus status = ReadValue(keyboard, field);
    if (StopsTheDialogue(status)) return status;
    // An empty answer (status 0, nothing stored) is tested with the value the
    // field already holds, which is zero or refused, so it asks again too.
    if (status == kReadDone && accepted(field)) return kReadDone;
  }
}

// A question whose answer was given is not asked: the field takes it.
template <typename Value>
ReadStatus Answer(const RecordSink& screen, const KeyboardReader& keyboard, bool given,
                  Value givenValue, void (*show)(const RecordSink&), bool (*accepted)(Value),
                  Value& field) {
  if (!given) return AskUntilAccepted(screen, keyboard, show, accepted, field);
  field = givenValue;
  return kReadDone;
}

}  // namespace

DialogueEnd AskInputs(const RecordSink& screen, const KeyboardReader& keyboard,
                      std::int32_t& regionCode, float& peakLoad, float& peakHours,
                      const GivenAnswers& given) {
  ReadStatus status = Answer(screen, keyboard, given.regionGiven, given.regionCode,
                             ShowRegionQuestion, RegionAccepted, regionCode);
  if (status != kReadDone) return {Question::region, status};
  status = Answer(screen, keyboard, given.peakLoadGiven, given.peakLoad, ShowLoadQuestion,
                  PeakLoadAccepted, peakLoad);
  if (status != kReadDone) return {Question::peakLoad, status};
  status = Answer(screen, keyboard, given.peakHoursGiven, given.peakHours, ShowHoursQuestion,
                  PeakHoursAccepted, peakHours);
  if (status != kReadDone) return {Question::peakHours, status};
  return {Question::none, kReadDone};
}

}  // namespace loadgraph
