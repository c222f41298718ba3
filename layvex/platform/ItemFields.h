// The repeated parts of the platform maps: text items, each a map-typed field carrying a packed
// text item, and counted walks of items, each a field of its own id that translates once, in order.
#pragma once

#include <span>

#include "layvex/framework/FieldTable.h"
#include "layvex/framework/Layvex.h"
#include "port/win32/WinTypes.h"

// Adds one field per row, in order: the field, its line as the row says, and a child of class Child.
// One at a time: a field is laid out after the child of the one before it has its size. A field
// without data (an earlier field ends beyond the buffer) gets no child, so its line shows its name
// alone. False when a field could not be added.
template <class Child>
bool AddChildFields(Layvex& map, std::span<const FieldRow> rows)
{
    bool ok = true;
    for (const FieldRow& row : rows) {
        ok &= AddFields(map, {&row, 1});
        if (DataField* field = map.GetField(row.id))
            NewChildMap<Child>(field, &map);
        else
            ok = false;
    }
    return ok;
}

// The text items of the configuration frames: AddChildFields with MAP_PackedTLV children.
bool AddTextItems(Layvex& map, std::span<const FieldRow> rows);

// A child chosen by what the child itself holds: a field is first laid with one map, whose field
// `keyId` (its low 16 bits) names the map that replaces it; any value not listed keeps the first.
struct ChildKind {
    WORD key;
    Layvex* (*build)(DataField* field, Layvex* parent);
};

template <class Map>
Layvex* BuildChild(DataField* field, Layvex* parent)
{
    return NewChildMap<Map>(field, parent);
}

// Lays First over `field`, then the kind its key names over the same field (the first child is
// destroyed first). False when First did not attach or has no key field.
template <class First>
bool AddChildByKind(DataField* field, Layvex* parent, WORD keyId, std::span<const ChildKind> kinds)
{
    Layvex* first = NewChildMap<First>(field, parent);
    if (!first)
        return false;
    DataField* keyField = first->GetField(keyId);
    if (!keyField)
        return false;
    const WORD key = static_cast<WORD>(keyField->GetInt());
    for (const ChildKind& kind : kinds) {
        if (kind.key == key) {
            delete first;
            kind.build(field, parent);
            break;
        }
    }
    return true;
}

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

// A size stated in the data plus the bytes before it, in 64 bits and saturated: a stated size near 2^32
// must not wrap into a small one.
inline DWORD StatedSize(ULONGLONG stated, DWORD before)
{
    const ULONGLONG total = stated + before;
    return total > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<DWORD>(total);
}

// Whether a walk bounded by the buffer goes on after `item`: it carries its child and ends inside
// its map's buffer.
inline bool WalkGoesOn(const DataField* item)
{
    return item->GetMap() && item->IsValid();
}
