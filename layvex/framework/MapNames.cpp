// Display names of the map ids, from the map-id table.
#include "layvex/framework/MapNames.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace {

constexpr MapNameEntry MapNameTable[] = {
#define LAYVEX_MAP_ID(id, constant, name) {id, name},
#include "layvex/framework/MapIdTable.h"
#undef LAYVEX_MAP_ID
};

// Every map looks its name up when it is made, a few times for every event: by id, in place, not by a
// walk of the table. An id listed twice keeps its first name.
constexpr WORD MaxMapId()
{
    WORD most = 0;
    for (const MapNameEntry& row : MapNameTable)
        most = row.id > most ? row.id : most;
    return most;
}

constexpr auto NamesById = [] {
    std::array<const char*, MaxMapId() + 1> names{};
    for (std::size_t k = std::size(MapNameTable); k-- > 0;)
        if (MapNameTable[k].id != 0)
            names[MapNameTable[k].id] = MapNameTable[k].name;
    return names;
}();

constexpr const char* UnknownMapName = "??Unknown??";

}  // namespace

const char* GetMapName(WORD mapId)
{
    const char* name = mapId < NamesById.size() ? NamesById[mapId] : nullptr;
    return name != nullptr ? name : UnknownMapName;
}
