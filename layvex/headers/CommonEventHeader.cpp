/*
 * Lays out an event header made of fixed fields, a counted list of variable-length items and a
 * body that is left to the platform frame code. The order is binding: the count is read from the
 * fixed fields, and each item starts where the one before it ended. When a field other than the
 * body changes its size later, the header length is moved by the same amount.
 */
#include "layvex/framework/FieldTable.h"
#include "layvex/headers/OSHeaders.h"
#include "layvex/headers/PlatformInfo.h"
#include "layvex/ioerror/TLVMap.h"
#include "util/Bytes.h"

namespace {

constexpr DWORD TLV_HEAD_BYTES = 4;

using enum DataFieldType;
using enum Shown;
using enum MAP_NTCEH::FieldId;

// The fixed header, before the list of items.
constexpr FieldRow HeaderRows[] = {
    {idEventLeader, "Event Leader", uint, 4, no},
    {idHeaderLength, "Header Length", uint, 4, no},
    {idEventLength, "Event Length", uint, 4, no},
    {idMajorHeaderRev, "Major Header Rev.", uint, 2, hex},
    {idMinorHeaderRev, "Minor Header Rev.", uint, 2, hex},
    {idOsType, "Operating System Type", uint, 2, hex},
    {idHardwareArchitecture, "Hardware Architecture", uint, 2, hex},
    {idVendorId, "Vendor ID", uint, 4, hex},
    {idHwSysType, "Hardware System Type", uint, 8, hex},
    {idLoggingCpu, "Logging CPU", uint, 4, hex},
    {idActiveCpus, "Number of CPU's in Active Set", uint, 4, hex},
    {idMajorClass, "Major Class", uint, 2, hex},
    {idMinorClass, "Minor Class", uint, 2, hex},
    {idDsrMessageNumber, "DSR Message Number", uint, 4, hex},
    {idDevice, "Device", uint, 2, hex},
    {idNotForNt, "N/A to NT", bytes, 10, no},
    {idChipType, "Chip Type", uint, 4, hex},
    {idDeviceId0, "Device ID 0", uint, 4, hex},
    {idDeviceId1, "Device ID 1", uint, 4, hex},
    {idDeviceId2, "Device ID 2", uint, 4, hex},
    {idUniqueId, "Unique ID", uint, 4, hex},
    {idReserved, "Reserved", bytes, 40, no},
    {idTlvCount, "Number of TLV's", uint, 4, hex},
};

struct TlvField {
    WORD id;
    const char* name;
};

// The field an item of the header's list becomes, by its type (tag >> 5).
TlvField TlvFieldOf(WORD tag)
{
    // The low five bits of the tag play no part in the choice: 0x0045 >> 5 is 2, so it becomes
    // "Time" just as 0x0040 does. Items of the same type share one field id.
    switch (tag >> 5) {
    case 2:
        return {25, "Time"};
    case 3:
        return {26, "DSR"};
    case 4:
        return {27, "O/S Version"};
    case 5:
        return {28, "O/S Build Number"};
    case 6:
        return {29, "System Serial Number"};
    case 7:
        return {30, "DDR"};
    case 8:
        return {31, "System Patch Level"};
    case 9:
        return {32, "Computer Name"};
    case 10:
        return {33, "System Service Info"};
    default:
        return {idTlv, "TLV"};
    }
}

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_NTCEH)

bool MAP_NTCEH::DefineFields()
{
    bool ok = AddFields(*this, HeaderRows);
    if (DataField* eventLength = GetField(idEventLength))
        GlobalSizeField(eventLength);
    else
        ok = false;

    // Failures are gathered in ok rather than returned at once, so the body field is still added
    // behind a list that failed.
    if (!AddTlvItems())
        ok = false;

    DataField* body = nullptr;
    AddField(idEventBody, "Event Body", DataFieldType::map, &body);
    if (!body || !BuildPlatformFrame(this, body))
        ok = false;
    xlat(idEventBody, dtDefault, nullptr, nullptr);
    return ok;
}

// One field per item of the list, each with its MAP_TLV child. The walk ends at the count, or where
// fewer than 4 bytes remain or an item does not lie inside the buffer, whatever the count claims.
bool MAP_NTCEH::AddTlvItems()
{
    DataField* count = GetField(idTlvCount);
    // Without a valid count or without data, as in build mode, there is no list to walk. That is
    // no error, and the body then follows the fixed fields.
    if (!count || !count->IsValid() || !GetData())
        return true;
    const ULONGLONG items = count->GetInt();
    const std::span<const BYTE> buffer(GetData(), GetMapSize());
    DWORD at = count->GetFieldOffset() + count->GetSize();
    for (ULONGLONG i = 0; i < items; ++i) {
        const std::optional<WORD> tag = bytes::Le16(buffer, at);
        if (!tag || !bytes::Fits(buffer.size(), at, TLV_HEAD_BYTES))
            break;
        const TlvField item = TlvFieldOf(*tag);
        DataField* field = nullptr;
        AddField(item.id, item.name, DataFieldType::map, &field);
        xlat(item.id, dtDefault, nullptr, nullptr);
        if (!field)
            return false;
        const Layvex* tlv = NewChildMap<MAP_TLV>(field, this);
        if (!tlv || !tlv->IsValid() || !field->IsValid())
            break;
        // Read only now, after the child map has been laid over the field. An item at 120 with a
        // size of 24 puts the next one at 144.
        at = field->GetFieldOffset() + field->GetSize();
    }
    // A list cut short by the buffer still counts as success; only a field that could not be made
    // gives false.
    return true;
}

bool MAP_NTCEH::PostSizeChg(DataField* field, LONGLONG delta)
{
    // The cast lets a negative delta wrap, and the unsigned sum comes out right: 400 with a delta
    // of -8 gives 392.
    if (field && field->GetID() != idEventBody)
        if (DataField* headerLength = GetField(idHeaderLength))
            headerLength->ModifyIntValue(headerLength->GetInt() + static_cast<ULONGLONG>(delta));
    return true;
}
