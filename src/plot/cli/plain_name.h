#pragma once

#include <string_view>

namespace loadgraph::plot {

// What keeps a text given on the command line from naming a study (--label)
// or a placement (--plant, --pumped): a name is shown as it is on the page,
// in the tables and on a terminal, so it must be well-formed UTF-8, hold no
// control character and no mark that turns the direction of text (which
// would show it, or what follows it, reversed), and have a character other
// than a blank.
enum class NameFault { none, notUtf8, control, directionMark, blank };

// The first of those faults that the name has, in that order.
NameFault PlainNameFault(std::string_view name);

}  // namespace loadgraph::plot
