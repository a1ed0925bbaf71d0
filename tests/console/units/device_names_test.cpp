/*
 * Feeds a table of names to MatchDeviceName and compares what comes back: the kind of target, the
 * path to open and the name shown for the channel. Each row stands alone, so no state carries
 * over, and a failure prints the name that caused it.
 */
#include "console/units/device_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace loadgraph {
namespace {

struct NameCase {
  const char* name;
  DeviceTarget target;
  // Set just in the rows whose target is openedByName; null in the others.
  const char* path;
  // A device keeps the spelling given but loses its extension, so Con.lst gives Con, while the
  // bare aliases USER and aux give CON and COM1. A name that matches no device comes back whole.
  const char* channelName;
};

TEST(DeviceNames, MatchTheBaseOfTheNameWithoutCase) {
  const NameCase cases[] = {
      {"CON", DeviceTarget::screen, nullptr, "CON"},
      {"con", DeviceTarget::screen, nullptr, "con"},
      {"Con.lst", DeviceTarget::screen, nullptr, "Con"},
      {"USER", DeviceTarget::screen, nullptr, "CON"},
      {"user", DeviceTarget::screen, nullptr, "CON"},
      {"user.txt", DeviceTarget::screen, nullptr, "user"},
      {"ERR", DeviceTarget::standardError, nullptr, "ERR"},
      {"PRN", DeviceTarget::printer, nullptr, "PRN"},
      {"prn.txt", DeviceTarget::printer, nullptr, "prn"},
      {"lpt1", DeviceTarget::printer, nullptr, "lpt1"},
      {"COM1", DeviceTarget::openedByName, "/dev/ttyS0", "COM1"},
      {"aux", DeviceTarget::openedByName, "/dev/ttyS0", "COM1"},
      {"Line.dat", DeviceTarget::openedByName, "/dev/ttyS0", "COM1"},
      {"LPT2", DeviceTarget::openedByName, "/dev/lp1", "LPT2"},
      {"lpt3", DeviceTarget::openedByName, "/dev/lp2", "lpt3"},
      {"LPT4.x.y", DeviceTarget::none, nullptr, "LPT4.x.y"},  // base "LPT4.x"
      {"LPT4.x", DeviceTarget::openedByName, "/dev/lp3", "LPT4"},
      {"nul", DeviceTarget::openedByName, "/dev/null", "nul"},
      {"CONSOLE", DeviceTarget::none, nullptr, "CONSOLE"},
      {"LPT9", DeviceTarget::none, nullptr, "LPT9"},
      {"PR", DeviceTarget::none, nullptr, "PR"},
      {"dir/prn", DeviceTarget::none, nullptr, "dir/prn"},
      {"nul.d/x", DeviceTarget::none, nullptr, "nul.d/x"},
      {"report.txt", DeviceTarget::none, nullptr, "report.txt"},
      {"c\xd0n", DeviceTarget::none, nullptr, "c\xd0n"},
  };
  for (const NameCase& c : cases) {
    const DeviceMatch match = MatchDeviceName(c.name, std::strlen(c.name));
    EXPECT_EQ(match.target, c.target) << c.name;
    EXPECT_EQ(std::string(match.name, match.nameLength), c.channelName) << c.name;
    // A std::string must not be built from a null pointer, so a missing path is compared as a
    // dash.
    EXPECT_EQ(match.path == nullptr ? std::string("-") : std::string(match.path),
              c.path == nullptr ? std::string("-") : std::string(c.path))
        << c.name;
  }
}

}  // namespace
}  // namespace loadgraph
