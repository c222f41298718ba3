#include "layvex/storage/ScsiPacketMap.h"

#include <algorithm>
#include <optional>

#include "layvex/framework/FieldTable.h"
#include "layvex/storage/ScsiCommandBlockMaps.h"
#include "util/Bytes.h"

namespace {

using enum DataFieldType;
using enum Shown;

constexpr FieldRow PacketRows[] = {
    {CSCSICommandMap::idPacket, "SCSI Packet", map, 0, dflt},
};

template <class MapClass>
void Build(DataField* field, Layvex* parent)
{
    NewChildMap<MapClass>(field, parent);
}

struct Block {
    WORD mapId;
    void (*build)(DataField* field, Layvex* parent);
};

template <class MapClass>
constexpr Block BlockOf()
{
    return {MapClass::MapId, Build<MapClass>};
}

constexpr Block Blocks[] = {
    BlockOf<CSCSIDefCommandMap>(),
    BlockOf<CSCSITestUnitReadyMap>(),
    BlockOf<CSCSIRequestSenseMap>(),
    BlockOf<CSCSIReadMap>(),
    BlockOf<CSCSISeekMap>(),
    BlockOf<CSCSIInquiryMap>(),
    BlockOf<CSCSIModeSelectMap>(),
    BlockOf<CSCSIReserveUnitMap>(),
    BlockOf<CSCSIModeSenseMap>(),
    BlockOf<CSCSIStartStopMap>(),
    BlockOf<CSCSIReceiveDiagnosticMap>(),
    BlockOf<CSCSISendDiagnosticMap>(),
    BlockOf<CSCSIPreventAllowMediumRemovalMap>(),
    BlockOf<CSCSIReadCapacityMap>(),
    BlockOf<CSCSIReadExtendedMap>(),
    BlockOf<CSCSISeekExMap>(),
    BlockOf<CSCSIWriteVerifyMap>(),
    BlockOf<CSCSISynchronizeCacheMap>(),
    BlockOf<CSCSIReadDefectDataMap>(),
    BlockOf<CSCSIWriteBufferMap>(),
    BlockOf<CSCSIWriteLongMap>(),
    BlockOf<CSCSIModeSelectTenMap>(),
    BlockOf<CSCSIModeSenseTenMap>(),
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(CSCSICommandMap)

// Every block built here lays 12 bytes, so the fields an event lays after its command keep their
// places whatever the code. Reserve/release, write-and-verify and verify, synchronize cache and read
// defect data get the blocks laid out for them.
WORD CSCSICommandMap::CommandBlockMapId(std::int8_t opcode)
{
    switch (opcode) {
    case 0x00:
    case 0x01:
    case 0x04:
        return CSCSITestUnitReadyMap::MapId;
    case 0x03:
        return CSCSIRequestSenseMap::MapId;
    case 0x08:
    case 0x0A:
        return CSCSIReadMap::MapId;
    case 0x0B:
        return CSCSISeekMap::MapId;
    case 0x12:
        return CSCSIInquiryMap::MapId;
    case 0x15:
        return CSCSIModeSelectMap::MapId;
    case 0x16:
    case 0x17:
        return CSCSIReserveUnitMap::MapId;
    case 0x1A:
        return CSCSIModeSenseMap::MapId;
    case 0x1B:
        return CSCSIStartStopMap::MapId;
    case 0x1C:
        return CSCSIReceiveDiagnosticMap::MapId;
    case 0x1D:
        return CSCSISendDiagnosticMap::MapId;
    case 0x1E:
        return CSCSIPreventAllowMediumRemovalMap::MapId;
    case 0x25:
        return CSCSIReadCapacityMap::MapId;
    case 0x28:
    case 0x2A:
        return CSCSIReadExtendedMap::MapId;
    case 0x2B:
        return CSCSISeekExMap::MapId;
    case 0x2E:
    case 0x2F:
        return CSCSIWriteVerifyMap::MapId;
    case 0x35:
        return CSCSISynchronizeCacheMap::MapId;
    case 0x37:
        return CSCSIReadDefectDataMap::MapId;
    case 0x3B:
    case 0x3C:
        return CSCSIWriteBufferMap::MapId;
    case 0x3E:
        return CSCSIWriteLongMap::MapId;
    case 0x55:
        return CSCSIModeSelectTenMap::MapId;
    case 0x5A:
        return CSCSIModeSenseTenMap::MapId;
    default:
        return CSCSIDefCommandMap::MapId;
    }
}

bool CSCSICommandMap::DefineFields()
{
    const bool ok = AddFields(*this, PacketRows);
    DataField* packet = GetField(idPacket);
    if (!packet || !GetData())
        return ok;
    // The code is the first byte under the field, read inside this map's buffer; a command area
    // that ends before it gets the default block, laid out as far as the data go.
    const std::optional<BYTE> code = bytes::U8({GetData(), GetMapSize()}, packet->GetFieldOffset());
    const WORD mapId = CommandBlockMapId(static_cast<std::int8_t>(code.value_or(0xFF)));
    const auto* block = std::ranges::find(Blocks, mapId, &Block::mapId);
    if (block != std::end(Blocks))
        block->build(packet, this);
    return ok;
}
