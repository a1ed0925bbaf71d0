#pragma once

#include <cstddef>
#include <cstdint>

#include "console/units/unit_table.h"

namespace loadgraph {

// Connects an unconnected unit: finds its name, then its device or disk
// file, and takes the first free entry of the unit table. Any failure stops
// the run with its diagnostic.
UnitChannel& ConnectUnit(std::int16_t unit);

// Connects a unit to a given name (its blanks already trimmed).
UnitChannel& ConnectUnitTo(std::int16_t unit, const char* name, std::size_t length);

}  // namespace loadgraph
