#include "layvex/headers/StorageHdr.h"

#include "layvex/ioerror/TLVMap.h"

namespace {

// Map ids of the body layouts.
constexpr WORD BrocadeMapId = 94;
constexpr WORD VarrowEventHdrMapId = 106;
constexpr WORD Template01MapId = 79;
constexpr WORD Template04MapId = 80;
constexpr WORD Template05MapId = 81;  // the T01 layout under a name of its own
constexpr WORD Template06MapId = 82;
constexpr WORD Template11MapId = 83;
constexpr WORD Template12MapId = 84;
constexpr WORD Template13MapId = 85;
constexpr WORD Template14MapId = 86;
constexpr WORD Template14TM0MapId = 87;
constexpr WORD Template14TM1MapId = 88;
constexpr WORD Template41MapId = 89;
constexpr WORD Template51MapId = 90;
constexpr WORD Template90MapId = 91;

// Where a storage-controller body keeps its template type and flags.
constexpr DWORD TemplateTypeOffset = 36;
constexpr DWORD TemplateFlagsOffset = 37;

struct TlvName {
    WORD type;
    const char* name;
};

constexpr TlvName TlvNames[] = {
    {2, "Time"},
    {3, "DSR"},
    {4, "O/S Version"},
    {5, "O/S Build Number"},
    {6, "System Serial Number"},
    {7, "DDR String"},
    {8, "Patch Level"},
    {9, "Computer Name"},
    {10, "Role Based Service Info"},
    {32, "Device Serial Number"},
    {33, "Device ID"},
    {34, "Device Revision Level"},
    {35, "System SCSI Bus Number"},
};

// Item i has field id idFirstTlv + i. Past the last 16-bit id an item would take the id of one of
// the header's own fields (and its display line would become a text-only one): items past this
// many are not laid out.
constexpr LONG MaxTlvItems = 0x10000 - MAP_StorageHdr::idFirstTlv;

WORD TemplateMapId(BYTE type, const BYTE* body, DWORD available)
{
    switch (type) {
    case 0x01:
        return Template01MapId;
    case 0x04:
        return Template04MapId;
    case 0x05:
        return Template05MapId;
    case 0x06:
        return Template06MapId;
    case 0x11:
        return Template11MapId;
    case 0x12:
        return Template12MapId;
    case 0x13:
        return Template13MapId;
    case 0x14: {
        if (available <= TemplateFlagsOffset)
            return 0;
        const BYTE flags = body[TemplateFlagsOffset];
        if (flags & 0x80)
            return Template14TM0MapId;
        if (flags & 0x40)
            return Template14TM1MapId;
        return Template14MapId;
    }
    case 0x41:
        return Template41MapId;
    case 0x51:
        return Template51MapId;
    case 0x90:
        return Template90MapId;
    default:
        return 0;
    }
}

// The map class of a body layout, built as the child of the body field. The switch trap (94), the
// array controller's event header (106) and the storage-controller templates (79-91) join here as
// their classes are added; until then a body has no child and shows as hex.
Layvex* NewBodyMap(WORD /*layoutId*/, DataField* /*body*/, Layvex* /*parent*/)
{
    return nullptr;
}

}  // namespace

const char* StorageTlvName(WORD tag)
{
    const WORD type = static_cast<WORD>(tag >> 5);
    for (const TlvName& row : TlvNames)
        if (row.type == type)
            return row.name;
    return nullptr;
}

MAP_StorageHdr::MAP_StorageHdr(BYTE* data, DWORD length) : Layvex(MapId, data, length)
{
    BuildLayvex(this);
}

MAP_StorageHdr::MAP_StorageHdr(DataField* parentField, Layvex* parent) : Layvex(MapId, parentField, parent)
{
    BuildChildMap(this);
}

WORD MAP_StorageHdr::ClassValue(WORD id)
{
    DataField* field = GetField(id);
    return field ? static_cast<WORD>(field->GetInt()) : 0;
}

