// The library's map factories: any map class built by its map id or display name, as a child over a
// field or as a top-level map over a buffer; and the search of a map tree by id, with the event id of
// the NT record above a map. Which class an id builds is the map-id table's (a few ids build the class
// of another id, which keeps its own id and name).
#pragma once

#include "layvex/framework/Layvex.h"
#include "port/win32/WinTypes.h"

// A child map of the class of `mapId` over `field`, owned by the field; its parent is the field's
// map, which `buildMode` first puts into build mode (it stays there). Null when the field has no map
// or the child could not be had or attached. An id without a class shows "Unknown map" through the
// port layer's message box (OK only; its handler never waits outside the GUI) and gives null.
Layvex* MapField(DataField* field, WORD mapId, bool buildMode);
// The same for the first map-id row whose display name is `name` exactly; null, without a message,
// when no row has it.
Layvex* MapField(DataField* field, const char* name, bool buildMode);

// A top-level map of the class of `mapId` over `length` bytes at `data` (build mode when data is null),
// owned by the caller like the buffer. Serves the ids of the record and header maps, 1 to 102 without
// 96 and 97; any other id gives null without a message.
Layvex* NewMap(WORD mapId, BYTE* data, DWORD length);
Layvex* NewMap(const char* name, BYTE* data, DWORD length);

// The first map with `mapId` in the whole tree of `map`: from its top map, each map before its
// children, the children in field order. Moves the child cursors of the maps it visits.
Layvex* GetMap(Layvex* map, WORD mapId);

// The "Event ID" of the NT record map in the tree of `map`; false, `eventId` untouched, when there is
// none or its event id field is missing or not valid.
bool GetEventID(Layvex* map, DWORD& eventId);
