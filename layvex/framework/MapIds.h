// Map ids by name, generated from the map-id table: MapIds::MAP_NTHdr and so on.
#pragma once

#include "port/win32/WinTypes.h"

namespace MapIds {
#define LAYVEX_MAP_ID(id, constant, name) inline constexpr WORD constant = id;
#include "layvex/framework/MapIdTable.h"
#undef LAYVEX_MAP_ID
}  // namespace MapIds
