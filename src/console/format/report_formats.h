#pragma once

#include "console/format/field_format.h"

namespace loadgraph {

// The annual table in one statement: 36 values, for each month m = 1..12
// the integer m, then its maximum and its average load (reals).
extern const FieldFormat AnnualTableFormat;

// The daily table: the heading once (no values), one row per hour k = 1..24
// with seven values (k; the winter and summer loads of hour k; the winter
// level and energy, the summer level and energy of the k-th curve point),
// and the closing rule (no values).
extern const FieldFormat DailyHeadingFormat;
extern const FieldFormat DailyRowFormat;
extern const FieldFormat DailyClosingFormat;

}  // namespace loadgraph
