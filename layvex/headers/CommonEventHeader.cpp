#include "layvex/framework/FieldTable.h"
#include "layvex/headers/OSHeaders.h"
#include "layvex/headers/PlatformInfo.h"
#include "layvex/ioerror/TLVMap.h"
#include "util/Bytes.h"

namespace {

constexpr WORD ID_HEADER_LENGTH = 2;
constexpr WORD ID_TLV_COUNT = 23;
constexpr WORD ID_EVENT_BODY = 34;
constexpr DWORD TLV_HEAD_BYTES = 4;

using enum DataFieldType;
using enum Shown;

// The fixed header, before the list of items.
constexpr FieldRow HeaderRows[] = {
    {1, "Event Leader", uint, 4, no},
    {2, "Header Length", uint, 4, no},
    {3, "Event Length", uint, 4, no},
    {4, "Major Header Rev.", uint, 2, hex},
    {5, "Minor Header Rev.", uint, 2, hex},
    {6, "Operating System Type", uint, 2, hex},
    {7, "Hardware Architecture", uint, 2, hex},
    {8, "Vendor ID", uint, 4, hex},
    {9, "Hardware System Type", uint, 8, hex},
    {10, "Logging CPU", uint, 4, hex},
    {11, "Number of CPU's in Active Set", uint, 4, hex},
    {12, "Major Class", uint, 2, hex},
    {13, "Minor Class", uint, 2, hex},
    {14, "DSR Message Number", uint, 4, hex},
    {15, "Device", uint, 2, hex},
    {16, "N/A to NT", bytes, 10, no},
    {17, "Chip Type", uint, 4, hex},
    {18, "Device ID 0", uint, 4, hex},
    {19, "Device ID 1", uint, 4, hex},
    {20, "Device ID 2", uint, 4, hex},
    {21, "Unique ID", uint, 4, hex},
    {22, "Reserved", bytes, 40, no},
    {23, "Number of TLV's", uint, 4, hex},
};

struct TlvField {
    WORD id;
    const char* name;
};

// The field an item of the header's list becomes, by its type (tag >> 5).
TlvField TlvFieldOf(WORD tag)
{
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
        return {24, "TLV"};
    }
}

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_NTCEH)

bool MAP_NTCEH::DefineFields()
{
    bool ok = AddFields(*this, HeaderRows);
    if (DataField* eventLength = GetField(3))
        GlobalSizeField(eventLength);
    else
        ok = false;

    if (!AddTlvItems())
        ok = false;

    DataField* body = nullptr;
    AddField(ID_EVENT_BODY, "Event Body", DataFieldType::map, &body);
    if (!body || !BuildPlatformFrame(this, body))
        ok = false;
    xlat(ID_EVENT_BODY, dtDefault, nullptr, nullptr);
    return ok;
}

// One field per item of the list, each with its MAP_TLV child. The walk ends at the count, or where
// fewer than 4 bytes remain or an item does not lie inside the buffer, whatever the count claims.
bool MAP_NTCEH::AddTlvItems()
{
    DataField* count = GetField(ID_TLV_COUNT);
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
        at = field->GetFieldOffset() + field->GetSize();
    }
    return true;
}

bool MAP_NTCEH::PostSizeChg(DataField* field, LONGLONG delta)
{
    if (field && field->GetID() != ID_EVENT_BODY)
        if (DataField* headerLength = GetField(ID_HEADER_LENGTH))
            headerLength->ModifyIntValue(headerLength->GetInt() + static_cast<ULONGLONG>(delta));
    return true;
}
