// The strict UTF-8 module against the definition of well-formed UTF-8,
// stated here a second way: a sequence is taken apart by the bit patterns
// of its bytes alone, and kept only when its code point is a scalar value
// (at most U+10FFFF, no surrogate) that needs exactly that many bytes.

#include "console/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "console/utf8_mended.h"

namespace loadgraph {
namespace {

std::uint32_t Hex(char32_t code) {
  return static_cast<std::uint32_t>(code);
}

// The bytes of a code point's shortest form, from the bit layout alone.
std::size_t ShortestLength(char32_t code) {
  return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

bool IsScalarValue(char32_t code) {
  return code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

Utf8Character ByTheDefinition(const unsigned char* bytes, std::size_t available) {
  const unsigned char lead = bytes[0];
  std::size_t length = 0;
  char32_t code = 0;
  if ((lead & 0x80) == 0x00) {
    length = 1, code = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07;
  } else {
    return {};
  }
  if (available < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if ((bytes[i] & 0xC0) != 0x80) return {};
    code = (code << 6) | (bytes[i] & 0x3F);
  }
  if (!IsScalarValue(code) || ShortestLength(code) != length) return {};
  return {code, length};
}

// Every lead byte with every second byte, each followed by the bytes at the
// edges of the continuation range and just outside it, and cut short after
// each of its bytes: 256 x 256 x 4 x 4 sequences, 4 lengths each.
TEST(Utf8, EveryLeadAndSecondByteAgreesWithTheDefinition) {
  constexpr unsigned char kTails[] = {0x7F, 0x80, 0xBF, 0xC0};
  std::size_t wellFormed = 0;
  for (unsigned lead = 0; lead < 256; ++lead) {
    for (unsigned second = 0; second < 256; ++second) {
      for (const unsigned char third : kTails) {
        for (const unsigned char fourth : kTails) {
          const unsigned char bytes[] = {static_cast<unsigned char>(lead),
                                         static_cast<unsigned char>(second), third, fourth};
          for (std::size_t available = 1; available <= 4; ++available) {
            const Utf8Character want = ByTheDefinition(bytes, available);
            const Utf8Character got = DecodeUtf8(bytes, available);
            ASSERT_EQ(got.length, want.length) << std::hex << lead << " " << second << " " << +third
                                               << " " << +fourth << " / " << available;
            if (want.length > 0) {
              ASSERT_EQ(Hex(got.code), Hex(want.code)) << std::hex << lead << " " << second;
              ++wellFormed;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(wellFormed, 0u);
}

// Every code point there is: a scalar value makes its shortest form and
// reads back from it, a surrogate's form is refused.
TEST(Utf8, EveryCodePointRoundTrips) {
  for (char32_t code = 0; code <= kLastCodePoint; ++code) {
    char bytes[kUtf8Longest] = {};
    const std::size_t length = EncodeUtf8(code, bytes);
    ASSERT_EQ(length, ShortestLength(code)) << std::hex << Hex(code);
    const Utf8Character back = DecodeUtf8(bytes, length);
    if (IsScalarValue(code)) {
      ASSERT_EQ(back.length, length) << std::hex << Hex(code);
      ASSERT_EQ(Hex(back.code), Hex(code)) << std::hex << Hex(code);
      // Cut short, it is no character.
      if (length > 1) {
        ASSERT_EQ(DecodeUtf8(bytes, length - 1).length, 0u) << std::hex << Hex(code);
      }
    } else {
      ASSERT_EQ(back.length, 0u) << std::hex << Hex(code);
    }
  }
}

// The boundaries, by name, with the byte strings written out.
TEST(Utf8, BoundariesAndRefusedForms) {
  const struct {
    const char* what;
    std::string bytes;
    char32_t code;  // when well-formed
    std::size_t length;
  } cases[] = {
      {"U+007F", "\x7F", 0x7F, 1},
      {"U+0080", "\xC2\x80", 0x80, 2},
      {"U+07FF", "\xDF\xBF", 0x7FF, 2},
      {"U+0800", "\xE0\xA0\x80", 0x800, 3},
      {"U+D7FF", "\xED\x9F\xBF", 0xD7FF, 3},
      {"U+E000", "\xEE\x80\x80", 0xE000, 3},
      {"U+FFFF", "\xEF\xBF\xBF", 0xFFFF, 3},
      {"U+10000", "\xF0\x90\x80\x80", 0x10000, 4},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"0x110000", "\xF4\x90\x80\x80", 0, 0},
      {"0x13FFFF", "\xF4\xBF\xBF\xBF", 0, 0},
      {"0x140000", "\xF5\x80\x80\x80", 0, 0},
      {"surrogate D800", "\xED\xA0\x80", 0, 0},
      {"surrogate DBFF", "\xED\xAF\xBF", 0, 0},
      {"surrogate DC00", "\xED\xB0\x80", 0, 0},
      {"surrogate DFFF", "\xED\xBF\xBF", 0, 0},
      {"overlong NUL in two", std::string("\xC0\x80", 2), 0, 0},
      {"overlong U+007F in two", "\xC1\xBF", 0, 0},
      {"overlong NUL in three", std::string("\xE0\x80\x80", 3), 0, 0},
      {"overlong U+07FF in three", "\xE0\x9F\xBF", 0, 0},
      {"overlong NUL in four", std::string("\xF0\x80\x80\x80", 4), 0, 0},
      {"overlong U+FFFF in four", "\xF0\x8F\xBF\xBF", 0, 0},
      {"five bytes", "\xF8\x88\x80\x80\x80", 0, 0},
      {"FE", "\xFE", 0, 0},
      {"FF", "\xFF", 0, 0},
      {"stray continuation 80", "\x80", 0, 0},
      {"stray continuation BF", "\xBF", 0, 0},
      {"two bytes cut short", "\xD0", 0, 0},
      {"three bytes cut short", "\xE2\x82", 0, 0},
      {"four bytes cut short", "\xF0\x9F\x98", 0, 0},
      {"a letter in place of the second byte", "\xD0\x41", 0, 0},
      {"a lead in place of the third byte", "\xE2\x82\xE2", 0, 0},
      {"a letter in place of the fourth byte", "\xF0\x9F\x98\x41", 0, 0},
  };
  for (const auto& c : cases) {
    const Utf8Character got = DecodeUtf8(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(got.length, c.length) << c.what;
    if (c.length > 0) {
      EXPECT_EQ(Hex(got.code), Hex(c.code)) << c.what;
    }
    EXPECT_EQ(IsUtf8(c.bytes), c.length == c.bytes.size()) << c.what;
  }
}

// Counting, cutting and mending take a byte that begins no sequence as one
// character of its own, the overlong forms included.
TEST(Utf8, TextsCountCutAndMendByWholeCharacters) {
  const struct {
    std::string text;
    std::size_t characters;
    std::size_t firstTwo;  // the bytes of the first two characters
    std::string mended;
  } cases[] = {
      {"", 0, 0, ""},
      {"ab", 2, 2, "ab"},
      {"МВТ—", 4, 4, "МВТ—"},
      {"€\U0001F600x", 3, 7, "€\U0001F600x"},
      {"\xC0\xAF\x61", 3, 2, "\uFFFD\uFFFDa"},
      {"\xED\xA0\x80Ж", 4, 2, "\uFFFD\uFFFD\uFFFDЖ"},
      {"Ж\xE2\x82", 3, 3, "Ж\uFFFD\uFFFD"},
      {"\xF4\x90\x80\x80", 4, 2, "\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CharacterCount(c.text), c.characters) << c.text;
    EXPECT_EQ(Utf8PrefixLength(c.text, 2), c.firstTwo) << c.text;
    EXPECT_EQ(Utf8PrefixLength(c.text, 100), c.text.size()) << c.text;
    EXPECT_EQ(AsUtf8(c.text), c.mended) << c.text;
    EXPECT_TRUE(IsUtf8(AsUtf8(c.text))) << c.text;
  }
}

// A cut at a byte limit moves in front of a character that it would split,
// and only of a well-formed one: the forms that are refused are bytes like
// any other, cut where the limit falls.
TEST(Utf8, CutAtALimitKeepsWholeCharacters) {
  const struct {
    std::string text;
    std::size_t limit;
    std::size_t cut;
  } cases[] = {
      {"abcde", 10, 5},             // shorter than the limit
      {"abcde", 5, 5},              // as long as the limit
      {"abcdef", 5, 5},             // ASCII
      {"abcЖ", 4, 3},               // only the lead in front of the limit
      {"abЖc", 4, 4},               // the letter ends at the limit
      {"ab€", 4, 2},                // three bytes split after two
      {"abc€", 4, 3},               // three bytes split after one
      {"a\U0001F600", 4, 1},        // four bytes split after three
      {"ab\U0001F600", 4, 2},       // four bytes split after two
      {"abc\U0001F600", 4, 3},      // four bytes split after one
      {"abc\xD0", 4, 4},            // the lead alone, nothing behind it
      {"ab\xE2\x82", 3, 3},         // the sequence ends before it is whole
      {"abc\xA0\xA1", 4, 4},        // code page 866 letters
      {"ab\xE0\x80\x80", 4, 4},     // overlong
      {"ab\xED\xA0\x80", 4, 4},     // surrogate
      {"a\xF4\x90\x80\x80", 4, 4},  // above U+10FFFF
      {"a\xF0\x80\x80\x80", 4, 4},  // overlong in four bytes
      {"ab\xC0\xAF", 3, 3},         // overlong in two bytes
      {"\xE2\x82\xAC\xE2\x82\xAC", 4, 3},
      {"\x80\x80\x80\x80\x80", 4, 4},  // continuation bytes alone
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8CutLength(c.text.data(), c.text.size(), c.limit), c.cut)
        << ::testing::PrintToString(c.text) << " at " << c.limit;
  }
}

}  // namespace
}  // namespace loadgraph
