// The repeated parts of the platform maps: text items, each a map-typed field carrying a packed
// text item, and counted walks of items, each a field of its own id that translates once, in order.
#pragma once

#include <span>

#include "layvex/framework/FieldTable.h"
#include "layvex/framework/Layvex.h"
#include "port/win32/WinTypes.h"

// Adds one text item per row, in order: the field, its line as the row says, and its MAP_PackedTLV
// child. An item without data (an earlier field ends beyond the buffer) gets no child, so its line
// shows its name alone. False when a field could not be added.
bool AddTextItems(Layvex& map, std::span<const FieldRow> rows);

// The fields of a counted walk: the first item takes id `first`, the later ones count up from `base`,
// above every fixed id of the map. The walk runs out where the ids do, so no item ever takes the id of
// another field (ids would wrap onto the map's own), and a walk without a buffer to bound it (build
// mode) ends there too, after fewer than 65,535 items.
class ItemWalk {
public:
    ItemWalk(Layvex& map, WORD first, WORD base);

    // Adds the next item, a map-typed field registered with the default decode type. Null when the
    // walk has run out of ids, or when the field could not be added (Failed() then tells).
    DataField* Add(const char* name);
    bool Failed() const { return m_failed; }

private:
    Layvex& m_map;
    DWORD m_nextId;
    DWORD m_base;
    bool m_first = true;
    bool m_failed = false;
};

// Whether a walk bounded by the buffer goes on after `item`: it carries its child and ends inside
// its map's buffer.
inline bool WalkGoesOn(const DataField* item)
{
    return item->GetMap() && item->IsValid();
}
