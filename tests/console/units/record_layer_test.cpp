/*
 * Checks the exact bytes, and for devices and files also the write sizes, that the record layer
 * produces for a channel. Send passes records through a sink, and CaptureScope with gCaptured
 * shows what reached the handle. Device records are compared straight after sending, file records
 * after FlushFileBlock has emptied the block. The terminal test also steers the locale through
 * gNames, gPlatform and the console's localeChecked flag, which outlive a single case.
 */
#include "console/units/record_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/units/unit_table.h"
#include "console/units/units_capture.h"
#include "console/utf8_mended.h"

namespace loadgraph {
namespace {

constexpr int kHandle = 5;  // a captured handle

struct Record {
  std::string text;
  // False leaves the line to the next record, which then follows whole, its first character
  // printed instead of taken as carriage control.
  bool advance;
};

struct RecordCase {
  const char* what;
  std::vector<Record> records;
  std::string bytes;
  // Counts write calls, so a record split or joined differently fails even when the bytes agree.
  std::size_t writes;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// contents.
void PrintTo(const RecordCase& c, std::ostream* out) {
  *out << c.what;
}

// Runs through a to z and starts again, so a lost or repeated piece of a long record shows up in
// the comparison.
std::string Letters(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

void Send(UnitChannel& channel, const std::vector<Record>& records) {
  const RecordSink sink = RecordSinkFor(channel);
  for (const Record& record : records) {
    AppendText(sink, record.text);
    EndRecord(sink, record.advance);
  }
}

class DeviceRecords : public ::testing::TestWithParam<RecordCase> {};

TEST_P(DeviceRecords, SendTheBytesOfTheirCarriageControl) {
  CaptureScope capture;
  static UnitChannel channel;
  ResetChannel(channel, "CON", 3, ChannelKind::device, kHandle);
  Send(channel, GetParam().records);
  EXPECT_EQ(gCaptured[kHandle].bytes, GetParam().bytes);
  EXPECT_EQ(gCaptured[kHandle].sizes.size(), GetParam().writes);
  // A device line stays open after its record, because its end is sent by whatever comes next.
  // This holds even for an empty record on a clear line, which writes nothing.
  EXPECT_TRUE(channel.lineOpen);
  EXPECT_EQ(channel.continueLine, !GetParam().records.back().advance);
}

// Pieces are cut at 132 bytes with the control character counted, though it is not sent. A blank
// and 299 letters therefore leave as 131, 132 and 36 bytes, and a blank and 131 letters still fit
// one write. The line end owed by an earlier record travels with the next record's first piece: "
// a" and then "0" with 140 letters make three writes, not four.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceRecords,
    ::testing::Values(
        RecordCase{"first record drops its control", {{" Menu", true}}, "Menu", 1},
        RecordCase{"blank control ends the open line", {{" a", true}, {" b", true}}, "a\r\nb", 2},
        RecordCase{"empty record, line clear", {{"", true}}, "", 0},
        RecordCase{"empty record, line open", {{" a", true}, {"", true}}, "a\r\n", 2},
        RecordCase{"zero control after a record", {{" a", true}, {"0b", true}}, "a\r\n\r\nb", 2},
        RecordCase{"zero control on a clear line", {{"0b", true}}, "\r\nb", 1},
        RecordCase{"plus control overwrites", {{" a", true}, {"+b", true}}, "a\rb", 2},
        RecordCase{"one control starts a page", {{" a", true}, {"1b", true}}, "a\r\n\f\b \rb", 2},
        RecordCase{"no advance, then the next record whole",
                   {{" Q", true}, {"        ==>", false}, {" next", true}},
                   "Q\r\n       ==> next",
                   3},
        RecordCase{"empty record behind no advance is one blank",
                   {{" ==>", false}, {"", true}},
                   "==> ",
                   2},
        RecordCase{"a long record leaves in pieces on one line",
                   {{" " + Letters(299), true}},
                   Letters(131) + Letters(300).substr(131, 132) + Letters(300).substr(263, 36),
                   3},
        RecordCase{"a record of exactly 132 bytes is one write",
                   {{" " + Letters(131), true}},
                   Letters(131),
                   1},
        RecordCase{"pieces behind an open line",
                   {{" a", true}, {"0" + Letters(140), true}},
                   "a\r\n\r\n" + Letters(140).substr(0, 131) + Letters(140).substr(131),
                   3}),
    [](const ::testing::TestParamInfo<RecordCase>& info) {
      std::string name;
      // Test names may hold just letters, digits and underscores, and must differ within the
      // suite; "empty record, line clear" becomes empty_record__line_clear.
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(*c) ? *c : '_';
      return name;
    });

TEST(FileRecords, AreWholeLinesEndedByCrLf) {
  CaptureScope capture;
  static UnitChannel channel;
  ResetChannel(channel, "out.txt", 7, ChannelKind::file, kHandle);
  // A file keeps the control characters as text. The record without advance gets no line end, so
  // "0x" and "1y" join into one line.
  Send(channel, {{" head", true}, {"", true}, {"0x", false}, {"1y", true}});
  EXPECT_TRUE(gCaptured[kHandle].bytes.empty());  // nothing before the block is full
  ASSERT_EQ(FlushFileBlock(channel), 0);
  EXPECT_EQ(gCaptured[kHandle].bytes, " head\r\n\r\n0x1y\r\n");
  // Unlike a device, a file gets the line end together with its record, so nothing is left open.
  EXPECT_FALSE(channel.lineOpen);
}

TEST(FileRecords, LeaveInBlocksOf1024Bytes) {
  CaptureScope capture;
  static UnitChannel channel;
  ResetChannel(channel, "out.txt", 7, ChannelKind::file, kHandle);
  std::string expected;
  const RecordSink sink = RecordSinkFor(channel);
  // Each line is 1 + 60 + 2 = 63 bytes, 2520 in all. Blocks ignore line bounds: the first 1024
  // bytes hold 16 lines and 16 bytes of the next.
  for (int line = 0; line < 40; ++line) {
    const std::string text = " " + Letters(60);
    AppendText(sink, text);
    EndRecord(sink, true);
    expected += text + "\r\n";
  }
  ASSERT_EQ(FlushFileBlock(channel), 0);
  EXPECT_EQ(gCaptured[kHandle].bytes, expected);
  // The last 472 bytes do not fill a block and leave through FlushFileBlock.
  const std::vector<std::size_t> sizes = {1024, 1024, expected.size() - 2048};
  EXPECT_EQ(gCaptured[kHandle].sizes, sizes);
}

// Keeps the locale variables of the process as they were around a test that
// sets them.
// The environment as the platform seam gives it: LC_ALL, LC_CTYPE and LANG
// of the case in hand, null for a variable that is not set.
struct LocaleNames {
  const char* all;
  const char* ctype;
  const char* lang;
};
// The platform's getenv is a plain function pointer and cannot carry the case, so the names reach
// it through this global.
LocaleNames gNames;

const char* NamesGetenv(const char* name) {
  const std::string variable = name;
  if (variable == "LC_ALL") return gNames.all;
  if (variable == "LC_CTYPE") return gNames.ctype;
  if (variable == "LANG") return gNames.lang;
  return nullptr;
}

const char* Utf8Codeset() {
  return "UTF-8";
}
const char* OtherCodeset() {
  return "KOI8-R";
}
// Null stands for a locale that cannot be had, the one answer that makes the variable names count.
const char* NoLocale() {
  return nullptr;
}

// The locale is asked through the platform seam, once, when a terminal is
// first written; its answer decides whether the code page bytes go out as
// they are or as UTF-8. A locale that cannot be had is taken by its name:
// the first of LC_ALL, LC_CTYPE and LANG that is set and not empty.
TEST(TerminalRecords, GoOutAsUtf8OnlyWhenTheLocaleAsksForIt) {
  const std::string utf8 = "Пик ╔═╗";
  const std::string cp866 = "\x8f\xa8\xaa \xc9\xcd\xbb";
  // A codeset that is known outweighs the names: KOI8-R keeps the code page bytes despite a UTF-8
  // LANG. Among the names, "C" in LC_ALL hides the UTF-8 ones behind it, while an empty LC_ALL or
  // LC_CTYPE is passed over.
  const struct {
    const char* (*codeset)();
    LocaleNames names;
    std::string bytes;
  } cases[] = {
      {&Utf8Codeset, {nullptr, nullptr, "C"}, utf8},
      {&OtherCodeset, {nullptr, nullptr, "xx_XX.UTF-8"}, cp866},
      {&NoLocale, {nullptr, nullptr, "C"}, cp866},
      {&NoLocale, {nullptr, nullptr, "xx_XX.UTF-8"}, utf8},
      {&NoLocale, {nullptr, nullptr, nullptr}, cp866},
      {&NoLocale, {"", "xx_XX.utf8", "C"}, utf8},
      {&NoLocale, {"C", "xx_XX.UTF-8", "xx_XX.UTF-8"}, cp866},
      {&NoLocale, {nullptr, "", "xx_XX.Utf-8"}, utf8},
  };
  for (const auto& c : cases) {
    CaptureScope capture;
    gNames = c.names;
    gPlatform.getenv = &NamesGetenv;
    gPlatform.localeCodeset = c.codeset;
    // The answer is remembered for the console, so without this reset later cases would reuse the
    // first one's.
    Console().localeChecked = false;
    static UnitChannel channel;
    ResetChannel(channel, "CON", 3, ChannelKind::device, kHandle);
    // Set by hand, since the captured handle is no real terminal.
    channel.terminalOutput = true;
    Send(channel, {{" \x8f\xa8\xaa \xc9\xcd\xbb", true}});
    EXPECT_EQ(gCaptured[kHandle].bytes, c.bytes)
        << (c.names.all ? c.names.all : "-") << " " << (c.names.ctype ? c.names.ctype : "-") << " "
        << (c.names.lang ? c.names.lang : "-");
  }
  // Makes a later test ask for the locale again instead of inheriting the last case's answer.
  Console().localeChecked = false;
}

}  // namespace
}  // namespace loadgraph