bool MAP_StorageHdr::DefineFields()
{
    bool ok = true;
    DataField* leader = nullptr;
    ok &= AddField(idEventLeader, "Event Leader", DataFieldType::uint, 4, &leader);
    // A new record gets its marker; a record read from a log is never written.
    if (leader && leader->IsValid() && (GetFlags() & LVX_BUILD_MODE) && leader->GetInt() != EventLeader)
        leader->ModifyIntValue(EventLeader);

    ok &= AddField(idHeaderLength, "Header Length", DataFieldType::uint, 4, nullptr);
    DataField* eventLength = nullptr;
    ok &= AddField(idEventLength, "Event Length", DataFieldType::uint, 4, &eventLength);
    if (eventLength)
        SetAbsSize(static_cast<DWORD>(eventLength->GetInt()));
    else
        ok = false;

    ok &= AddField(idMajorRevision, "Header Major Revision", DataFieldType::uint, 2, nullptr);
    ok &= AddField(idMinorRevision, "Header Minor Revision", DataFieldType::uint, 2, nullptr);
    ok &= AddField(idOsType, "O/S Type", DataFieldType::uint, 4, nullptr);
    ok &= AddField(idMajorClass, "Major Class", DataFieldType::uint, 2, nullptr);
    ok &= AddField(idMinorClass, "Minor Class", DataFieldType::uint, 2, nullptr);
    ok &= AddField(idSequenceNumber, "Sequence Number", DataFieldType::uint, 4, nullptr);
    ok &= AddField(idReserved1, "Reserved", DataFieldType::uint, 4, nullptr);
    ok &= AddField(idReserved2, "Reserved", DataFieldType::uint, 8, nullptr);
    DataField* tlvCount = nullptr;
    ok &= AddField(idTlvCount, "Number of TLV's", DataFieldType::uint, 4, &tlvCount);

    xlat(idEventLeader, dtHex, nullptr, nullptr);
    for (WORD id : {idHeaderLength,
                    idEventLength,
                    idMajorRevision,
                    idMinorRevision,
                    idOsType,
                    idMajorClass,
                    idMinorClass,
                    idSequenceNumber,
                    idTlvCount})
        xlat(id, dtDefault, nullptr, nullptr);

    if (tlvCount) {
        const LONG count = static_cast<LONG>(tlvCount->GetInt());
        for (LONG i = 0; i < count; ++i) {
            if (i >= MaxTlvItems) {
                ok = false;
                break;
            }
            const WORD id = static_cast<WORD>(idFirstTlv + i);
            DataField* item = nullptr;
            if (!AddField(id, "TLV", DataFieldType::map, 0, &item) || !item) {
                ok = false;
                break;
            }
            xlat(id, dtDefault, nullptr, nullptr);
            MAP_TLV* tlv = NewChildMap<MAP_TLV>(item, this);
            DataField* tag = tlv ? tlv->GetField(static_cast<WORD>(1)) : nullptr;
            if (!tag) {
                ok = false;
                break;
            }
            if (const char* name = StorageTlvName(static_cast<WORD>(tag->GetInt())))
                item->SetName(name);
            // An item that does not lie inside the buffer ends the list: nothing behind it can.
            if (!tlv->IsValid()) {
                ok = false;
                break;
            }
        }
    } else {
        ok = false;
    }

    for (WORD id : {idHeaderLength,
                    idEventLength,
                    idMajorRevision,
                    idMinorRevision,
                    idOsType,
                    idMajorClass,
                    idMinorClass,
                    idSequenceNumber})
        atag(id, dtDefault, nullptr, nullptr);

    const WORD major = ClassValue(idMajorClass);
    const WORD minor = ClassValue(idMinorClass);
    const WORD align = (minor == 0 && (major == 1 || major == 2)) ? 4 : 8;
    DataField* body = nullptr;
    if (AddField(idEventBody, "Event Body", DataFieldType::map, 0, align, &body) && body)
        ok &= BuildEventBody(body);
    else
        ok = false;

    xlat(idEventBody, dtDefault, nullptr, nullptr);
    atag(idEventBody, dtDefault, nullptr, nullptr);
    return ok;
}

WORD MAP_StorageHdr::ChooseEventBody(WORD major, WORD minor, const BYTE* body, DWORD available)
{
    if (minor != 0)
        return 0;
    switch (major) {
    case 2:
        return BrocadeMapId;
    case 1:
        return VarrowEventHdrMapId;
    case 4:
        if (!body || available <= TemplateTypeOffset)
            return 0;
        return TemplateMapId(body[TemplateTypeOffset], body, available);
    default:
        return 0;
    }
}

bool MAP_StorageHdr::BuildEventBody(DataField* body)
{
    const WORD major = ClassValue(idMajorClass);
    const WORD minor = ClassValue(idMinorClass);
    DWORD available = 0;
    if (major == 4 && minor == 0) {
        if (!body->GetData())
            return false;
        if (body->IsValid() && body->GetFieldOffset() < GetMapSize())
            available = GetMapSize() - body->GetFieldOffset();
    }
    const WORD chosen = ChooseEventBody(major, minor, body->GetData(), available);
    if (!chosen)
        return true;
    const WORD layout = chosen == Template05MapId ? Template01MapId : chosen;
    Layvex* child = NewBodyMap(layout, body, this);
    if (child && layout != chosen) {
        child->SetName(GetMapName(chosen));
        child->SetID(chosen);
    }
    return true;
}
