#include "layvex/platform/ConfigFrame.h"

#include "layvex/framework/FieldTable.h"
#include "layvex/platform/ItemFields.h"
#include "layvex/platform/PlatformMaps.h"

namespace {

constexpr LONGLONG FRAME_HEADER_BYTES = 32;

using enum DataFieldType;
using enum Shown;

constexpr FieldRow FrameRows[] = {
    {1, "Checksum", uint, 8, no},
    {2, "Total Length", uint, 4, no},
    {3, "Revision", uint, 4, hex},
    {4, "System Serial Number", bytes, 10, hex},
    {5, "reserved", bytes, 6, hex},
};

constexpr FieldRow SubpacketRows[] = {
    {1, "Length", uint, 2, hex},
    {2, "Class", uint, 2, hex},
    {3, "Type", uint, 2, hex},
    {4, "Revision", uint, 2, hex},
    {5, "Resource Specific Config Pkt", map, 0, dflt},
};

struct BodyRow {
    WORD cls;
    WORD type;
    WORD revision;
    WORD mapId;
};

// The body map of each subpacket kind: class 1 system resources, class 2 field-replaceable units. A
// revision other than its row's builds no body.
constexpr BodyRow Bodies[] = {
    {1, 1, 2, MapIds::MAP_FRU_ResSysPltfrm},
    {1, 2, 3, MapIds::MAP_FRU_ResProcessor},
    {1, 3, 2, MapIds::MAP_FRU_ResMemory},
    {1, 4, 2, MapIds::MAP_FRU_ResBusBrdg},
    {1, 5, 1, MapIds::MAP_FRU_ResPCI},
    {1, 6, 2, MapIds::MAP_FRU_ResEISA},
    {1, 7, 2, MapIds::MAP_FRU_ResCache},
    {1, 8, 2, MapIds::MAP_FRU_ResPower},
    {1, 9, 2, MapIds::MAP_FRU_ResCooling},
    {1, 10, 1, MapIds::MAP_FRU_ResInitLog},
    {1, 11, 1, MapIds::MAP_FRU_ResVRB},
    {1, 12, 1, MapIds::MAP_FRU_ResFBUS},
    {1, 13, 1, MapIds::MAP_FRU_ResVME},
    {2, 1, 2, MapIds::MAP_FRU_FRUStd},
    {2, 2, 2, MapIds::MAP_FRU_FRUMem},
    {2, 3, 1, MapIds::MAP_FRU_FRUPCI},
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU)

bool MAP_FRU::DefineFields()
{
    bool ok = AddFields(*this, FrameRows);
    DataField* total = GetField(idTotalLength);
    if (!total)
        return false;
    GlobalSizeField(total);
    const DWORD totalLength = static_cast<DWORD>(total->GetInt());
    SetAbsSize(totalLength);

    // The length counts as a signed number: 2^31 or more leaves nothing to walk.
    LONGLONG remaining = LONGLONG{static_cast<LONG>(totalLength)} - FRAME_HEADER_BYTES;
    ItemWalk walk(*this, idFirstSubpacket, idFirstSubpacket + 1);
    while (remaining > 0) {
        DataField* subpacket = walk.Add("Subpacket");
        if (!subpacket)
            break;
        NewChildMap<MAP_FRUSubPkt>(subpacket, this);
        remaining -= subpacket->GetSize();
        if (!WalkGoesOn(subpacket))
            break;
    }
    return ok && !walk.Failed();
}

LAYVEX_MAP_CONSTRUCTORS(MAP_FRUSubPkt)

bool MAP_FRUSubPkt::DefineFields()
{
    // Every field exists once AddFields succeeds.
    if (!AddFields(*this, SubpacketRows))
        return false;
    SetAbsSize(static_cast<DWORD>(GetField(idLength)->GetInt()));
    auto read = [this](WORD id) {
        return static_cast<WORD>(GetField(id)->GetInt());
    };
    return BuildConfigPktMap(GetField(idBody), read(idClass), read(idType), read(idRevision));
}

bool MAP_FRUSubPkt::BuildConfigPktMap(DataField* body, WORD cls, WORD type, WORD revision)
{
    for (const BodyRow& row : Bodies)
        if (row.cls == cls && row.type == type && row.revision == revision) {
            NewPlatformMap(row.mapId, body, this);
            return true;
        }
    return false;
}
