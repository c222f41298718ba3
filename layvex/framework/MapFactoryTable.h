// The builders of every map class, by map id: the one framework file that knows the classes is the
// table's source. The platform-frame ids are not in it: their classes are built by NewPlatformMap.
#pragma once

#include "layvex/framework/Layvex.h"
#include "port/win32/WinTypes.h"

struct MapFactoryRow {
    WORD id;
    Layvex* (*child)(DataField* field, Layvex* parent);
    // Null for an id that only a parent builds.
    Layvex* (*topLevel)(BYTE* data, DWORD length);
};

// The row of `mapId`, or null when the table has none.
const MapFactoryRow* FindMapFactoryRow(WORD mapId);
