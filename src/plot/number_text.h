#pragma once

#include <string>

namespace loadgraph::plot {

// The shortest plain decimal text (no exponent) that reads back as exactly
// this value: 120000, 2880, 2733.916.
std::string ExactText(double value);

// The value rounded to `decimals` decimals, in plain decimal text.
std::string FixedText(double value, int decimals);

}  // namespace loadgraph::plot
