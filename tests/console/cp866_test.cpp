// Code page 866 in both directions against the C library's converter, the
// independent source for the table.

#include "console/cp866.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/iconv_text.h"

namespace loadgraph {
namespace {

// A refused conversion becomes a readable text that no expected result equals, so the comparison
// fails with a message instead of reading an empty optional.
std::string SystemConversion(const std::string& bytes, const char* from, const char* to) {
  return testing::IconvText(bytes, from, to).value_or("(refused by the system)");
}

std::string OwnConversion(const std::string& bytes) {
  // The buffer is sized for the longest UTF-8 form of each byte, then cut to the length the
  // converter returns.
  std::string out(bytes.size() * kUtf8PerByte, '\0');
  out.resize(Cp866ToUtf8(bytes.data(), bytes.size(), out.data()));
  return out;
}

TEST(Cp866, EveryByteAgreesWithTheSystemConverter) {
  for (int byte = 0; byte < 256; ++byte) {
    // Built from a length and a character, so that byte 0 gives a string of one byte and not an
    // empty one.
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(OwnConversion(one), SystemConversion(one, "CP866", "UTF-8")) << byte;
    // UTF-32LE has four bytes a character and no byte order mark, so the size check proves there
    // is exactly one code point. Copying it straight into an integer relies on a little-endian
    // host.
    const std::string wide = SystemConversion(one, "CP866", "UTF-32LE");
    std::uint32_t code = 0;
    ASSERT_EQ(wide.size(), sizeof code) << byte;
    std::memcpy(&code, wide.data(), sizeof code);
    EXPECT_EQ(Cp866CodePoint(static_cast<unsigned char>(byte)), code) << byte;
  }
}

TEST(Cp866, ConvertsARunOfMixedBytes) {
  // Letters, box lines and ASCII become two, three and one UTF-8 bytes, so the run shows that the
  // output position moves on by the right amount each time.
  const std::string text = "\x8f\xa8\xaa \xc9\xcd\xbb 1.5\r\n\xe0\xef\xf0";
  EXPECT_EQ(OwnConversion(text), "Пик ╔═╗ 1.5\r\nряЁ");
}

// The compile-time encoder of the format texts is the inverse of the table
// on every byte.
consteval bool EncoderInvertsTheTable() {
  for (unsigned byte = 0; byte < 256; ++byte) {
    const auto code = Cp866CodePoint(static_cast<unsigned char>(byte));
    // The cast brings the upper half of the table back to 128..255, where a signed char would be
    // negative and never equal byte.
    if (static_cast<unsigned char>(Cp866Byte(code)) != byte) return false;
  }
  return true;
}
static_assert(EncoderInvertsTheTable());

constexpr auto kLetters =
    Cp866(u8"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
constexpr auto kBoxes = Cp866(u8"═─│║╔╗╚╝");
constexpr auto kAscii = Cp866(u8" \"*()-.:=>0123456789MECPAXBT");

std::string SystemCp866(const char8_t* utf8) {
  return SystemConversion(reinterpret_cast<const char*>(utf8), "UTF-8", "CP866");
}

TEST(Cp866, FormatTextsEncodeAsTheSystemDoes) {
  EXPECT_EQ(std::string(kLetters.View()),
            SystemCp866(u8"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"));
  EXPECT_EQ(std::string(kBoxes.View()), SystemCp866(u8"═─│║╔╗╚╝"));
  // ASCII bytes are the same in code page 866, so the plain text serves as the expectation without
  // a conversion.
  EXPECT_EQ(std::string(kAscii.View()), " \"*()-.:=>0123456789MECPAXBT");
}

TEST(Cp866, FormatTextsTakeOneByteACharacter) {
  // 33 capitals and 33 small letters, which take 132 bytes in UTF-8.
  EXPECT_EQ(kLetters.length, 66u);
  EXPECT_EQ(kBoxes.length, 8u);
  // The expected bytes are written out, so this check does not depend on the C library's
  // converter.
  EXPECT_EQ(std::string(kBoxes.View()), "\xCD\xC4\xB3\xBA\xC9\xBB\xC8\xBC");
}

}  // namespace
}  // namespace loadgraph
