// Display names of the map classes, looked up by map id.
#pragma once

#include "port/win32/WinTypes.h"

struct MapNameEntry {
    WORD id;
    const char* name;
};

// The display name of a map id; "??Unknown??" for an id not in the table.
const char* GetMapName(WORD mapId);
