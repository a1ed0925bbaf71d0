#pragma once

#include <string>

namespace loadgraph::plot {

// The shortest plain decimal text (no exponent) that reads back as exactly
// this value: 120000, 2880, 2733.916.
std::string ExactText(double value);

// The value rounded to `decimals` decimals (0 or more), in plain decimal
// text. The text is made in room for every finite double with that many
// decimals, so it is always complete.
std::string FixedText(double value, int decimals);

}  // namespace loadgraph::plot
