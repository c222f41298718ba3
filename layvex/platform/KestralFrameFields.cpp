/*
 * Builds the parts that several error frames have in common: the embedded frame header, the bit
 * layouts of the two flag fields and the optional subpackets. A frame adds its ErrorFlagRows
 * first, because the functions here look the flags up by ids 3 and 4. The value of field 4 then
 * decides which subpackets follow, and a SubpacketWalk numbers them.
 */
#include "layvex/platform/KestralFrameFields.h"

#include "layvex/platform/BitLayouts.h"
#include "layvex/platform/IoChannelMaps.h"
#include "layvex/platform/KestralFrames.h"
#include "layvex/platform/PciSnapshotMaps.h"
#include "layvex/platform/SystemBusMaps.h"

namespace kestral {

namespace {

constexpr DWORD UPPER_FLAGS_FIRST_BIT = 64;

}  // namespace

bool AddQkepHeader(Layvex& frame, WORD id)
{
    DataField* header = frame.GetField(id);
    if (!header)
        return false;
    NewChildMap<MAP_QKEPHdr>(header, &frame);
    return true;
}

void LayErrorFlagBits(Layvex& map)
{
    if (DataField* lower = map.GetField(ERROR_FLAGS_LOWER_ID))
        BITS_QKErrorFlags{lower, 0};
    if (DataField* upper = map.GetField(ERROR_FLAGS_ID))
        BITS_QKErrorFlags{upper, UPPER_FLAGS_FIRST_BIT};
}

bool ReadErrorFlags(Layvex& map, ULONGLONG& flags)
{
    DataField* field = map.GetField(ERROR_FLAGS_ID);
    if (!field)
        return false;
    flags = field->GetInt();
    return true;
}

DataField* SubpacketWalk::AddField(
    const char* name, DataFieldType type, DWORD length, bool shown, Layvex::DecodeType decode)
{
    // The id is used up even when adding the field fails, so a later subpacket does not take the
    // failed one's number.
    const WORD id = m_nextId++;
    DataField* field = nullptr;
    if (!m_map.AddField(id, name, type, length, 0, &field) || !field)
        return nullptr;
    if (shown)
        m_map.xlat(id, decode, nullptr, nullptr);
    return field;
}

bool AddUncorrectableSubpackets(Layvex& map, WORD firstId, Layvex::DecodeType type)
{
    ULONGLONG flags = 0;
    if (!ReadErrorFlags(map, flags))
        return false;
    SubpacketWalk walk(map, firstId);
    bool ok = true;
    if (IsSet(flags, QKSB_PRESENT))
        ok &= walk.Add<MAP_QKQKSB>("QKSB Subpacket", type);
    if (IsSet(flags, PCIA_PRESENT))
        ok &= walk.Add<MAP_QKPCIA>("PCIA Subpacket", type);
    if (IsSet(flags, PCI_PRESENT)) {
        // The padding takes an id too: with firstId 59 and all four flags set, the snapshot is 61,
        // the padding 62 and ESC 63.
        const bool snapshot = walk.Add<MAP_PCISnapshot>("PCI Snapshot", type);
        ok &= snapshot;
        if (snapshot && IsSet(flags, PCIA_PRESENT))
            ok &= walk.AddPadding();
    }
    if (IsSet(flags, ESC_PRESENT))
        ok &= walk.Add<MAP_QKESC>("ESC Subpacket", type);
    return ok;
}

}  // namespace kestral
