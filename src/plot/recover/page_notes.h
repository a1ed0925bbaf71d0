#pragma once

// The notes a page shows under a study's name, in the page's language: all
// their words are here. Standard error keeps the program's English
// warnings of the same findings, and the summary their English notes.

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/load_excess.h"

namespace loadgraph::plot {

// The page's note of a study whose report no whole inputs in the ranges
// reproduce.
inline constexpr std::string_view kNotRecoveredPageNote = "исходные данные не восстановлены";

// "летние сутки, час 4: 111856 МВт — выше годового максимума 100000 МВт",
// "максимум месяца 6: ..."; `extended` adds that the built-in coefficients
// are extended beyond their range. The loads are as the report prints
// them (`load` and `maximum` their texts).
std::string AboveMaximumNote(LoadPlace place, std::size_t index, std::string_view load,
                             std::string_view maximum, bool extended);

// "зимние сутки, час 3: -12 МВт — ниже нуля".
std::string BelowZeroNote(LoadPlace place, std::size_t index, std::string_view load);

}  // namespace loadgraph::plot
