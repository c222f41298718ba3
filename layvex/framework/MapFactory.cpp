// The factories over the builders' table, the tree search and Clone.
#include "layvex/framework/MapFactory.h"

#include <cstring>

#include "layvex/framework/MapFactoryTable.h"
#include "layvex/framework/MapIds.h"
#include "layvex/platform/PlatformMaps.h"
#include "port/afx/MessageBox.h"

namespace {

// The highest id NewMap serves: the record and header maps; the storage-array maps are children.
constexpr WORD LastTopLevelId = MapIds::MAP_QZTTest;

constexpr MapNameEntry NameRows[] = {
#define LAYVEX_MAP_ID(id, constant, name) {id, name},
#include "layvex/framework/MapIdTable.h"
#undef LAYVEX_MAP_ID
};

// The id of the first row named `name` exactly, 0 when none is.
WORD MapIdOfName(const char* name)
{
    if (!name)
        return 0;
    for (const MapNameEntry& row : NameRows)
        if (std::strcmp(row.name, name) == 0)
            return row.id;
    return 0;
}

// Each map before its children, the children in field order.
Layvex* FindInTree(Layvex* map, WORD mapId)
{
    if (map->GetID() == mapId)
        return map;
    for (Layvex* child = map->FirstChild(0); child; child = map->NextChild(0))
        if (Layvex* found = FindInTree(child, mapId))
            return found;
    return nullptr;
}

}  // namespace

Layvex* MapField(DataField* field, WORD mapId, bool buildMode)
{
    Layvex* parent = field ? field->GetParent() : nullptr;
    if (!parent)
        return nullptr;
    const MapFactoryRow* row = FindMapFactoryRow(mapId);
    if (!row && !IsPlatformMapId(mapId)) {
        AfxMessageBox("Unknown map", MB_OK);
        return nullptr;
    }
    if (buildMode)
        parent->SetBuildMode();
    return row ? row->child(field, parent) : NewPlatformMap(mapId, field, parent);
}

Layvex* MapField(DataField* field, const char* name, bool buildMode)
{
    const WORD mapId = MapIdOfName(name);
    return mapId ? MapField(field, mapId, buildMode) : nullptr;
}

Layvex* NewMap(WORD mapId, BYTE* data, DWORD length)
{
    if (mapId == 0 || mapId > LastTopLevelId)
        return nullptr;
    if (const MapFactoryRow* row = FindMapFactoryRow(mapId))
        return row->topLevel ? row->topLevel(data, length) : nullptr;
    return NewPlatformMap(mapId, data, length);
}

Layvex* NewMap(const char* name, BYTE* data, DWORD length)
{
    const WORD mapId = MapIdOfName(name);
    return mapId ? NewMap(mapId, data, length) : nullptr;
}

Layvex* GetMap(Layvex* map, WORD mapId)
{
    if (!map)
        return nullptr;
    Layvex* top = map;
    while (Layvex* parent = top->GetParent())
        top = parent;
    return FindInTree(top, mapId);
}

bool GetEventID(Layvex* map, DWORD& eventId)
{
    Layvex* record = GetMap(map, MapIds::MAP_NTHdr);
    DataField* field = record ? record->GetField(static_cast<WORD>(6)) : nullptr;
    if (!field || !field->IsValid())
        return false;
    eventId = static_cast<DWORD>(field->GetInt());
    return true;
}

Layvex* Layvex::Clone()
{
    BYTE* buffer = nullptr;
    DWORD length = 0;
    // A tree that could not be written whole is not built over: its buffer is only partly filled.
    if (!MapToBuffer(&buffer, &length)) {
        delete[] buffer;
        return nullptr;
    }
    Layvex* copy = NewMap(GetID(), buffer, length);
    if (!copy) {
        delete[] buffer;
        return nullptr;
    }
    // A map that laid out a private copy of the buffer keeps that copy and frees it itself.
    if (copy->GetData() == buffer)
        copy->m_dwFlags |= LVX_OWNS_BUFFER;
    else
        delete[] buffer;
    return copy;
}
