/*
 * Checks the CP866 to UTF-8 conversion in two ways: every single byte against what iconv gives,
 * and one mixed run against a written-out text.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "console/cp866_utf8.h"

namespace loadgraph {
namespace {

// The system's own converter is the independent source for the table.
std::string SystemConversion(const std::string& bytes) {
  iconv_t converter = iconv_open("UTF-8", "CP866");
  if (converter == reinterpret_cast<iconv_t>(-1)) return "no converter";
  std::string in = bytes;
  std::string out(bytes.size() * 4, '\0');
  char* inNext = in.data();
  std::size_t inLeft = in.size();
  char* outNext = out.data();
  std::size_t outLeft = out.size();
  const std::size_t done = iconv(converter, &inNext, &inLeft, &outNext, &outLeft);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1)) return "refused";
  // iconv lowers outLeft by the bytes it writes, so a box character of three bytes leaves 1 of 4
  // and the text is cut to 3.
  out.resize(out.size() - outLeft);
  return out;
}

std::string OwnConversion(const std::string& bytes) {
  std::string out(bytes.size() * kUtf8PerByte, '\0');
  // The buffer has its full size before the call writes into it; the returned length then cuts off
  // the unused zeros.
  out.resize(Cp866ToUtf8(bytes.data(), bytes.size(), out.data()));
  return out;
}

TEST(Cp866ToUtf8, AgreesWithTheSystemConverterOnEveryByte) {
  for (int byte = 0; byte < 256; ++byte) {
    // The explicit length keeps byte 0 as a string of one character.
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(OwnConversion(one), SystemConversion(one)) << byte;
  }
}

TEST(Cp866ToUtf8, ConvertsARunOfMixedBytes) {
  const std::string text = "\x8f\xa8\xaa \xc9\xcd\xbb 1.5\r\n\xe0\xef\xf0";
  EXPECT_EQ(OwnConversion(text), "Пик ╔═╗ 1.5\r\nряЁ");
}

}  // namespace
}  // namespace loadgraph
