// The dialogue over an in-memory keyboard and a captured screen: which
// questions are shown, in which order, and what the three fields hold when it
// returns.

#include "run/ask_inputs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "console/format/format_capture.h"
#include "support/memory_keyboard.h"

namespace loadgraph {
namespace {

using testing::KeyboardOf;
using testing::MemoryKeyboard;
using testing::ReaderOf;
using testing::Unread;

using testing::CaptureSink;
using testing::RecordCapture;
using testing::ToCp866;

// The screens as the captured records show them: R for the region menu with
// its prompt, L for the load question, H for the hours question. Each is
// recognised by words of its own, so the sequence says exactly what the user
// was asked, in order.
std::string QuestionsShown(const RecordCapture& screen) {
  const std::string menuTitle = ToCp866(u8"НАЗОВИТЕ ЭНЕРГООБ\"ЕДИНЕНИЕ:");
  const std::string loadQuestion = ToCp866(u8"НАЗОВИТЕ ВЕЛИЧИНУ МАКСИМУМА НАГРУЗКИ");
  const std::string hoursQuestion = ToCp866(u8"НАЗОВИТЕ ЧИСЛО ЧАСОВ");
  std::string shown;
  for (const auto& record : screen.records) {
    if (record.bytes.find(menuTitle) != std::string::npos) shown += 'R';
    if (record.bytes.find(loadQuestion) != std::string::npos) shown += 'L';
    if (record.bytes.find(hoursQuestion) != std::string::npos) shown += 'H';
  }
  return shown;
}

struct DialogueCase {
  const char* what;
  std::vector<std::string> lines;
  const char* shown;
  std::int32_t regionCode;
  float peakLoad;
  float peakHours;
  // Where the input ended; a dialogue that got its three answers by default.
  Question stoppedAt = Question::none;
};

// A case as CTest and a failure name it: what it shows, the lines typed and
// the fields it ends with.
void PrintTo(const DialogueCase& c, std::ostream* out) {
  *out << c.what << ": typed";
  for (const std::string& line : c.lines) *out << ' ' << ::testing::PrintToString(line);
  *out << ", asked " << c.shown << ", ends with " << c.regionCode << ' ' << c.peakLoad << ' '
       << c.peakHours;
}

class AskInputsTest : public ::testing::TestWithParam<DialogueCase> {};

TEST_P(AskInputsTest, AsksUntilAcceptedAndLeavesTheFieldsAsTheyStand) {
  const DialogueCase& c = GetParam();
  RecordCapture screen;
  MemoryKeyboard keyboard = KeyboardOf(c.lines);
  std::int32_t regionCode = 0;
  float peakLoad = 0.0f;
  float peakHours = 0.0f;

  const DialogueEnd end =
      AskInputs(CaptureSink(screen), ReaderOf(keyboard), regionCode, peakLoad, peakHours);

  EXPECT_EQ(end.stoppedAt, c.stoppedAt);
  EXPECT_EQ(end.status, c.stoppedAt == Question::none ? 0 : kEndOfInput);
  EXPECT_EQ(QuestionsShown(screen), c.shown);
  EXPECT_EQ(regionCode, c.regionCode);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(peakLoad), std::bit_cast<std::uint32_t>(c.peakLoad))
      << peakLoad;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(peakHours), std::bit_cast<std::uint32_t>(c.peakHours))
      << peakHours;
  // Nothing is written after the last read: the dialogue returns at once.
  ASSERT_FALSE(screen.records.empty());
  EXPECT_TRUE(screen.current.empty());
}

const DialogueCase kDialogues[] = {
    {"accepted at once", {"1", "1000", "4000"}, "RLH", 1, 1000.0f, 4000.0f},
    {"widest answers", {"4", "120000", "8760"}, "RLH", 4, 120000.0f, 8760.0f},
    {"region out of range and unreadable",
     {"0", "5", "-1", "2.0", "2", "50000", "6000"},
     "RRRRRLH",
     2,
     50000.0f,
     6000.0f},
    {"comma ends the region and drops the rest",
     {"3,5000", "50000", "6000"},
     "RLH",
     3,
     50000.0f,
     6000.0f},
    {"load rounded before the limits",
     {"1", "999.9999", "120000.004", "999.99999", "5000"},
     "RLLLH",
     1,
     1000.0f,
     5000.0f},
    {"load just above the limit rounds into it",
     {"1", "120000.003", "5000"},
     "RLH",
     1,
     120000.0f,
     5000.0f},
    {"decimal comma keeps the whole part", {"2", "50000,5", "5000"}, "RLH", 2, 50000.0f, 5000.0f},
    {"hours rounded before the limits",
     {"1", "50000", "8760.001", "3999.9", "8760.0004"},
     "RLHHH",
     1,
     50000.0f,
     8760.0f},
    {"empty lines write nothing and wait",
     {"", "4", "", "60000", "", "7000"},
     "RLH",
     4,
     60000.0f,
     7000.0f},
    {"lone comma asks the load again", {"1", ",", "60000", "7000"}, "RLLH", 1, 60000.0f, 7000.0f},
    {"end of input at the region prompt", {}, "R", 0, 0.0f, 0.0f, Question::region},
    {"end of input after a refused region", {"7"}, "RR", 7, 0.0f, 0.0f, Question::region},
    {"end of input at the load question", {"2"}, "RL", 2, 0.0f, 0.0f, Question::peakLoad},
    {"end of input after a refused load", {"2", "500"}, "RLL", 2, 500.0f, 0.0f, Question::peakLoad},
    {"end of input at the hours question",
     {"2", "60000"},
     "RLH",
     2,
     60000.0f,
     0.0f,
     Question::peakHours},
    {"end of input after a refused hours answer",
     {"2", "60000", "9000"},
     "RLHH",
     2,
     60000.0f,
     9000.0f,
     Question::peakHours},
};

