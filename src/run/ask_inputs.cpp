#include "run/ask_inputs.h"

#include "console/format/format_writer.h"
#include "console/format/screen_formats.h"
#include "run/read_value.h"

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

bool RegionAccepted(std::int32_t code) {
  return code >= kFirstRegionCode && code <= kLastRegionCode;
}
bool PeakLoadAccepted(float load) {
  return load >= kLowestPeakLoad && load <= kHighestPeakLoad;
}
bool PeakHoursAccepted(float hours) {
  return hours >= kLowestPeakHours && hours <= kHighestPeakHours;
}

// Asks one question until its field holds an accepted answer. An unreadable
// answer or one out of range gets no message: the question simply comes
// again. Returns false when the keyboard input has ended.
template <typename Value>
bool AskUntilAccepted(const RecordSink& screen, const KeyboardReader& keyboard,
                      void (*show)(const RecordSink&), bool (*accepted)(Value), Value& field) {
  for (;;) {
    show(screen);
    const std::int16_t status = ReadValue(keyboard, field);
    if (status < 0) return false;
    // An empty answer (status 0, nothing stored) is tested with the value the
    // field already holds, which is zero or refused, so it asks again too.
    if (status == 0 && accepted(field)) return true;
  }
}

}  // namespace

void AskInputs(const RecordSink& screen, const KeyboardReader& keyboard, std::int32_t& regionCode,
               float& peakLoad, float& peakHours) {
  if (!AskUntilAccepted(screen, keyboard, ShowRegionQuestion, RegionAccepted, regionCode)) return;
  if (!AskUntilAccepted(screen, keyboard, ShowLoadQuestion, PeakLoadAccepted, peakLoad)) return;
  AskUntilAccepted(screen, keyboard, ShowHoursQuestion, PeakHoursAccepted, peakHours);
}

}  // namespace loadgraph
