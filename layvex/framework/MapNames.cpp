// Display names of the map ids, from the map-id table.
#include "layvex/framework/MapNames.h"

namespace {

const MapNameEntry MapNameTable[] = {
#define LAYVEX_MAP_ID(id, constant, name) {id, name},
#include "layvex/framework/MapIdTable.h"
#undef LAYVEX_MAP_ID
    {0, "??Unknown??"},
};

}  // namespace

const char* GetMapName(WORD mapId)
{
    const MapNameEntry* row = MapNameTable;
    while (row->id != 0 && row->id != mapId)
        ++row;
    return row->name;
}
