// The compile-time code page 866 conversion of the format texts agrees with
// the C library's converter on every character the formats may use.

#include <gtest/gtest.h>

#include <string>

#include "console/field_format.h"
#include "console/format_capture.h"

namespace loadgraph {
namespace {

constexpr auto kLetters =
    Cp866(u8"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
constexpr auto kBoxes = Cp866(u8"═─│║╔╗╚╝");
constexpr auto kAscii = Cp866(u8" \"*()-.:=>0123456789MECPAXBT");

TEST(FormatCp866, MatchesTheLibraryConverter) {
  EXPECT_EQ(
      std::string(kLetters.View()),
      testing::ToCp866(u8"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"));
  EXPECT_EQ(std::string(kBoxes.View()), testing::ToCp866(u8"═─│║╔╗╚╝"));
  EXPECT_EQ(std::string(kAscii.View()), " \"*()-.:=>0123456789MECPAXBT");
}

TEST(FormatCp866, OneByteACharacter) {
  EXPECT_EQ(kLetters.length, 66u);
  EXPECT_EQ(kBoxes.length, 8u);
  EXPECT_EQ(std::string(kBoxes.View()), "\xCD\xC4\xB3\xBA\xC9\xBB\xC8\xBC");
}

}  // namespace
}  // namespace loadgraph
