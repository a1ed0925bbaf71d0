#pragma once

// What the manual-page tests of the companions share: a text as the page's
// roff source writes it, and the long options a --help text lists.

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace loadgraph::testing {

// The text with each '-' as roff's "\-", as the pages write options.
inline std::string InPage(std::string_view text) {
  std::string escaped;
  for (const char c : text) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
  return escaped;
}

// Each long option ("--name") on the lines of a help text, in their order,
// as often as the help names it.
inline std::vector<std::string> LongOptions(const std::string& help) {
  std::vector<std::string> options;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) {
    for (std::size_t at = line.find(" --"); at != std::string::npos;
         at = line.find(" --", at + 1)) {
      options.push_back(line.substr(at + 1, line.find_first_of(" ,=", at + 1) - at - 1));
    }
  }
  return options;
}

}  // namespace loadgraph::testing