INSTANTIATE_TEST_SUITE_P(Dialogue, AskInputsTest, ::testing::ValuesIn(kDialogues),
                         [](const auto& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p != '\0'; ++p) {
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           }
                           return name;
                         });

// A read that fails (status 6500) stops the dialogue at the question in
// hand, as the end of the input does: asking again would meet the same
// failure without end. The fields keep what they held.
TEST(AskInputsFailures, ReadFailureStopsTheDialogue) {
  const struct {
    std::vector<std::string> lines;
    Question stoppedAt;
    const char* shown;
  } cases[] = {
      {{}, Question::region, "R"},
      {{"4"}, Question::peakLoad, "RL"},
      {{"4", "60000"}, Question::peakHours, "RLH"},
  };
  for (const auto& c : cases) {
    RecordCapture screen;
    MemoryKeyboard keyboard = KeyboardOf(c.lines);
    keyboard.chunks.push_back({"", kKeyboardReadFailed});
    keyboard.chunks.push_back({"7000", 0});  // never read
    std::int32_t regionCode = 0;
    float peakLoad = 0.0f;
    float peakHours = 0.0f;

    const DialogueEnd end =
        AskInputs(CaptureSink(screen), ReaderOf(keyboard), regionCode, peakLoad, peakHours);

    EXPECT_EQ(end.stoppedAt, c.stoppedAt) << c.shown;
    EXPECT_EQ(end.status, kKeyboardReadFailed) << c.shown;
    EXPECT_EQ(QuestionsShown(screen), c.shown);
    EXPECT_EQ(peakHours, 0.0f) << c.shown;
    EXPECT_EQ(Unread(keyboard), "7000\n") << c.shown;
  }
}

// A terminal line too long for one read (status 6407) is an unreadable
// answer like any other: the question comes again and the dialogue goes on.
TEST(AskInputsFailures, LineTooLongAsksAgain) {
  RecordCapture screen;
  MemoryKeyboard keyboard = KeyboardOf({"4", "60000", "7000"});
  keyboard.chunks.insert(keyboard.chunks.begin(), MemoryKeyboard::Chunk{"", kKeyboardLineTooLong});
  std::int32_t regionCode = 0;
  float peakLoad = 0.0f;
  float peakHours = 0.0f;

  const DialogueEnd end =
      AskInputs(CaptureSink(screen), ReaderOf(keyboard), regionCode, peakLoad, peakHours);

  EXPECT_EQ(end.stoppedAt, Question::none);
  EXPECT_EQ(QuestionsShown(screen), "RRLH");
  EXPECT_EQ(regionCode, 4);
  EXPECT_EQ(peakLoad, 60000.0f);
  EXPECT_EQ(peakHours, 7000.0f);
}

// Answers given before the dialogue: their questions are not shown, the
// fields take the given values, and the input ending at a question that is
// left still names that question.
TEST(AskInputsGiven, AsksOnlyTheQuestionsLeft) {
  struct Case {
    GivenAnswers given;
    std::vector<std::string> lines;
    const char* shown;
    Question stoppedAt;
  };
  const Case cases[] = {
      {{.regionGiven = true, .regionCode = 3}, {"500", "1000", "4000"}, "LLH", Question::none},
      {{.peakLoadGiven = true, .peakLoad = 1000.0f}, {"3", "4000"}, "RH", Question::none},
      {{.peakHoursGiven = true, .peakHours = 4000.0f}, {"3", "1000"}, "RL", Question::none},
      {{.regionGiven = true,
        .peakLoadGiven = true,
        .peakHoursGiven = true,
        .regionCode = 3,
        .peakLoad = 1000.0f,
        .peakHours = 4000.0f},
       {},
       "",
       Question::none},
      {{.regionGiven = true, .peakHoursGiven = true, .regionCode = 3, .peakHours = 4000.0f},
       {},
       "L",
       Question::peakLoad},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    RecordCapture screen;
    MemoryKeyboard keyboard = KeyboardOf(c.lines);
    std::int32_t regionCode = 0;
    float peakLoad = 0.0f;
    float peakHours = 0.0f;
    const DialogueEnd end = AskInputs(CaptureSink(screen), ReaderOf(keyboard), regionCode, peakLoad,
                                      peakHours, c.given);
    EXPECT_EQ(QuestionsShown(screen), c.shown);
    EXPECT_EQ(end.stoppedAt, c.stoppedAt);
    EXPECT_EQ(regionCode, 3);
    if (c.stoppedAt == Question::none) {
      EXPECT_EQ(peakLoad, 1000.0f);
      EXPECT_EQ(peakHours, 4000.0f);
    }
  }
}

}  // namespace
}  // namespace loadgraph
