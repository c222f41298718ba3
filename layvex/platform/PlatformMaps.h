// The platform-frame maps by map id: the one place that knows which class each id builds, for the
// header maps that carry a frame, the subpackets that carry a body and the map factories.
#pragma once

#include "layvex/framework/Layvex.h"
#include "port/win32/WinTypes.h"

// A child map of the class of `mapId` over `field` of `parent`, owned by the field from then on. Null
// when the id is no platform map's, or when the child could not be had or did not attach (the field
// has no data).
Layvex* NewPlatformMap(WORD mapId, DataField* field, Layvex* parent);
// A top-level map of the class of `mapId` over `length` bytes at `data` (build mode when data is null),
// owned by the caller. Null when the id is no platform map's or no memory could be had.
Layvex* NewPlatformMap(WORD mapId, BYTE* data, DWORD length);
// Whether `mapId` is a platform map's, so that the factories tell an unknown id from a failed build.
bool IsPlatformMapId(WORD mapId);
