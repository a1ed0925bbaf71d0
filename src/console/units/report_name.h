#pragma once

#include <cstddef>
#include <cstdint>

#include "console/units/unit_table.h"

namespace loadgraph {

// The name for an unconnected unit: the next command-line argument (its
// first 80 characters, blanks trimmed) or else the answer to the file-name
// question on standard output. Input that ends at the question stops the
// run with its diagnostic. name has room for kNameRoom bytes.
void TakeUnitName(std::int16_t unit, char* name, std::size_t& length);

// The question's bytes for a unit: "File name missing or blank - please
// enter file name", CR LF, "UNIT ", the number and "? ". Returns the length.
std::size_t NameQuestion(std::int16_t unit, char* out);

// Drops leading and trailing blanks (byte 32) in place; returns the length.
std::size_t TrimBlanks(char* text, std::size_t length);

}  // namespace loadgraph
