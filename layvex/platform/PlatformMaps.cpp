/*
 * Creates a map object from its numeric id, so that a caller need not know the class. A constant
 * table holds two factory functions for each id: one builds the map as the child of a field, the
 * other over a raw buffer. Both creating functions and the id test go through the same binary
 * search, which needs the table sorted by id.
 */
#include "layvex/platform/PlatformMaps.h"

#include <algorithm>
#include <new>

#include "layvex/platform/ConfigFrame.h"
#include "layvex/platform/FruEntryMaps.h"
#include "layvex/platform/IoChannelMaps.h"
#include "layvex/platform/Kestral6Frames.h"
#include "layvex/platform/KestralFrames.h"
#include "layvex/platform/PciSnapshotMaps.h"
#include "layvex/platform/ResourceMaps.h"
#include "layvex/platform/SystemBusMaps.h"
#include "layvex/platform/TamselMaps.h"

namespace {

struct PlatformMapRow {
    WORD id;
    Layvex* (*child)(DataField* field, Layvex* parent);
    Layvex* (*topLevel)(BYTE* data, DWORD length);
};

// Takes the id and both factories from one class, so they cannot get out of step. The lambdas
// capture nothing, which is what lets them convert to plain function pointers.
template <class Map>
constexpr PlatformMapRow Row()
{
    return {
        Map::MapId,
        [](DataField* field, Layvex* parent) -> Layvex* { return NewChildMap<Map>(field, parent); },
        [](BYTE* data, DWORD length) -> Layvex* { return new (std::nothrow) Map(data, length); },
    };
}

// One row per class, in map-id order.
constexpr PlatformMapRow Rows[] = {
    Row<MAP_FRU>(),
    Row<MAP_FRUSubPkt>(),
    Row<MAP_FRU_ResSysPltfrm>(),
    Row<MAP_FRU_ResProcessor>(),
    Row<MAP_FRU_ResMemory>(),
    Row<MAP_FRU_ResBusBrdg>(),
    Row<MAP_FRU_ResPCI>(),
    Row<MAP_FRU_ResEISA>(),
    Row<MAP_FRU_ResCache>(),
    Row<MAP_FRU_ResPower>(),
    Row<MAP_FRU_ResPowerSS>(),
    Row<MAP_FRU_ResCooling>(),
    Row<MAP_FRU_ResCoolingEl>(),
    Row<MAP_FRU_ResInitLog>(),
    Row<MAP_FRU_ResVRB>(),
    Row<MAP_FRU_ResFBUS>(),
    Row<MAP_FRU_ResVME>(),
    Row<MAP_FRU_FRUStd>(),
    Row<MAP_FRU_FRUMem>(),
    Row<MAP_FRU_FRUPCI>(),
    Row<MAP_TZUnc>(),
    Row<MAP_TZUncIOD>(),
    Row<MAP_TZCor>(),
    Row<MAP_TZCorIOD>(),
    Row<MAP_TZDEH>(),
    Row<MAP_TZDEHLogHdr>(),
    Row<MAP_TZDEHTimeStamp>(),
    Row<MAP_QKUnc>(),
    Row<MAP_QKCor>(),
    Row<MAP_QKEPHdr>(),
    Row<MAP_QKQKSB>(),
    Row<MAP_QKQKEP>(),
    Row<MAP_QKQKMEM>(),
    Row<MAP_QKQKIOP>(),
    Row<MAP_QKChan>(),
    Row<MAP_QKPCIA>(),
    Row<MAP_QKPCIARegs>(),
    Row<MAP_QKESC>(),
    Row<MAP_QKPCIAErr>(),
    Row<MAP_QKQKIOPErr>(),
    Row<MAP_QKPCIAChan>(),
    Row<MAP_QKVRBSub>(),
    Row<MAP_QKFBPlus>(),
    Row<MAP_QK6Unc>(),
    Row<MAP_QK6Cor>(),
    Row<MAP_QK6QKEP>(),
    Row<MAP_PCISnapshot>(),
    Row<MAP_PCINode>(),
    Row<MAP_PCIHdr>(),
    Row<MAP_PCIDevice>(),
    Row<MAP_PCIBridge>(),
};
// Stops the build when a row is out of order, since the binary search could then miss ids that are
// there. Equal ids would pass, and Find would return the first of them.
static_assert(std::ranges::is_sorted(Rows, std::ranges::less{}, &PlatformMapRow::id));

const PlatformMapRow* Find(WORD mapId)
{
    // For an id without a row, lower_bound gives the next higher row or the end, so both tests are
    // needed before the row is used.
    const auto row = std::ranges::lower_bound(Rows, mapId, std::ranges::less{}, &PlatformMapRow::id);
    return row != std::end(Rows) && row->id == mapId ? &*row : nullptr;
}

}  // namespace

Layvex* NewPlatformMap(WORD mapId, DataField* field, Layvex* parent)
{
    const PlatformMapRow* row = Find(mapId);
    return row ? row->child(field, parent) : nullptr;
}

Layvex* NewPlatformMap(WORD mapId, BYTE* data, DWORD length)
{
    const PlatformMapRow* row = Find(mapId);
    // Null can mean an unknown id or, because of the nothrow new, a failed allocation;
    // IsPlatformMapId tells the two apart.
    return row ? row->topLevel(data, length) : nullptr;
}

bool IsPlatformMapId(WORD mapId)
{
    return Find(mapId) != nullptr;
}
