// The real conversion does not depend on the locale the program runs in.
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "run/reader/read_value.h"
#include "support/memory_keyboard.h"

namespace loadgraph {
namespace {

using testing::KeyboardOf;
using testing::MemoryKeyboard;
using testing::ReaderOf;

// Makes a locale whose decimal point is a comma in a fresh directory and
// switches the whole process to it. False when the system cannot make one.
bool UseDecimalCommaLocale() {
  char directory[] = "/tmp/read-locale-XXXXXX";
  if (mkdtemp(directory) == nullptr) return false;
  const std::string dir = directory;
  const std::string make = "localedef -i de_DE -f UTF-8 " + dir + "/de_DE.UTF-8 > /dev/null 2>&1";
  const bool made = std::system(make.c_str()) == 0;
  setenv("LOCPATH", dir.c_str(), 1);
  const bool switched = made && std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  std::error_code ignored;  // a locale left in /tmp harms no later run
  std::filesystem::remove_all(dir, ignored);
  return switched;
}

float ReadReal(const std::string& text) {
  MemoryKeyboard keyboard = KeyboardOf({text});
  float target = -1.0f;
  EXPECT_EQ(ReadValue(ReaderOf(keyboard), target), 0) << text;
  return target;
}

TEST(ReadLocale, DecimalPointStaysAPointUnderADecimalCommaLocale) {
  if (!UseDecimalCommaLocale()) GTEST_SKIP() << "no locale with a decimal comma could be made";
  // The locale is in force: the C library now stops at a point.
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  ASSERT_EQ(std::strtod("1.5", nullptr), 1.0);
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"1.5", 1.5f},         {"0.1", 0.1f},
      {"-2.5E-3", -2.5e-3f}, {"123456.789012345678", 123456.789012345678f},
      {"1,5", 1.0f},  // the comma still ends the value
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ReadReal(c.text)), std::bit_cast<std::uint32_t>(c.value))
        << c.text;
  }
}

}  // namespace
}  // namespace loadgraph
