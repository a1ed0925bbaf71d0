#pragma once

// Texts converted by the C library's iconv: the tests' reference for code
// page 866, so that expectations do not depend on the converters the
// program is built with.

#include <optional>
#include <string>
#include <string_view>

namespace loadgraph::testing {

// The bytes converted from one character set to another (iconv's names:
// "CP866", "UTF-8", "UTF-32LE"); nothing when the system has no such
// converter or a byte has no form in the other set.
std::optional<std::string> IconvText(std::string_view bytes, const char* from, const char* to);

}  // namespace loadgraph::testing
